#pragma once

#include <windows.h>

namespace halvora::renderer {

// Asks the Windows 95/98 screen-saver password component whether the saver may close, with
// the shell's passwordDialogActive set while it asks. Non-zero allows closing, 0 keeps the
// saver running.
BOOL verifyPassword(HWND window);

}  // namespace halvora::renderer
