#pragma once
// Tavrin_B: the settings dialog's opening and closing animations, the caption animation of
// the system between the point where the cursor stood when the dialog loaded and its window.
#include <windows.h>

#include <cstdint>

namespace halvora::dialog {

// Screen pixels; set by the dialog's load handler, 0 and 0 when the cursor could not be read.
extern std::int16_t AnimOriginX;
extern std::int16_t AnimOriginY;

// From the zero-size rectangle at the origin to the window's rectangle.
void OpenAnimation(HWND window);
// From the window's rectangle back to the origin.
void CloseAnimation(HWND window);

}  // namespace halvora::dialog
