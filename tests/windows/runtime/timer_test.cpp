/*
 * Checks when timer handlers run: only from the thread's message loop, only while the timer is
 * enabled with an interval above zero, and never nested in themselves. Each test counts ticks in a
 * handler that captures local variables, then runs the queue with PumpMessagesFor. Tests that
 * expect ticks stop pumping once enough have come, while tests that expect none pump for a fixed
 * time.
 */
#include "runtime/timer.h"

#include <gtest/gtest.h>

#include "message_pump.h"
#include "runtime/form.h"

namespace halvora::runtime {
namespace {

using namespace std::chrono_literals;
using test::PumpMessagesFor;

TEST(Timer, TicksAsQueuedMessagesOnlyWhileEnabled) {
    int ticks = 0;
    Timer timer(20, true, [&] { ++ticks; });
    // Five intervals pass here, but Sleep takes no messages, so no handler may run.
    Sleep(100);
    EXPECT_EQ(ticks, 0) << "a tick runs only when the thread takes its messages";
    PumpMessagesFor(2000ms, [&] { return ticks >= 3; });
    EXPECT_GE(ticks, 3);

    timer.SetEnabled(false);
    const int stoppedAt = ticks;
    PumpMessagesFor(150ms);
    EXPECT_EQ(ticks, stoppedAt);

    timer.SetEnabled(true);
    PumpMessagesFor(2000ms, [&] { return ticks > stoppedAt; });
    EXPECT_GT(ticks, stoppedAt);
}

TEST(Timer, SwitchedOffInsideItsOwnHandlerItNeverTicksAgain) {
    int ticks = 0;
    // The handler is written before the timer exists, so it reaches it through this pointer. It is
    // set before the first pump, and no tick can come earlier.
    Timer* self = nullptr;
    Timer timer(5, true, [&] {
        ++ticks;
        Sleep(30);  // later ticks fall due meanwhile
        self->SetEnabled(false);
    });
    self = &timer;
    PumpMessagesFor(400ms);
    EXPECT_EQ(ticks, 1);
    EXPECT_FALSE(timer.Enabled());
}

TEST(Timer, AHandlerRunsToItsEndBeforeItsNextTick) {
    int depth = 0;
    int deepest = 0;
    int ticks = 0;
    Timer timer(5, true, [&] {
        ++ticks;
        ++depth;
        // If a tick ran inside the nested loop, depth would reach 2 and stay recorded here.
        deepest = std::max(deepest, depth);
        PumpMessagesFor(40ms);  // a nested message loop inside the handler
        --depth;
    });
    PumpMessagesFor(2000ms, [&] { return ticks >= 3; });
    timer.SetEnabled(false);
    EXPECT_GE(ticks, 3);
    EXPECT_EQ(deepest, 1);
}

TEST(Timer, AnIntervalOfZeroNeverTicks) {
    int ticks = 0;
    Timer timer(0, true, [&] { ++ticks; });
    PumpMessagesFor(100ms);
    EXPECT_EQ(ticks, 0);
    // The timer was enabled from the start, so a usable interval alone sets it going.
    timer.SetInterval(10);
    PumpMessagesFor(2000ms, [&] { return ticks > 0; });
    EXPECT_GT(ticks, 0);
}

TEST(Timer, AFormsTimerTicksOnlyWhileTheFormIsLoaded) {
    FormStyle style;
    style.title = L"Halvora timer form";
    Form form(style);
    int ticks = 0;
    Timer timer(10, true, [&] { ++ticks; });
    // From here on the form's state also decides: the timer is enabled but must stay silent until
    // the form loads.
    form.AddTimer(timer);
    PumpMessagesFor(100ms);
    EXPECT_EQ(ticks, 0);

    ASSERT_TRUE(form.Load());
    PumpMessagesFor(2000ms, [&] { return ticks > 0; });
    EXPECT_GT(ticks, 0);

    form.Unload();
    const int unloadedAt = ticks;
    PumpMessagesFor(100ms);
    EXPECT_EQ(ticks, unloadedAt);
    // Unloading silences the timer without touching its own enabled switch.
    EXPECT_TRUE(timer.Enabled());
}

TEST(Timer, AnExceptionInAHandlerStaysInsideIt) {
    int ticks = 0;
    Timer timer(10, true, [&] {
        ++ticks;
        throw std::runtime_error("handler");
    });
    // A second tick proves both that the exception did not escape through the message loop and
    // that it did not stop the timer.
    PumpMessagesFor(2000ms, [&] { return ticks >= 2; });
    EXPECT_GE(ticks, 2);
}

}  // namespace
}  // namespace halvora::runtime
