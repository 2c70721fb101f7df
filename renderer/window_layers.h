#pragma once

#include <windows.h>

namespace halvora::renderer {

// The saver window's procedure in three layers, each handing every message to the next:
// the class procedure, the lifecycle hook (scene set-up and tear-down) and the input
// procedure (input into closing), which ends in DefWindowProcA.
LRESULT CALLBACK saverWindowProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam);
LRESULT lifecycleHook(HWND window, UINT message, WPARAM wParam, LPARAM lParam);
LRESULT inputProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam);

}  // namespace halvora::renderer
