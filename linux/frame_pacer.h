#pragma once

#include <chrono>
#include <optional>

namespace halvora {

// Keeps frames at least one period apart, measured from the start of one frame to the
// start of the next, so a period of 16667 us gives at most 60 frames a second whatever
// a frame costs. A frame that ran late is not made up for by hurrying the next ones.
class FramePacer {
public:
    using Clock = std::chrono::steady_clock;

    explicit FramePacer(std::chrono::microseconds period) : period_(period) {}

    // How long to wait at `now` before the next frame may start; zero when it may start now.
    std::chrono::microseconds waitBeforeFrame(Clock::time_point now) const;
    void frameStarted(Clock::time_point now) { lastStart_ = now; }

private:
    std::chrono::microseconds period_;
    std::optional<Clock::time_point> lastStart_;
};

}  // namespace halvora
