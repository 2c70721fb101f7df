#pragma once

// What a window the hack draws into shows: trails, and trails that move.

#include <gtest/gtest.h>

#include <chrono>

#include "child_process.h"
#include "test_display.h"

namespace halvora::test {

// A frame of the unlit scene lights no pixel; a few hundred lit ones are trails.
inline constexpr int kSomeTrails = 200;

// Waits until the window shows trails; fails with the hack's complaints otherwise.
inline void expectTrailsIn(TestDisplay& screen, Window window, const ChildProcess& hack) {
    const bool lit =
        waitUntil([&] { return litPixels(screen.read(window)) > kSomeTrails; }, std::chrono::milliseconds{10000});
    ASSERT_TRUE(lit) << "no trails; the hack said: " << hack.standardError();
}

// A later reading differs from the first: the trails move. On a busy machine the hack may
// draw no frame for longer than a moment, so the later reading is waited for.
inline void expectMovingTrailsIn(TestDisplay& screen, Window window, const ChildProcess& hack) {
    ASSERT_NO_FATAL_FAILURE(expectTrailsIn(screen, window, hack));
    const Picture first = screen.read(window);
    Picture second = first;
    waitUntil(
        [&] {
            second = screen.read(window);
            return changedPixels(first, second) > kSomeTrails;
        },
        std::chrono::milliseconds{10000});
    EXPECT_GT(litPixels(second), kSomeTrails);
    EXPECT_GT(changedPixels(first, second), kSomeTrails);
}

}  // namespace halvora::test
