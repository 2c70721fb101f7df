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

// A top-level window of the given process (the first found; visible ones first).
HWND findWindowOfProcess(DWORD processId, const wchar_t* className = nullptr);

std::wstring windowTitle(HWND window);
std::wstring windowClass(HWND window);
RECT windowRect(HWND window);
LONG_PTR windowStyle(HWND window);
LONG_PTR windowExStyle(HWND window);

}  // namespace halvora::test
