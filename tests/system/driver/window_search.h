#pragma once
#include <windows.h>

#include <chrono>
#include <functional>
#include <string>

namespace halvora::test {

using namespace std::chrono_literals;

// Polls `condition` every few milliseconds until it holds or `timeout` passes.
bool waitUntil(const std::function<bool()>& condition, std::chrono::milliseconds timeout,
               std::chrono::milliseconds poll = 5ms);

// A top-level window by class and/or title (nullptr matches any), hidden ones included.
HWND findTopWindow(const wchar_t* className, const wchar_t* title);
HWND waitForWindow(const wchar_t* className, const wchar_t* title, std::chrono::milliseconds timeout);
bool waitForNoWindow(const wchar_t* className, const wchar_t* title, std::chrono::milliseconds timeout);
// The window once it is shown and in front, where a key or a click reaches it. A window is
// found by its title before it is shown, on a busy machine by a second or more, and input sent
// before it is in front goes to whatever lies beneath.
HWND waitForWindowInFront(const wchar_t* className, const wchar_t* title, std::chrono::milliseconds timeout);

// A top-level window of the given process (the first found; visible ones first).
HWND findWindowOfProcess(DWORD processId, const wchar_t* className = nullptr);

std::wstring windowTitle(HWND window);
std::wstring windowClass(HWND window);
RECT windowRect(HWND window);
LONG_PTR windowStyle(HWND window);
LONG_PTR windowExStyle(HWND window);

}  // namespace halvora::test
