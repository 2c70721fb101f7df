#pragma once
// The window classes of the runtime's forms and controls, and the object each of their windows
// stands for: a full pointer in GWLP_USERDATA, handed over as the creation parameter.
#include <windows.h>

namespace halvora::runtime {

// Registers the class once, with the arrow cursor; a class registered already stays as it is.
// False when there is no such class afterwards.
bool RegisterWindowClass(HINSTANCE module, const wchar_t* name, WNDPROC procedure, UINT style = 0,
                         HICON icon = nullptr);

// For a class's window procedure: at WM_NCCREATE the window takes the object given as its
// creation parameter; at WM_NCDESTROY it lets it go (the object is still returned for that
// message). Null before WM_NCCREATE and after WM_NCDESTROY.
template <typename Object>
Object* WindowObject(HWND window, UINT message, LPARAM lParam) {
    if (message == WM_NCCREATE) {
        auto* creating = static_cast<Object*>(reinterpret_cast<CREATESTRUCTW*>(lParam)->lpCreateParams);
        SetWindowLongPtrW(window, GWLP_USERDATA, reinterpret_cast<LONG_PTR>(creating));
    }
    auto* object = reinterpret_cast<Object*>(GetWindowLongPtrW(window, GWLP_USERDATA));
    if (message == WM_NCDESTROY) SetWindowLongPtrW(window, GWLP_USERDATA, 0);
    return object;
}

}  // namespace halvora::runtime
