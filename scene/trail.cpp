/*
 * Places each trail on a helix of radius 1 according to its index.
 */
#include "trail.h"

#include <cmath>

namespace halvora {

Vec3f trailOffset(int32_t k, int32_t trailsPerField) {
    // k = 1 of 5 gives 72 degrees and height -0.3.
    const double angle = static_cast<double>(kTwoPi) * k / trailsPerField;
    return {static_cast<float>(std::cos(angle)), static_cast<float>(static_cast<double>(k) / trailsPerField - 0.5),
            static_cast<float>(std::sin(angle))};
}

Trail::Trail(int32_t& nextTrailIndex, int32_t trailsPerField, int32_t trailLength)
    : points(static_cast<std::size_t>(trailLength)), offset(trailOffset(nextTrailIndex, trailsPerField)) {
    // Advanced only after `offset` has used the old value.
    ++nextTrailIndex;
}

}  // namespace halvora
