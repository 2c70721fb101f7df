/*
 * Drives a RendererWatch with made-up times and flags, so no real window, process or clock is
 * involved. Each test reports the start once, then calls SessionOver(window exists, process runs,
 * now) tick by tick. The answer depends on what earlier ticks saw, so the order of the calls
 * matters.
 */
#include "session/renderer_watch.h"

#include <gtest/gtest.h>

namespace halvora::session {
namespace {

TEST(RendererWatch, WaitsForALateWindowWhileTheRendererRuns) {
    RendererWatch watch;
    watch.RendererStarted(true, 1000);
    EXPECT_FALSE(watch.SessionOver(false, true, 1050));
    EXPECT_FALSE(watch.SessionOver(false, true, 1000 + kRendererReadinessLimitMs - 1));
    // A window 500 ms past the limit still counts here, because no tick in between asked at or
    // after the limit.
    EXPECT_FALSE(watch.SessionOver(true, true, 1000 + kRendererReadinessLimitMs + 500));
    EXPECT_TRUE(watch.WindowSeen());
}

TEST(RendererWatch, EndsAtTheFirstTickWithoutTheWindowOnceItWasSeen) {
    RendererWatch watch;
    watch.RendererStarted(true, 0);
    EXPECT_FALSE(watch.SessionOver(true, true, 50));
    EXPECT_FALSE(watch.SessionOver(true, true, 100));
    // The process may still run (closing, or a password dialog): the window decides.
    EXPECT_TRUE(watch.SessionOver(false, true, 150));
}

TEST(RendererWatch, EndsAtOnceWhenTheRendererCouldNotStart) {
    RendererWatch watch;
    watch.RendererStarted(false, 0);
    EXPECT_TRUE(watch.SessionOver(false, false, 50));
}

TEST(RendererWatch, EndsWhenTheRendererEndedWithoutEverShowingItsWindow) {
    RendererWatch watch;
    watch.RendererStarted(true, 0);
    EXPECT_FALSE(watch.SessionOver(false, true, 50));
    EXPECT_TRUE(watch.SessionOver(false, false, 100));
}

TEST(RendererWatch, GivesUpOnAWindowThatNeverComesWithinTheLimit) {
    RendererWatch watch;
    watch.RendererStarted(true, 5000);
    EXPECT_FALSE(watch.SessionOver(false, true, 5000 + kRendererReadinessLimitMs - 50));
    // The limit runs from the start time of 5000, and reaching it exactly is enough.
    EXPECT_TRUE(watch.SessionOver(false, true, 5000 + kRendererReadinessLimitMs));
}

}  // namespace
}  // namespace halvora::session
