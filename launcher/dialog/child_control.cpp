/*
 * Ties a C++ object to a child window through the window's user data. CreateWindowOf passes the
 * object along, WM_NCCREATE links the two, later messages go to HandleMessage, and WM_NCDESTROY
 * undoes the link on both sides. Either side may therefore end first.
 */
#include "child_control.h"

#include "screen_twips.h"

namespace halvora::dialog {

ChildControl::~ChildControl() {
    if (window_ != nullptr && IsWindow(window_)) {
        // Unlinked first, so that the messages DestroyWindow sends go to the default procedure and
        // not to an object already being destroyed.
        SetWindowLongPtrW(window_, GWLP_USERDATA, 0);
        DestroyWindow(window_);
    }
}

void ChildControl::MoveTo(const ControlPlace& place) {
    if (window_ != nullptr) MoveWindow(window_, place.left, place.top, place.width, place.height, TRUE);
}

bool ChildControl::CreateWindowOf(const wchar_t* className, HWND parent, int id, const ControlPlace& place,
                                  const wchar_t* text, DWORD style, DWORD exStyle) {
    const HINSTANCE instance = GetModuleHandleW(nullptr);
    WNDCLASSEXW windowClass{};
    // The class is registered at first use; later controls with the same class name share it.
    if (!GetClassInfoExW(instance, className, &windowClass)) {
        windowClass.cbSize = sizeof(windowClass);
        windowClass.lpfnWndProc = &ChildControl::WindowProc;
        windowClass.hInstance = instance;
        windowClass.hCursor = LoadCursorA(nullptr, IDC_ARROW);
        windowClass.lpszClassName = className;
        RegisterClassExW(&windowClass);
    }
    // For a child window the menu argument carries the control's id. Only WS_CHILD is added, so
    // visibility has to come from the caller's style.
    window_ = CreateWindowExW(exStyle, className, text, WS_CHILD | style, place.left, place.top, place.width,
                              place.height, parent, reinterpret_cast<HMENU>(static_cast<INT_PTR>(id)), instance,
                              this);
    return window_ != nullptr;
}

LRESULT ChildControl::HandleMessage(UINT message, WPARAM wParam, LPARAM lParam) {
    return DefWindowProcW(window_, message, wParam, lParam);
}

LRESULT CALLBACK ChildControl::WindowProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
    if (message == WM_NCCREATE) {
        auto* creating = static_cast<ChildControl*>(reinterpret_cast<CREATESTRUCTW*>(lParam)->lpCreateParams);
        SetWindowLongPtrW(window, GWLP_USERDATA, reinterpret_cast<LONG_PTR>(creating));
        // Set here because messages arrive before CreateWindowExW returns, and HandleMessage
        // already needs the handle.
        creating->window_ = window;
    }
    auto* control = reinterpret_cast<ChildControl*>(GetWindowLongPtrW(window, GWLP_USERDATA));
    // No object is linked before WM_NCCREATE or after the destructor's unlinking.
    if (control == nullptr) return DefWindowProcW(window, message, wParam, lParam);
    // This is the window's last message; HandleMessage does not get it. With the handle cleared,
    // MoveTo and the destructor do nothing.
    if (message == WM_NCDESTROY) {
        SetWindowLongPtrW(window, GWLP_USERDATA, 0);
        control->window_ = nullptr;
        return DefWindowProcW(window, message, wParam, lParam);
    }
    // An exception must not pass through the system code that called this procedure, so a message
    // whose handler throws gets the default handling.
    try {
        return control->HandleMessage(message, wParam, lParam);
    } catch (...) {
        return DefWindowProcW(window, message, wParam, lParam);
    }
}

// Reads the screen's scale on each call; at 15 twips a pixel, a width of 1500 becomes 100.
ControlPlace PlaceFromTwips(int left, int top, int width, int height) {
    const runtime::TwipsPerPixel scale = runtime::ScreenTwipsPerPixel();
    return {runtime::TwipsToWholePixels(left, scale.x), runtime::TwipsToWholePixels(top, scale.y),
            runtime::TwipsToWholePixels(width, scale.x), runtime::TwipsToWholePixels(height, scale.y)};
}

}  // namespace halvora::dialog
