#pragma once
// What a form or picture box with automatic redraw keeps: its persistent image, the graphical
// controls (rectangle shapes) that lie on it, and the painting of both behind its transparent
// child controls, which show the container through them around their text.
#include <windows.h>

#include <optional>
#include <vector>

#include "runtime/persistent_surface.h"

namespace halvora::runtime::controls {

class BackgroundSource {
public:
    virtual ~BackgroundSource() = default;
    // Paints what lies behind `child` into the child's device context, at the child's place.
    virtual void PaintBehind(HWND child, HDC dc) = 0;
};

class DrawingContainer final : public BackgroundSource {
public:
    explicit DrawingContainer(COLORREF background) : background_(background) {}

    // The window whose inner area the image covers.
    void Attach(HWND window);
    // The image as large as the inner area; a grown part takes the background colour.
    void Fit();
    SIZE InnerPixels() const;
    // The font that text drawn on the image takes.
    void SetFont(HFONT font);

    // A one-pixel solid line in the copy pen mode, end point excluded, on the image.
    void DrawLine(POINT from, POINT to, COLORREF colour);
    // Rectangle shape: border only, no fill. In inner-area pixels.
    void AddFrame(const RECT& place, COLORREF border);
    // Shows what was drawn: the window and its transparent children repaint from the image.
    void Refresh();

    // The window's WM_PAINT repaints from the image; WM_SIZE fits the image and goes on to the
    // default handling. Nothing for any other message.
    std::optional<LRESULT> HandleRedraw(UINT message);
    void PaintBehind(HWND child, HDC dc) override;

private:
    struct Frame {
        RECT place;
        COLORREF border;
    };
    void Paint(HDC dc, const RECT& area) const;
    void PaintFrames(HDC dc) const;

    COLORREF background_;
    HWND window_ = nullptr;
    HFONT font_ = nullptr;
    runtime::PersistentSurface surface_;
    std::vector<Frame> frames_;
};

}  // namespace halvora::runtime::controls
