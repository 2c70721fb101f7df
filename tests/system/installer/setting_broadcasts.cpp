/*
 * Records the action of each WM_SETTINGCHANGE that reaches a hidden top-level window. The window
 * lives on a thread of its own, which creates it, signals ready_ and then pumps messages until
 * WM_QUIT. windowProc appends to actions_ on that thread while heard() searches it from the
 * test's, so mutex_ guards both.
 */
#include "setting_broadcasts.h"

#include <algorithm>

namespace halvora::test {

namespace {
constexpr wchar_t kClassName[] = L"HalvoraTestSettingBroadcasts";
}

SettingBroadcasts::SettingBroadcasts() : ready_(CreateEventW(nullptr, TRUE, FALSE, nullptr)) {
    thread_ = std::thread([this] { listen(); });
    // Waits until the window and the thread's queue exist, so a broadcast sent after construction
    // is not missed; the wait is limited to five seconds.
    WaitForSingleObject(ready_, 5000);
}

SettingBroadcasts::~SettingBroadcasts() {
    // WM_QUIT makes GetMessageW return 0, which ends the loop so that the join can finish.
    if (threadId_) PostThreadMessageW(threadId_, WM_QUIT, 0, 0);
    thread_.join();
    CloseHandle(ready_);
}

bool SettingBroadcasts::heard(UINT action) const {
    std::lock_guard lock(mutex_);
    return std::find(actions_.begin(), actions_.end(), action) != actions_.end();
}

// Its own thread answers at once: a broadcast waits for every top-level window in turn.
void SettingBroadcasts::listen() {
    WNDCLASSW windowClass{};
    windowClass.lpfnWndProc = windowProc;
    windowClass.hInstance = GetModuleHandleW(nullptr);
    windowClass.lpszClassName = kClassName;
    RegisterClassW(&windowClass);
    // Never shown, so it takes the activation from no one.
    window_ =
        CreateWindowExW(0, kClassName, L"", WS_POPUP, 0, 0, 1, 1, nullptr, nullptr, windowClass.hInstance, nullptr);
    SetWindowLongPtrW(window_, GWLP_USERDATA, reinterpret_cast<LONG_PTR>(this));
    MSG message;
    PeekMessageW(&message, nullptr, 0, 0, PM_NOREMOVE);  // the thread's queue exists from here on
    threadId_ = GetCurrentThreadId();
    SetEvent(ready_);
    while (GetMessageW(&message, nullptr, 0, 0) > 0)
        DispatchMessageW(&message);
    DestroyWindow(window_);
}

LRESULT CALLBACK SettingBroadcasts::windowProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
    if (message == WM_SETTINGCHANGE) {
        // The pointer is null for messages that arrive before listen() has stored it.
        if (auto* self = reinterpret_cast<SettingBroadcasts*>(GetWindowLongPtrW(window, GWLP_USERDATA))) {
            std::lock_guard lock(self->mutex_);
            self->actions_.push_back(static_cast<UINT>(wParam));
        }
        return 0;
    }
    return DefWindowProcW(window, message, wParam, lParam);
}

}  // namespace halvora::test
