#pragma once
// LblMsg: the windowless caption label laid over the surface. It draws itself transparently,
// centred and word-wrapped, after the surface's image in every repaint of the window, and has
// no window of its own, so its mouse input is the surface's.
#include <windows.h>

#include <string>

#include "button/command_surface.h"
#include "button/skin_layout.h"
#include "runtime/realised_font.h"
#include "runtime/twips.h"

namespace halvora::button {

class CaptionLabel {
public:
    CaptionLabel();
    CaptionLabel(const CaptionLabel&) = delete;
    CaptionLabel& operator=(const CaptionLabel&) = delete;

    std::wstring text = L"Command";
    FontObject font;
    std::uint32_t colour = 0;  // &H00BBGGRR or a system colour
    bool enabled = true;
    TwipsRect place{0, 90, 1635, kCaptionLabelHeight};

    RECT PixelRect(runtime::TwipsPerPixel scale) const;
    void Draw(HDC dc, runtime::TwipsPerPixel scale);

private:
    HFONT DrawingFont(HDC dc);

    runtime::RealisedFont realised_;
};

// The colour a label draws with; empty when `colour` is neither an RGB nor a system colour.
std::optional<COLORREF> TranslatedColour(std::uint32_t colour);

}  // namespace halvora::button
