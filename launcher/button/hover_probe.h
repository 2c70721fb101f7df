#pragma once
// Whether the window under the cursor is `window` itself: a child or sibling window lying over
// it counts as elsewhere, and so does a cursor position that cannot be read.
#include <windows.h>

namespace halvora::button {

bool CursorOverWindow(HWND window);

}  // namespace halvora::button
