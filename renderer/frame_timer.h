#pragma once

#include <windows.h>

#include <chrono>

namespace halvora::renderer {

// The clock and the wait of the paced message loop: a high-resolution waitable timer where
// the system offers one, otherwise an ordinary one with the system timer at 1 ms for as long
// as this object lives.
class FrameTimer {
public:
    FrameTimer();
    ~FrameTimer();
    FrameTimer(const FrameTimer&) = delete;
    FrameTimer& operator=(const FrameTimer&) = delete;

    // The performance counter, as a duration since an arbitrary start.
    static std::chrono::nanoseconds now();

    // Returns once `delay` has passed or as soon as a message or input arrives for this thread,
    // whichever comes first.
    void waitOrMessage(std::chrono::nanoseconds delay);

    // Returns only when a message or input arrives for this thread: the loop at rest.
    static void waitForMessage();

private:
    HANDLE timer_ = nullptr;
    bool raisedTimerResolution_ = false;
};

}  // namespace halvora::renderer
