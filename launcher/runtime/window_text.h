#pragma once
// A window's text: a form's title, a label's caption, a combo box's text field.
#include <windows.h>

#include <string>

namespace halvora::runtime {

std::wstring WindowText(HWND window);

}  // namespace halvora::runtime
