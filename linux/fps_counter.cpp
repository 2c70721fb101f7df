/*
 * Counts the intervals between frames and renews the text once at least a second has passed.
 */
#include "fps_counter.h"

#include <cstdio>

namespace halvora {

void FpsCounter::frameDrawn(Clock::time_point now) {
    // The first frame only starts the clock: 61 frames make 60 intervals.
    if (!countingSince_) {
        countingSince_ = now;
        return;
    }
    ++frames_;
    const std::chrono::duration<double> elapsed = now - *countingSince_;
    if (elapsed.count() >= 1.0) {
        text_ = fpsText(static_cast<double>(frames_) / elapsed.count());
        countingSince_ = now;
        frames_ = 0;
    }
}

std::string fpsText(double framesPerSecond) {
    char text[32];
    std::snprintf(text, sizeof text, "FPS: %.1f", framesPerSecond);
    return text;
}

}  // namespace halvora
