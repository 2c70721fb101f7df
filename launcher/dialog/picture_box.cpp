/*
 * Keeps a picture box's window and its drawing in step: creation gives the drawing its font and
 * window, painting hands it the invalid area, and a size change refits it.
 */
#include "picture_box.h"

namespace halvora::dialog {

PictureBox::PictureBox(COLORREF background, const runtime::FontDescription& font)
    : drawing_(background), font_(font, ScreenDotsPerInch()) {}

bool PictureBox::Create(HWND parent, int id, const ControlPlace& place) {
    if (!CreateWindowOf(L"HalvoraPictureBox", parent, id, place, L"",
                        WS_VISIBLE | WS_CLIPCHILDREN | WS_CLIPSIBLINGS, WS_EX_CLIENTEDGE))
        return false;
    drawing_.SetFont(font_.Handle());
    drawing_.Attach(Window());
    return true;
}

LRESULT PictureBox::HandleMessage(UINT message, WPARAM wParam, LPARAM lParam) {
    switch (message) {
    // Claims the erase as done, so the background is not wiped before WM_PAINT, which would
    // flicker.
    case WM_ERASEBKGND:
        return 1;
    case WM_PAINT: {
        PAINTSTRUCT paint{};
        const HDC dc = BeginPaint(Window(), &paint);
        drawing_.Paint(dc, paint.rcPaint);
        EndPaint(Window(), &paint);
        return 0;
    }
    // Breaks rather than returns, so the base class also sees the new size.
    case WM_SIZE:
        drawing_.Fit();
        break;
    default:
        break;
    }
    return ChildControl::HandleMessage(message, wParam, lParam);
}

}  // namespace halvora::dialog
