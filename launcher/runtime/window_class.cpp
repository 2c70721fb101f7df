/*
 * Registers a window class unless the module has it already, so it can be called before each
 * window is made; the first registration's procedure, style and icon stay in force.
 */
#include "runtime/window_class.h"

namespace halvora::runtime {

bool RegisterWindowClass(HINSTANCE module, const wchar_t* name, WNDPROC procedure, UINT style, HICON icon) {
    WNDCLASSEXW windowClass{};
    if (GetClassInfoExW(module, name, &windowClass)) return true;
    windowClass.cbSize = sizeof(windowClass);
    windowClass.style = style;
    windowClass.lpfnWndProc = procedure;
    windowClass.hInstance = module;
    windowClass.hCursor = LoadCursorA(nullptr, IDC_ARROW);
    windowClass.hIcon = icon;
    windowClass.lpszClassName = name;
    // Losing to an earlier registration also counts as success.
    return RegisterClassExW(&windowClass) != 0 || GetLastError() == ERROR_CLASS_ALREADY_EXISTS;
}

}  // namespace halvora::runtime
