#pragma once

#include <windows.h>

// Asks the Windows 95/98 screen-saver password component whether the saver may close.
// Non-zero allows closing, 0 keeps the saver running.
BOOL verifyPassword(HWND window);

// True exactly while the component's entry point runs.
bool passwordDialogActive();
