/*
 * Creates real windows for the launcher to find and draw into, and keeps their messages moving
 * while a test waits. Both window types share one class, registered on first use. Windows belong
 * to the thread that made them, so creating, pumping and destroying must happen on the same
 * thread.
 */
#include "preview_box.h"

#include <cstdint>

namespace halvora::test {
namespace {

constexpr wchar_t kBoxClass[] = L"HalvoraTestPreviewBox";

const wchar_t* boxClass() {
    static const bool registered = [] {
        WNDCLASSEXW windowClass{};
        windowClass.cbSize = sizeof(windowClass);
        windowClass.lpfnWndProc = DefWindowProcW;
        windowClass.hInstance = GetModuleHandleW(nullptr);
        // A colour no part of the preview has, so an uncovered box is told from the form.
        windowClass.hbrBackground = CreateSolidBrush(RGB(0x20, 0x60, 0xA0));
        windowClass.lpszClassName = kBoxClass;
        return RegisterClassExW(&windowClass) != 0;
    }();
    // A null name makes CreateWindowExW fail, which leaves the window handle null.
    return registered ? kBoxClass : nullptr;
}

}  // namespace

PreviewBox::PreviewBox(int left, int top, int width, int height) {
    window_ = CreateWindowExW(WS_EX_TOOLWINDOW, boxClass(), L"Halvora test preview box",
                              WS_POPUP | WS_BORDER | WS_VISIBLE | WS_CLIPCHILDREN, left, top, width, height, nullptr,
                              nullptr, GetModuleHandleW(nullptr), nullptr);
    pumpFor(std::chrono::milliseconds(50));
}

PreviewBox::~PreviewBox() { destroy(); }

void PreviewBox::destroy() {
    // IsWindow covers a box that is already gone; clearing the handle makes a later call, such as
    // the destructor's, do nothing.
    if (window_ != nullptr && IsWindow(window_)) DestroyWindow(window_);
    window_ = nullptr;
}

std::wstring PreviewBox::previewArgument() const {
    // Window handles carry only 32 significant bits, even in 64-bit programs, so nothing is lost:
    // 0x1004E gives "/p 65614".
    const auto value = static_cast<std::uint32_t>(reinterpret_cast<std::uintptr_t>(window_));
    return L"/p " + std::to_wstring(value);
}

HWND PreviewBox::previewForm() const {
    // With a null parent FindWindowExW would search the desktop's children, hence the guard.
    return window_ != nullptr ? FindWindowExW(window_, nullptr, nullptr, L"Preview Window") : nullptr;
}

bool PreviewBox::hasChildren() const { return window_ != nullptr && GetWindow(window_, GW_CHILD) != nullptr; }

TitledWindow::TitledWindow(const wchar_t* title) {
    window_ = CreateWindowExW(WS_EX_TOOLWINDOW, boxClass(), title, WS_POPUP, 0, 0, 10, 10, nullptr, nullptr,
                              GetModuleHandleW(nullptr), nullptr);
}

TitledWindow::~TitledWindow() {
    if (window_ != nullptr) DestroyWindow(window_);
}

bool pumpUntil(const std::function<bool()>& condition, std::chrono::milliseconds timeout) {
    const auto deadline = std::chrono::steady_clock::now() + timeout;
    for (;;) {
        MSG message{};
        while (PeekMessageW(&message, nullptr, 0, 0, PM_REMOVE)) {
            TranslateMessage(&message);
            DispatchMessageW(&message);
        }
        if (condition()) return true;
        if (std::chrono::steady_clock::now() >= deadline) return false;
        // Wakes on new messages or after 5 ms, since the condition can change without a message
        // reaching this thread.
        MsgWaitForMultipleObjects(0, nullptr, FALSE, 5, QS_ALLINPUT);
    }
}

void pumpFor(std::chrono::milliseconds duration) {
    pumpUntil([] { return false; }, duration);
}

}  // namespace halvora::test
