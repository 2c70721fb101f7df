/*
 * Runs timers on the platform's WM_TIMER messages. Each live Timer stands under its id in one
 * shared map, where DeliverTick looks up the id a message brings, so a late tick for a destroyed
 * timer finds nothing. The setters change one condition and let Arm start or stop the platform
 * timer to match.
 */
#include "runtime/timer.h"

#include <windows.h>

#include <unordered_map>

#include "runtime/application.h"
#include "runtime/steps.h"

namespace halvora::runtime {
namespace {

std::unordered_map<unsigned long long, Timer*>& Timers() {
    static std::unordered_map<unsigned long long, Timer*> timers;
    return timers;
}

// Ids are not reused, so a tick left over from a destroyed timer cannot reach a newer one.
unsigned long long NextTimerId() {
    static unsigned long long next = 1;
    return next++;
}

}  // namespace

Timer::Timer(unsigned intervalMs, bool enabled, std::function<void()> onTick)
    : intervalMs_(intervalMs), enabled_(enabled), id_(NextTimerId()), onTick_(std::move(onTick)) {
    Timers()[id_] = this;
    Arm();
}

Timer::~Timer() {
    Disarm();
    Timers().erase(id_);
}

void Timer::SetEnabled(bool enabled) {
    enabled_ = enabled;
    Arm();
}

void Timer::SetInterval(unsigned intervalMs) {
    intervalMs_ = intervalMs;
    // Arm does nothing while a timer is armed, so the new interval needs this first.
    Disarm();
    Arm();
}

void Timer::SetHeld(bool held) {
    held_ = held;
    Arm();
}

void Timer::Arm() {
    if (!enabled_ || held_ || intervalMs_ == 0) {
        Disarm();
        return;
    }
    if (armed_) return;
    armed_ = SetTimer(ApplicationWindow(), static_cast<UINT_PTR>(id_), intervalMs_, nullptr) != 0;
}

void Timer::Disarm() {
    if (!armed_) return;
    KillTimer(ApplicationWindow(), static_cast<UINT_PTR>(id_));
    armed_ = false;
}

void Timer::DeliverTick(unsigned long long id) {
    const auto found = Timers().find(id);
    if (found == Timers().end()) return;
    Timer* timer = found->second;
    // KillTimer leaves a tick already queued in place: drop it here.
    if (!timer->armed_ || timer->ticking_) return;
    timer->ticking_ = true;
    // RunStep swallows what the handler throws, so ticking_ is still cleared below.
    RunStep(timer->onTick_);
    // The handler may have destroyed its own timer.
    const auto still = Timers().find(id);
    if (still != Timers().end()) still->second->ticking_ = false;
}

}  // namespace halvora::runtime
