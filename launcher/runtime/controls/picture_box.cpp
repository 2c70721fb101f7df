/*
 * Joins a child window to a DrawingContainer, which gets the messages first and answers the
 * paints, while the rest go on to the base class.
 */
#include "runtime/controls/picture_box.h"

#include "runtime/screen_twips.h"

namespace halvora::runtime::controls {

PictureBox::PictureBox(COLORREF background, const runtime::FontDescription& font)
    : font_(font, runtime::ScreenDotsPerInch()), drawing_(background) {}

bool PictureBox::Create(HWND parent, int id, const ControlPlace& place) {
    // WS_CLIPCHILDREN keeps the box's own painting off the controls placed in it.
    if (!CreateWindowOf(L"HalvoraPictureBox", parent, id, place, L"", WS_VISIBLE | WS_CLIPCHILDREN | WS_CLIPSIBLINGS,
                        WS_EX_CLIENTEDGE | WS_EX_CONTROLPARENT))
        return false;
    drawing_.SetFont(font_.Handle());
    // A WM_SIZE during creation finds no window in `drawing_` and fits the image to 0 by 0. Attach
    // then fits it to the real inner area.
    drawing_.Attach(Window());
    return true;
}

LRESULT PictureBox::HandleMessage(UINT message, WPARAM wParam, LPARAM lParam) {
    if (message == WM_ERASEBKGND) return 1;  // the image covers every pixel
    if (message == WM_GETFONT) return reinterpret_cast<LRESULT>(font_.Handle());
    if (const std::optional<LRESULT> handled = drawing_.HandleRedraw(message)) return *handled;
    return ChildControl::HandleMessage(message, wParam, lParam);
}

}  // namespace halvora::runtime::controls
