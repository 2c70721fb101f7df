#include "caption_label.h"

#include <olectl.h>

#include <algorithm>
#include <cmath>
#include <cwchar>

namespace halvora::button {
namespace {

HFONT CreateFontFrom(const runtime::FontDescription& font, int dpi) {
    LOGFONTW log{};
    log.lfHeight = -static_cast<LONG>(std::lround(font.size * dpi / 72.0));
    log.lfWeight = font.weight;
    log.lfItalic = font.italic;
    log.lfUnderline = font.underline;
    log.lfStrikeOut = font.strikethrough;
    log.lfCharSet = static_cast<BYTE>(font.charset);
    log.lfQuality = DEFAULT_QUALITY;
    std::wcsncpy(log.lfFaceName, font.name.c_str(), LF_FACESIZE - 1);
    return CreateFontIndirectW(&log);
}

}  // namespace

std::optional<COLORREF> TranslatedColour(std::uint32_t colour) {
    COLORREF translated = 0;
    if (OleTranslateColor(static_cast<OLE_COLOR>(colour), nullptr, &translated) != S_OK) return std::nullopt;
    return translated;
}

CaptionLabel::CaptionLabel() : font(std::make_shared<runtime::FontDescription>(CommandDesignFont())) {}

CaptionLabel::~CaptionLabel() {
    if (realised_) DeleteObject(realised_);
}

RECT CaptionLabel::PixelRect(runtime::TwipsPerPixel scale) const {
    const int left = runtime::TwipsToWholePixels(place.x, scale.x);
    const int top = runtime::TwipsToWholePixels(place.y, scale.y);
    return {left, top, left + runtime::TwipsToWholePixels(place.width, scale.x),
            top + runtime::TwipsToWholePixels(place.height, scale.y)};
}

HFONT CaptionLabel::RealisedFont(HDC dc) {
    // The font object is shared and may have changed since it was last drawn with.
    const int dpi = GetDeviceCaps(dc, LOGPIXELSY);
    if (!font) return nullptr;
    if (realised_ && realisedFrom_ == *font && realisedDpi_ == dpi) return realised_;
    if (realised_) DeleteObject(realised_);
    realised_ = CreateFontFrom(*font, dpi);
    realisedFrom_ = *font;
    realisedDpi_ = dpi;
    return realised_;
}

void CaptionLabel::Draw(HDC dc, runtime::TwipsPerPixel scale) {
    RECT area = PixelRect(scale);
    const HFONT drawFont = RealisedFont(dc);
    const HGDIOBJ oldFont = drawFont ? SelectObject(dc, drawFont) : nullptr;
    const int oldMode = SetBkMode(dc, TRANSPARENT);
    const COLORREF oldColour = GetTextColor(dc);
    const UINT format = DT_CENTER | DT_WORDBREAK;
    const int length = static_cast<int>(text.size());
    if (enabled) {
        SetTextColor(dc, TranslatedColour(colour).value_or(RGB(0, 0, 0)));
        DrawTextW(dc, text.c_str(), length, &area, format);
    } else {
        // Greyed the platform's way: a light copy one pixel down and right under a grey one.
        RECT lit = area;
        OffsetRect(&lit, 1, 1);
        SetTextColor(dc, GetSysColor(COLOR_3DHILIGHT));
        DrawTextW(dc, text.c_str(), length, &lit, format);
        SetTextColor(dc, GetSysColor(COLOR_GRAYTEXT));
        DrawTextW(dc, text.c_str(), length, &area, format);
    }
    SetTextColor(dc, oldColour);
    SetBkMode(dc, oldMode);
    if (oldFont) SelectObject(dc, oldFont);
}

}  // namespace halvora::button
