/*
 * Keeps the button's look in a stored image and a caption label, and composes the two whenever the
 * window paints. PaintSkin redraws the image, the setters change the label or the background style
 * and invalidate the window, and Draw later puts everything on the paint context. Resize has to
 * run before PaintSkin, which takes its measurements from the stored image.
 */
#include "button/window_surface.h"

#include <uxtheme.h>

#include <stdexcept>

#include "button/skin_painter.h"
#include "system_libraries/system_library.h"

namespace halvora::button {
namespace {

COLORREF Background() { return GetSysColor(COLOR_BTNFACE); }

// The parent's background behind the button, from the system folder's uxtheme.dll; nothing is
// drawn where the system has none.
void DrawParentBackground(HWND window, HDC dc, RECT area) {
    // Looked up once, on the first call; a null result is kept too.
    static const auto draw = system_libraries::systemFunction<decltype(&DrawThemeParentBackground)>(
        L"uxtheme.dll", "DrawThemeParentBackground");
    if (draw != nullptr) draw(window, dc, &area);
}

}  // namespace

WindowSurface::WindowSurface(HWND window, runtime::TwipsPerPixel scale) : window_(window), scale_(scale) {}

void WindowSurface::Resize(SIZE pixels) {
    surface_.Resize(pixels, Background());
    const LONG right = pixels.cx - 1, bottom = pixels.cy - 1;
    // Only the end points follow the new size; each line keeps its visible flag. At 100 x 25
    // pixels right is 99 and bottom 24.
    lines_[0] = {{0, 0}, {0, bottom}, lines_[0].visible};
    lines_[1] = {{0, 0}, {right, 0}, lines_[1].visible};
    lines_[2] = {{right, 0}, {right, bottom}, lines_[2].visible};
    lines_[3] = {{0, bottom}, {right, bottom}, lines_[3].visible};
}

double WindowSurface::WidthTwips() const { return runtime::PixelsToTwips(surface_.Size().cx, scale_.x); }
double WindowSurface::HeightTwips() const { return runtime::PixelsToTwips(surface_.Size().cy, scale_.y); }

void WindowSurface::Refresh() { RedrawWindow(window_, nullptr, nullptr, RDW_INVALIDATE | RDW_UPDATENOW); }

void WindowSurface::PaintSkin(Skin skin, bool hoverShade) {
    surface_.Clear(Background());
    PaintGradient(surface_.Dc(), hoverShade, surface_.Size());
    // RDW_UPDATENOW paints before the call returns, so the gradient appears first without its
    // border, and with the caption still at its earlier place.
    Refresh();
    UpdateSkinGeometry(geometry_, WidthTwips(), HeightTwips(), RingOnSurface(scale_));
    CopyBorder(surface_.Dc(), pictures_.Picture(skin), geometry_, scale_);
    Refresh();
    label_.place = {0, CaptionTop(HeightTwips()), WidthTwips(), label_.place.height};
    for (LineElement& line : lines_)
        line.visible = false;
    // The label moved and the lines were hidden after the last Refresh, so one more paint is
    // needed to show that.
    InvalidateRect(window_, nullptr, FALSE);
}

void WindowSurface::ShowCaptionEnabled(bool enabled) {
    if (label_.enabled == enabled) return;
    label_.enabled = enabled;
    InvalidateRect(window_, nullptr, FALSE);
}

void WindowSurface::SetCaptionText(const std::wstring& text) {
    label_.text = text;
    // The window's text is the caption too, for whoever reads the window tree.
    SetWindowTextW(window_, text.c_str());
    InvalidateRect(window_, nullptr, FALSE);
}

void WindowSurface::SetCaptionFont(FontObject font) {
    if (!font) throw std::invalid_argument("no font object");
    label_.font = std::move(font);
    InvalidateRect(window_, nullptr, FALSE);
}

void WindowSurface::SetCaptionColour(std::uint32_t colour) {
    // The translation serves only as a check: the value is stored as given, so CaptionColour
    // returns a system colour unchanged.
    if (!TranslatedColour(colour)) throw std::invalid_argument("not a colour");
    label_.colour = colour;
    InvalidateRect(window_, nullptr, FALSE);
}

void WindowSurface::SetBackStyle(std::int16_t style) {
    if (style != 0 && style != 1) throw std::invalid_argument("not a background style");
    backStyle_ = style;
    InvalidateRect(window_, nullptr, TRUE);
}

void WindowSurface::DrawLines(HDC dc) const {
    const HPEN pen = CreatePen(PS_DOT, 1, RGB(0, 0, 0));
    const HGDIOBJ oldPen = SelectObject(dc, pen);
    // R2_NOT inverts what is already there, so the pen's colour has no effect.
    const int oldRop = SetROP2(dc, R2_NOT);
    for (const LineElement& line : lines_) {
        if (!line.visible) continue;
        MoveToEx(dc, line.from.x, line.from.y, nullptr);
        LineTo(dc, line.to.x, line.to.y);
    }
    SetROP2(dc, oldRop);
    SelectObject(dc, oldPen);
    DeleteObject(pen);
}

void WindowSurface::Draw(HDC dc, const RECT& area) {
    // The background goes first because it would cover the lines and the caption.
    if (backStyle_ == 1) {
        surface_.CopyTo(dc, area);
    } else {
        DrawParentBackground(window_, dc, area);
    }
    DrawLines(dc);
    label_.Draw(dc, scale_);
}

}  // namespace halvora::button
