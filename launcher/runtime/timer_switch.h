#pragma once
// The enabled state of a timer as the launcher's logic sees it, so that rules driving timers
// can be tested without a message loop. runtime::Timer is the real one.
namespace halvora::runtime {

class TimerSwitch {
public:
    virtual ~TimerSwitch() = default;
    virtual bool Enabled() const = 0;
    // Switching a timer off inside its own tick handler stops every later tick.
    virtual void SetEnabled(bool enabled) = 0;
};

}  // namespace halvora::runtime
