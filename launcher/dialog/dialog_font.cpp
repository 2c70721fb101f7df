#include "dialog_font.h"

#include <cmath>
#include <cwchar>

namespace halvora::dialog {

DialogFont::DialogFont(const runtime::FontDescription& description, int dotsPerInch) {
    LOGFONTW log{};
    log.lfHeight = -static_cast<LONG>(std::lround(description.size * dotsPerInch / 72.0));
    log.lfWeight = description.weight;
    log.lfItalic = description.italic;
    log.lfUnderline = description.underline;
    log.lfStrikeOut = description.strikethrough;
    log.lfCharSet = static_cast<BYTE>(description.charset);
    std::wcsncpy(log.lfFaceName, description.name.c_str(), LF_FACESIZE - 1);
    font_ = CreateFontIndirectW(&log);
}

DialogFont::~DialogFont() {
    if (font_ != nullptr) DeleteObject(font_);
}

runtime::FontDescription TextControlFont() {
    runtime::FontDescription font;
    font.name = L"ＭＳ Ｐゴシック";
    font.size = 9.75;
    font.charset = SHIFTJIS_CHARSET;
    return font;
}

runtime::FontDescription PictureBoxFont() {
    runtime::FontDescription font;
    font.name = L"Tahoma";
    font.size = 8.25;
    return font;
}

int ScreenDotsPerInch() {
    const HDC screen = GetDC(nullptr);
    const int dotsPerInch = GetDeviceCaps(screen, LOGPIXELSY);
    ReleaseDC(nullptr, screen);
    return dotsPerInch > 0 ? dotsPerInch : 96;
}

}  // namespace halvora::dialog
