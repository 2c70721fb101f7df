#pragma once

#include <chrono>
#include <optional>

namespace halvora {

// When the next frame may start: one frame per tick of a fixed period, so the animation,
// which advances one step per frame, runs at the speed it was made for on any machine and
// any display. The clock is passed in.
class FramePacer {
public:
    using Duration = std::chrono::nanoseconds;

    explicit FramePacer(Duration period) : period_(period) {}

    // How long to wait, at `now`, before the next frame is due: zero when it is due already
    // (the first frame is due at once).
    Duration waitBeforeFrame(Duration now) const;

    // A frame starts at `now`. The next one is due a period after this frame's tick. A frame
    // that starts late keeps the rhythm if it is less than half a period behind (a timer wakes
    // a little late); later than that the ticks start again from now, so time lost to a slow
    // frame is never made up with frames drawn back to back.
    void frameStarted(Duration now);

    Duration period() const { return period_; }

private:
    Duration period_;
    std::optional<Duration> nextDue_;
};

// At most 60 frames a second: the speed the scene was made for.
inline constexpr FramePacer::Duration kSaverFramePeriod{16'666'667};

}  // namespace halvora
