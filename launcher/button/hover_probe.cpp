/*
 * Takes the window at the cursor's screen point and compares handles.
 */
#include "button/hover_probe.h"

namespace halvora::button {

bool CursorOverWindow(HWND window) {
    POINT cursor{};
    GetCursorPos(&cursor);
    return WindowFromPoint(cursor) == window;
}

}  // namespace halvora::button
