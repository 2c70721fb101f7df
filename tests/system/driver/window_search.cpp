/*
 * Finds top-level windows and reads their properties through Win32 calls. The waiting functions
 * hand a FindWindowW check to one polling loop, which runs it on the calling thread. The search by
 * process instead makes a single pass over the windows, its callback filling a struct that lives
 * on the caller's stack.
 */
#include "driver/window_search.h"

#include <thread>

namespace halvora::test {

bool waitUntil(const std::function<bool()>& condition, std::chrono::milliseconds timeout,
               std::chrono::milliseconds poll) {
    auto deadline = std::chrono::steady_clock::now() + timeout;
    for (;;) {
        // Tested before the deadline, so a timeout of 0ms still gets one check; the last sleep may
        // overrun the timeout by up to a poll or more.
        if (condition()) return true;
        if (std::chrono::steady_clock::now() >= deadline) return false;
        std::this_thread::sleep_for(poll);
    }
}

HWND findTopWindow(const wchar_t* className, const wchar_t* title) { return FindWindowW(className, title); }

HWND waitForWindow(const wchar_t* className, const wchar_t* title, std::chrono::milliseconds timeout) {
    HWND found = nullptr;
    waitUntil([&] { return (found = FindWindowW(className, title)) != nullptr; }, timeout);
    return found;
}

bool waitForNoWindow(const wchar_t* className, const wchar_t* title, std::chrono::milliseconds timeout) {
    return waitUntil([&] { return FindWindowW(className, title) == nullptr; }, timeout);
}

HWND waitForWindowInFront(const wchar_t* className, const wchar_t* title, std::chrono::milliseconds timeout) {
    HWND found = nullptr;
    const bool inFront = waitUntil(
        [&] {
            found = FindWindowW(className, title);
            return found != nullptr && IsWindowVisible(found) && GetForegroundWindow() == found;
        },
        timeout);
    // At a timeout `found` may hold a window that exists but is hidden or behind another, so it
    // counts only if the wait succeeded.
    return inFront ? found : nullptr;
}

namespace {

struct ProcessWindowSearch {
    DWORD processId;
    const wchar_t* className;
    HWND visible = nullptr;
    HWND any = nullptr;
};

BOOL CALLBACK considerWindow(HWND window, LPARAM context) {
    auto& search = *reinterpret_cast<ProcessWindowSearch*>(context);
    DWORD owner = 0;
    GetWindowThreadProcessId(window, &owner);
    if (owner != search.processId) return TRUE;
    if (search.className && windowClass(window) != search.className) return TRUE;
    // Keeps the first match as a fallback while the enumeration goes on looking for a visible one,
    // which ends it.
    if (!search.any) search.any = window;
    if (IsWindowVisible(window)) {
        search.visible = window;
        return FALSE;
    }
    return TRUE;
}

}  // namespace

HWND findWindowOfProcess(DWORD processId, const wchar_t* className) {
    ProcessWindowSearch search{processId, className};
    EnumWindows(considerWindow, reinterpret_cast<LPARAM>(&search));
    return search.visible ? search.visible : search.any;
}

std::wstring windowTitle(HWND window) {
    // Holds 511 characters and the terminator: a longer title is cut, and a failed call leaves the
    // zeroed buffer, an empty string.
    wchar_t buffer[512] = {};
    GetWindowTextW(window, buffer, 512);
    return buffer;
}

std::wstring windowClass(HWND window) {
    wchar_t buffer[256] = {};
    GetClassNameW(window, buffer, 256);
    return buffer;
}

RECT windowRect(HWND window) {
    // Stays all zeros if the call fails, for instance because the window has gone.
    RECT rect{};
    GetWindowRect(window, &rect);
    return rect;
}

LONG_PTR windowStyle(HWND window) { return GetWindowLongPtrW(window, GWL_STYLE); }
LONG_PTR windowExStyle(HWND window) { return GetWindowLongPtrW(window, GWL_EXSTYLE); }

}  // namespace halvora::test
