#pragma once
// Runs the test thread's messages for a while, the way the launcher's loop would.
#include <windows.h>

#include <chrono>
#include <functional>

namespace halvora::test {

inline void PumpMessagesFor(
    std::chrono::milliseconds duration, const std::function<bool()>& stopEarly = [] { return false; }) {
    const auto end = std::chrono::steady_clock::now() + duration;
    while (std::chrono::steady_clock::now() < end && !stopEarly()) {
        MSG message;
        while (PeekMessageW(&message, nullptr, 0, 0, PM_REMOVE)) {
            TranslateMessage(&message);
            DispatchMessageW(&message);
        }
        MsgWaitForMultipleObjects(0, nullptr, FALSE, 5, QS_ALLINPUT);
    }
}

}  // namespace halvora::test
