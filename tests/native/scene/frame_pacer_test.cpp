#include "scene/frame_pacer.h"

#include <gtest/gtest.h>

#include <vector>

namespace halvora {
namespace {

using namespace std::chrono_literals;
using Duration = FramePacer::Duration;

// Runs a loop the way the message loop does: wait when a frame is not due, draw when it is,
// each frame taking the given time. Returns the frame start times.
std::vector<Duration> run(FramePacer& pacer, const std::vector<Duration>& frameCosts, Duration wakeLateness = 0ms) {
    std::vector<Duration> starts;
    Duration now = 1000ms;
    for (Duration cost : frameCosts) {
        const Duration wait = pacer.waitBeforeFrame(now);
        if (wait > Duration::zero()) now += wait + wakeLateness;
        EXPECT_EQ(pacer.waitBeforeFrame(now), Duration::zero());
        pacer.frameStarted(now);
        starts.push_back(now);
        now += cost;
    }
    return starts;
}

TEST(FramePacer, FirstFrameAtOnceThenOnePerTick) {
    FramePacer pacer(kSaverFramePeriod);
    EXPECT_EQ(pacer.waitBeforeFrame(5s), Duration::zero());
    pacer.frameStarted(5s);
    EXPECT_EQ(pacer.waitBeforeFrame(5s), kSaverFramePeriod);
    EXPECT_EQ(pacer.waitBeforeFrame(5s + 10ms), kSaverFramePeriod - 10ms);
    EXPECT_EQ(pacer.waitBeforeFrame(5s + kSaverFramePeriod), Duration::zero());
}

TEST(FramePacer, FastFramesRunAtSixtyASecond) {
    FramePacer pacer(kSaverFramePeriod);
    const auto starts = run(pacer, std::vector<Duration>(61, 2ms));
    EXPECT_EQ(starts.back() - starts.front(), 60 * kSaverFramePeriod);
}

TEST(FramePacer, ATimerThatWakesLateKeepsTheRhythm) {
    FramePacer pacer(kSaverFramePeriod);
    const auto starts = run(pacer, std::vector<Duration>(61, 2ms), 1ms);
    // Every frame after the first starts 1 ms after its tick; the ticks stay a period apart.
    EXPECT_EQ(starts[1] - starts[0], kSaverFramePeriod + 1ms);
    EXPECT_EQ(starts.back() - starts[1], 59 * kSaverFramePeriod);
}

TEST(FramePacer, ASlowFrameIsNotMadeUpFor) {
    FramePacer pacer(kSaverFramePeriod);
    std::vector<Duration> costs(10, 2ms);
    costs[3] = 50ms;  // three ticks lost
    const auto starts = run(pacer, costs);
    // The frame after the slow one starts as soon as it ends; the ones after it a full period
    // apart, never two frames back to back.
    EXPECT_EQ(starts[4] - starts[3], 50ms);
    for (std::size_t i = 5; i < starts.size(); ++i)
        EXPECT_EQ(starts[i] - starts[i - 1], kSaverFramePeriod) << i;
}

TEST(FramePacer, FramesSlowerThanATickFollowEachOther) {
    FramePacer pacer(kSaverFramePeriod);
    const auto starts = run(pacer, std::vector<Duration>(10, 25ms));
    for (std::size_t i = 1; i < starts.size(); ++i)
        EXPECT_EQ(starts[i] - starts[i - 1], 25ms) << i;
}

TEST(FramePacer, AHeldSwapFindsTheTickPassed) {
    // Vsync holds each frame for a refresh of 60 Hz: the pacer never adds a wait of its own.
    FramePacer pacer(kSaverFramePeriod);
    Duration now = 0ms;
    pacer.frameStarted(now);
    for (int frame = 0; frame < 120; ++frame) {
        now += kSaverFramePeriod;
        ASSERT_EQ(pacer.waitBeforeFrame(now), Duration::zero()) << frame;
        pacer.frameStarted(now);
    }
}

TEST(FramePacer, WithoutAPeriodItNeverWaits) {
    FramePacer pacer(Duration::zero());
    pacer.frameStarted(1s);
    EXPECT_EQ(pacer.waitBeforeFrame(1s), Duration::zero());
}

}  // namespace
}  // namespace halvora
