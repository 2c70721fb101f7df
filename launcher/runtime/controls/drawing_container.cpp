/*
 * Keeps an image as large as a window's inner area and repaints the window from it. Lines go into
 * the image and stay there, while frames are only listed and are drawn over the copy at each
 * paint. Transparent children get the same two layers through PaintBehind. Drawing alone changes
 * nothing on screen until Refresh or another repaint.
 */
#include "runtime/controls/drawing_container.h"

#include "runtime/window_painting.h"

namespace halvora::runtime::controls {

void DrawingContainer::Attach(HWND window) {
    window_ = window;
    Fit();
}

// Without a window the size is 0 by 0.
SIZE DrawingContainer::InnerPixels() const {
    RECT inner{};
    if (window_ != nullptr) GetClientRect(window_, &inner);
    return {inner.right - inner.left, inner.bottom - inner.top};
}

void DrawingContainer::Fit() {
    // A new image comes with a new device context, which takes the font again.
    if (surface_.Resize(InnerPixels(), background_) && font_ != nullptr) SelectObject(surface_.Dc(), font_);
}

// May come before Attach: the font is then only remembered, and Fit selects it once there is an
// image. The handle is not owned and must outlive its use here.
void DrawingContainer::SetFont(HFONT font) {
    font_ = font;
    if (surface_.Dc() != nullptr && font_ != nullptr) SelectObject(surface_.Dc(), font_);
}

// A line from (0, 0) to (5, 0) colours the pixels 0 to 4.
void DrawingContainer::DrawLine(POINT from, POINT to, COLORREF colour) {
    const HDC dc = surface_.Dc();
    if (dc == nullptr) return;
    const HPEN pen = CreatePen(PS_SOLID, 1, colour);
    const HGDIOBJ old = SelectObject(dc, pen);
    SetROP2(dc, R2_COPYPEN);
    MoveToEx(dc, from.x, from.y, nullptr);
    LineTo(dc, to.x, to.y);
    // The pen must leave the device context before it is deleted.
    SelectObject(dc, old);
    DeleteObject(pen);
}

void DrawingContainer::AddFrame(const RECT& place, COLORREF border) { frames_.push_back({place, border}); }

void DrawingContainer::Refresh() {
    // Only marks the areas as invalid; the painting follows with WM_PAINT. The children are
    // included because each paints its own copy of what lies behind it.
    if (window_ != nullptr) RedrawWindow(window_, nullptr, nullptr, RDW_INVALIDATE | RDW_ALLCHILDREN);
}

void DrawingContainer::PaintFrames(HDC dc) const {
    for (const Frame& frame : frames_) {
        const HBRUSH brush = CreateSolidBrush(frame.border);
        FrameRect(dc, &frame.place, brush);
        DeleteObject(brush);
    }
}

void DrawingContainer::Paint(HDC dc, const RECT& area) const {
    surface_.CopyTo(dc, area);
    PaintFrames(dc);
}

std::optional<LRESULT> DrawingContainer::HandleRedraw(UINT message) {
    switch (message) {
        case WM_PAINT:
            runtime::PaintInvalidArea(window_, [this](HDC dc, const RECT& area) { Paint(dc, area); });
            return 0;
        case WM_SIZE:
            Fit();
            return std::nullopt;
        default:
            return std::nullopt;
    }
}

void DrawingContainer::PaintBehind(HWND child, HDC dc) {
    RECT place{};
    GetClientRect(child, &place);
    MapWindowPoints(child, window_, reinterpret_cast<POINT*>(&place), 2);
    POINT oldOrigin{};
    // For a child at (40, 30) the origin becomes (-40, -30), so the container's pixel (40, 30)
    // lands on the child's (0, 0).
    SetViewportOrgEx(dc, -place.left, -place.top, &oldOrigin);
    Paint(dc, place);
    // The child draws its own content next and counts from its own corner.
    SetViewportOrgEx(dc, oldOrigin.x, oldOrigin.y, nullptr);
}

}  // namespace halvora::runtime::controls
