#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

namespace halvora {

struct Vec3f {
    float x = 0.0f;
    float y = 0.0f;
    float z = 0.0f;
};

// Every point starts as (0, 3, 0) with hue and saturation 0.
struct TrailPoint {
    float x = 0.0f;
    float y = 3.0f;
    float z = 0.0f;
    float hue = 0.0f;
    float saturation = 0.0f;
};

// The single-precision 2*pi used for the trail offsets.
inline constexpr float kTwoPi = 6.2831855f;

// Offset of trail k of a field with trailsPerField trails.
Vec3f trailOffset(int32_t k, int32_t trailsPerField);

// A ring of remembered positions; `head` indexes the newest.
struct Trail {
    // Takes its index k from nextTrailIndex and advances the counter.
    Trail(int32_t& nextTrailIndex, int32_t trailsPerField, int32_t trailLength);

    int32_t length() const { return static_cast<int32_t>(points.size()); }
    TrailPoint& headPoint() { return points[static_cast<std::size_t>(head)]; }
    const TrailPoint& headPoint() const { return points[static_cast<std::size_t>(head)]; }

    std::vector<TrailPoint> points;
    int32_t head = 0;
    Vec3f offset;
};

}  // namespace halvora
