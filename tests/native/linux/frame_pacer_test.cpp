/*
 * Checks how long the pacer asks a frame to wait. The caller reports a start with frameStarted,
 * and waitBeforeFrame measures the rest of the period from it. The time is passed in, so the tests
 * neither sleep nor read a clock.
 */
#include "frame_pacer.h"

#include <gtest/gtest.h>

namespace halvora {
namespace {

using std::chrono::microseconds;
using std::chrono::milliseconds;

const FramePacer::Clock::time_point kStart{std::chrono::seconds{100}};

TEST(FramePacer, TheFirstFrameStartsAtOnce) {
    const FramePacer pacer(microseconds{16667});
    EXPECT_EQ(pacer.waitBeforeFrame(kStart), microseconds{0});
}

TEST(FramePacer, WaitsOutThePeriodFromTheStartOfTheLastFrame) {
    FramePacer pacer(microseconds{16667});
    pacer.frameStarted(kStart);
    EXPECT_EQ(pacer.waitBeforeFrame(kStart), microseconds{16667});
    EXPECT_EQ(pacer.waitBeforeFrame(kStart + milliseconds{5}), microseconds{11667});
    EXPECT_EQ(pacer.waitBeforeFrame(kStart + microseconds{16667}), microseconds{0});
}

// The second wait counts from the late start at 50 ms: 16667 - 1000 = 15667 microseconds.
TEST(FramePacer, ALateFrameIsNotMadeUpForByHurrying) {
    FramePacer pacer(microseconds{16667});
    pacer.frameStarted(kStart);
    EXPECT_EQ(pacer.waitBeforeFrame(kStart + milliseconds{50}), microseconds{0});
    pacer.frameStarted(kStart + milliseconds{50});
    EXPECT_EQ(pacer.waitBeforeFrame(kStart + milliseconds{51}), microseconds{15667});
}

// 10000 - 9500 leaves 500 nanoseconds. Cutting that to 0 would start the frame early, so it is
// rounded up.
TEST(FramePacer, APartOfAMicrosecondIsWaitedInFull) {
    FramePacer pacer(microseconds{10});
    pacer.frameStarted(kStart);
    EXPECT_EQ(pacer.waitBeforeFrame(kStart + std::chrono::nanoseconds{9500}), microseconds{1});
}

TEST(FramePacer, WithoutAPeriodItNeverWaits) {
    FramePacer pacer(microseconds{0});
    pacer.frameStarted(kStart);
    EXPECT_EQ(pacer.waitBeforeFrame(kStart), microseconds{0});
}

}  // namespace
}  // namespace halvora
