#pragma once

// What a window the hack draws into shows: trails, and trails that move.

#include <gtest/gtest.h>

#include <chrono>

#include "child_process.h"
#include "test_display.h"

namespace halvora::test {

// A frame of the unlit scene lights no pixel; a few hundred lit ones are trails.
inline constexpr int kSomeTrails = 200;

// The sanitized hack's first frames on the software renderer come within a few seconds on an
// idle machine and took more than ten beside a full test run and a CPU hog, and a busy machine
// may give it no frame for longer than a moment: the waits bound a hack that never draws, not
// its speed.
inline constexpr std::chrono::milliseconds kDrawingWait{30000};

// Waits until the window shows trails; fails with the hack's complaints otherwise.
inline void expectTrailsIn(TestDisplay& screen, Window window, const ChildProcess& hack) {
    int lastLit = 0;
    const bool lit = waitUntil(
        [&] {
            lastLit = litPixels(screen.read(window));
            return lastLit > kSomeTrails;
        },
        kDrawingWait);
    ASSERT_TRUE(lit) << "no trails (" << lastLit << " lit pixels at the last look); the hack said: "
                     << hack.standardError();
}

// A later reading differs from the first: the trails move.
inline void expectMovingTrailsIn(TestDisplay& screen, Window window, const ChildProcess& hack) {
    ASSERT_NO_FATAL_FAILURE(expectTrailsIn(screen, window, hack));
    const Picture first = screen.read(window);
    Picture second = first;
    waitUntil(
        [&] {
            second = screen.read(window);
            return changedPixels(first, second) > kSomeTrails;
        },
        kDrawingWait);
    EXPECT_GT(litPixels(second), kSomeTrails);
    EXPECT_GT(changedPixels(first, second), kSomeTrails);
}

}  // namespace halvora::test
