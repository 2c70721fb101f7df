/*
 * Turns a label's twips rectangle, shared font object and stored colour into GDI text on a device
 * context the caller supplies. Draw takes its rectangle from PixelRect and its font handle from
 * DrawingFont, which keeps the realised font between paints, and puts the context's text colour,
 * background mode and font back before it returns.
 */
#include "button/caption_label.h"

#include <olectl.h>

namespace halvora::button {

std::optional<COLORREF> TranslatedColour(std::uint32_t colour) {
    COLORREF translated = 0;
    if (OleTranslateColor(static_cast<OLE_COLOR>(colour), nullptr, &translated) != S_OK) return std::nullopt;
    return translated;
}

CaptionLabel::CaptionLabel() : font(std::make_shared<runtime::FontDescription>(CommandDesignFont())) {}

// Position and size are converted separately and then added, so the pixel size does not depend on
// where the label stands. At 15 twips per pixel a left of 0 and a width of 1635 give a right edge
// of 109.
RECT CaptionLabel::PixelRect(runtime::TwipsPerPixel scale) const {
    const int left = runtime::TwipsToWholePixels(place.x, scale.x);
    const int top = runtime::TwipsToWholePixels(place.y, scale.y);
    return {left, top, left + runtime::TwipsToWholePixels(place.width, scale.x),
            top + runtime::TwipsToWholePixels(place.height, scale.y)};
}

HFONT CaptionLabel::DrawingFont(HDC dc) {
    // The font object is shared and may have changed since it was last drawn with.
    const int dpi = GetDeviceCaps(dc, LOGPIXELSY);
    if (!font) return nullptr;
    if (!realised_.Realises(*font, dpi)) realised_ = runtime::RealisedFont(*font, dpi);
    return realised_.Handle();
}

void CaptionLabel::Draw(HDC dc, runtime::TwipsPerPixel scale) {
    RECT area = PixelRect(scale);
    const HFONT drawFont = DrawingFont(dc);
    const HGDIOBJ oldFont = drawFont ? SelectObject(dc, drawFont) : nullptr;
    const int oldMode = SetBkMode(dc, TRANSPARENT);
    const COLORREF oldColour = GetTextColor(dc);
    const UINT format = DT_CENTER | DT_WORDBREAK;
    const int length = static_cast<int>(text.size());
    if (enabled) {
        // A colour that cannot be translated draws black, so the caption still appears.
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
