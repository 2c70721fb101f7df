#include "frame_timer.h"

#include <mmsystem.h>

#include "system_libraries/system_library.h"

namespace halvora::renderer {
namespace {

// Windows 10 1803 and later; older systems refuse the flag.
#ifndef CREATE_WAITABLE_TIMER_HIGH_RESOLUTION
constexpr DWORD CREATE_WAITABLE_TIMER_HIGH_RESOLUTION = 0x00000002;
#endif

using TimerPeriodFn = MMRESULT(WINAPI*)(UINT);

// The system folder's winmm.dll sets the timer resolution; without it the call is refused.
MMRESULT setTimerPeriod(const char* function, UINT milliseconds) {
    const auto set = system_libraries::systemFunction<TimerPeriodFn>(L"winmm.dll", function);
    return set != nullptr ? set(milliseconds) : TIMERR_NOCANDO;
}

}  // namespace

FrameTimer::FrameTimer() {
    timer_ = CreateWaitableTimerExW(nullptr, nullptr, CREATE_WAITABLE_TIMER_HIGH_RESOLUTION, TIMER_ALL_ACCESS);
    if (timer_ != nullptr) return;
    timer_ = CreateWaitableTimerExW(nullptr, nullptr, 0, TIMER_ALL_ACCESS);
    raisedTimerResolution_ = setTimerPeriod("timeBeginPeriod", 1) == TIMERR_NOERROR;
}

FrameTimer::~FrameTimer() {
    if (raisedTimerResolution_) setTimerPeriod("timeEndPeriod", 1);
    if (timer_ != nullptr) CloseHandle(timer_);
}

std::chrono::nanoseconds FrameTimer::now() {
    static const LONGLONG frequency = [] {
        LARGE_INTEGER value{};
        QueryPerformanceFrequency(&value);
        return value.QuadPart;
    }();
    LARGE_INTEGER counter{};
    QueryPerformanceCounter(&counter);
    const LONGLONG seconds = counter.QuadPart / frequency;
    const LONGLONG rest = counter.QuadPart % frequency;
    return std::chrono::seconds(seconds) + std::chrono::nanoseconds(rest * 1'000'000'000 / frequency);
}

void FrameTimer::waitOrMessage(std::chrono::nanoseconds delay) {
    if (timer_ == nullptr) {
        // No timer at all: still never sleep through a message.
        MsgWaitForMultipleObjectsEx(0, nullptr, static_cast<DWORD>(delay.count() / 1'000'000), QS_ALLINPUT,
                                    MWMO_INPUTAVAILABLE);
        return;
    }
    LARGE_INTEGER due{};
    due.QuadPart = -(delay.count() / 100);  // relative, in 100-nanosecond units
    if (due.QuadPart == 0) return;
    if (!SetWaitableTimer(timer_, &due, 0, nullptr, nullptr, FALSE)) return;
    // Messages already in the queue count too (MWMO_INPUTAVAILABLE): input ends the saver at once.
    MsgWaitForMultipleObjectsEx(1, &timer_, INFINITE, QS_ALLINPUT, MWMO_INPUTAVAILABLE);
}

void FrameTimer::waitForMessage() { MsgWaitForMultipleObjectsEx(0, nullptr, INFINITE, QS_ALLINPUT, MWMO_INPUTAVAILABLE); }

}  // namespace halvora::renderer
