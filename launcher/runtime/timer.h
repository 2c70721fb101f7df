#pragma once
// A timer: an interval in milliseconds and an enabled flag. Ticks are queued messages of the
// user-interface thread (WM_TIMER to the hidden application window); a tick handler runs to
// its end before the next message, a tick that falls due while its own handler still runs (a
// nested message loop inside it) is dropped, and switching the timer off inside its handler
// stops every later tick. An interval of 0 never ticks.
#include <functional>

#include "runtime/timer_switch.h"

namespace halvora::runtime {

class Timer final : public TimerSwitch {
public:
    Timer(unsigned intervalMs, bool enabled, std::function<void()> onTick);
    ~Timer() override;
    Timer(const Timer&) = delete;
    Timer& operator=(const Timer&) = delete;

    bool Enabled() const override { return enabled_; }
    void SetEnabled(bool enabled) override;
    void SetInterval(unsigned intervalMs);

    // A form's timer is held while its form is not loaded (Form::AddTimer); a free timer never is.
    void SetHeld(bool held);

    // Dispatch from the application window's WM_TIMER.
    static void DeliverTick(unsigned long long id);

private:
    void Arm();
    void Disarm();

    unsigned intervalMs_;
    bool enabled_;
    bool held_ = false;
    bool armed_ = false;
    bool ticking_ = false;
    unsigned long long id_;
    std::function<void()> onTick_;
};

}  // namespace halvora::runtime
