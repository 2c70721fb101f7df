/*
 * Computes what is left of the period since the last recorded start.
 */
#include "frame_pacer.h"

namespace halvora {

std::chrono::microseconds FramePacer::waitBeforeFrame(Clock::time_point now) const {
    if (!lastStart_) {
        return std::chrono::microseconds{0};
    }
    // Rounded up, since 0.4 us cut to zero would start early.
    const auto wait = std::chrono::ceil<std::chrono::microseconds>(*lastStart_ + period_ - now);
    return wait.count() > 0 ? wait : std::chrono::microseconds{0};
}

}  // namespace halvora
