/*
 * Keeps a single due time, which frameStarted moves on and waitBeforeFrame only reads, so each
 * started frame must be reported.
 */
#include "frame_pacer.h"

namespace halvora {

FramePacer::Duration FramePacer::waitBeforeFrame(Duration now) const {
    if (!nextDue_ || *nextDue_ <= now) return Duration::zero();
    return *nextDue_ - now;
}

void FramePacer::frameStarted(Duration now) {
    Duration tick = nextDue_.value_or(now);
    if (now - tick >= period_ / 2) tick = now;
    nextDue_ = tick + period_;
}

}  // namespace halvora
