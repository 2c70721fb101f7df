#pragma once
// The control's window side of CommandSurface: the persistent surface with its skin painting,
// the caption label over it, the four line elements and the background style.
#include <windows.h>

#include <array>

#include "button/caption_label.h"
#include "button/command_surface.h"
#include "button/skin_layout.h"
#include "button/skin_pictures.h"
#include "runtime/persistent_surface.h"
#include "runtime/twips.h"

namespace halvora::button {

class WindowSurface final : public CommandSurface {
public:
    WindowSurface(HWND window, runtime::TwipsPerPixel scale);

    // Follows the window's client size.
    void Resize(SIZE pixels);
    // WM_PAINT and WM_PRINTCLIENT: the stored image (or the parent through a transparent
    // background), the visible lines, then the caption.
    void Draw(HDC dc, const RECT& area);

    void PaintSkin(Skin skin, bool hoverShade) override;
    void ShowCaptionEnabled(bool enabled) override;
    std::wstring CaptionText() const override { return label_.text; }
    void SetCaptionText(const std::wstring& text) override;
    FontObject CaptionFont() const override { return label_.font; }
    void SetCaptionFont(FontObject font) override;
    std::uint32_t CaptionColour() const override { return label_.colour; }
    void SetCaptionColour(std::uint32_t colour) override;
    std::int16_t BackStyle() const override { return backStyle_; }
    void SetBackStyle(std::int16_t style) override;

    // For tests and hosts that look: where the caption stands, in twips.
    TwipsRect CaptionPlace() const { return label_.place; }
    bool CaptionEnabled() const { return label_.enabled; }

private:
    // Line elements: dotted, drawn inverting. Every repaint hides them.
    struct LineElement {
        POINT from, to;
        bool visible;
    };

    double WidthTwips() const;
    double HeightTwips() const;
    void Refresh();
    void DrawLines(HDC dc) const;

    HWND window_;
    runtime::TwipsPerPixel scale_;
    runtime::PersistentSurface surface_;
    SkinPictures pictures_;
    SkinGeometry geometry_;
    CaptionLabel label_;
    std::array<LineElement, 4> lines_{};  // LeftLine, TopLine, RightLine, BottomLine
    std::int16_t backStyle_ = 1;
};

}  // namespace halvora::button
