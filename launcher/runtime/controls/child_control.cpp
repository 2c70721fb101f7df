/*
 * Creates a child window and routes its messages to the virtual HandleMessage of the object that
 * made it. The object travels as the creation parameter, and the window procedure looks it up
 * again for each message. The handle is set at WM_NCCREATE and cleared at WM_NCDESTROY, so it
 * follows the window's real life even when a parent destroys it.
 */
#include "runtime/controls/child_control.h"

#include "runtime/screen_twips.h"
#include "runtime/window_class.h"

namespace halvora::runtime::controls {

ChildControl::~ChildControl() {
    if (window_ != nullptr && IsWindow(window_)) {
        // Cut the link first: DestroyWindow sends messages at once, and the derived class with its
        // HandleMessage is already gone by now.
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
    runtime::RegisterWindowClass(instance, className, &ChildControl::WindowProc);
    window_ = CreateWindowExW(exStyle, className, text, WS_CHILD | style, place.left, place.top, place.width,
                              place.height, parent, reinterpret_cast<HMENU>(static_cast<INT_PTR>(id)), instance, this);
    return window_ != nullptr;
}

LRESULT ChildControl::HandleMessage(UINT message, WPARAM wParam, LPARAM lParam) {
    return DefWindowProcW(window_, message, wParam, lParam);
}

LRESULT CALLBACK ChildControl::WindowProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
    ChildControl* control = runtime::WindowObject<ChildControl>(window, message, lParam);
    if (control == nullptr) return DefWindowProcW(window, message, wParam, lParam);
    // Messages arrive before CreateWindowExW returns, and their handlers already use window_.
    if (message == WM_NCCREATE) control->window_ = window;
    if (message == WM_NCDESTROY) {
        // No message follows this one. With the handle cleared, the destructor leaves the dead
        // window alone.
        control->window_ = nullptr;
        return DefWindowProcW(window, message, wParam, lParam);
    }
    // An exception must not pass through the system code that called this procedure, so the
    // message gets the default handling instead.
    try {
        return control->HandleMessage(message, wParam, lParam);
    } catch (...) {
        return DefWindowProcW(window, message, wParam, lParam);
    }
}

// Each axis has its own scale. At 15 twips per pixel, a left of 300 twips becomes pixel 20.
ControlPlace PlaceFromTwips(int left, int top, int width, int height) {
    const runtime::TwipsPerPixel scale = runtime::ScreenTwipsPerPixel();
    return {runtime::TwipsToWholePixels(left, scale.x), runtime::TwipsToWholePixels(top, scale.y),
            runtime::TwipsToWholePixels(width, scale.x), runtime::TwipsToWholePixels(height, scale.y)};
}

}  // namespace halvora::runtime::controls
