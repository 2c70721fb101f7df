#pragma once
// Automatic redraw's other half: a window's WM_PAINT draws the uncovered area again.
#include <windows.h>

namespace halvora::runtime {

// Calls `draw(dc, area)` for the window's invalid area between BeginPaint and EndPaint.
template <typename Draw>
void PaintInvalidArea(HWND window, Draw&& draw) {
    PAINTSTRUCT paint{};
    if (const HDC dc = BeginPaint(window, &paint)) draw(dc, paint.rcPaint);
    EndPaint(window, &paint);
}

}  // namespace halvora::runtime
