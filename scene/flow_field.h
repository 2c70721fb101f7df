#pragma once

#include <array>
#include <cstdint>
#include <utility>
#include <vector>

#include "scene_random.h"
#include "scene_settings.h"
#include "trail.h"

namespace halvora {

inline constexpr int kCoefficientCount = 8;
using Coefficients = std::array<float, kCoefficientCount>;

// A position beyond this in any coordinate (or not a number) counts as a runaway.
inline constexpr double kDivergenceLimit = 1e9;

struct FlowField {
    // Builds the trails (resetting nextTrailIndex first), then draws c[i], v[i] in turn.
    FlowField(const SceneSettings& settings, SceneRandom& random, int32_t& nextTrailIndex);

    std::vector<Trail> trails;
    int32_t reseedCountdown = 1;
    Coefficients coefficients{};
    Coefficients velocities{};
};

// (101 - reseedRate) squared, in wrapping 32-bit arithmetic.
int32_t reseedBase(int32_t reseedRate);
// Frames until the next reseeding, for one draw.
int32_t reseedCountdownFor(int32_t reseedRate, int32_t draw);
// Velocity of one coefficient for one draw.
float driftVelocity(int32_t draw, int32_t driftSpeed);

// The first two parts of a field step: reseeding (unless reseedRate is 0) and drift.
void reseedAndDrift(FlowField& field, int32_t reseedRate, SceneRandom& random);

// The position, hue and saturation that follow point p.
TrailPoint nextTrailPoint(const TrailPoint& p, const Vec3f& offset, const Coefficients& c);

// Advances the head, writes the new point and applies the divergence guard.
void advanceTrail(Trail& trail, const Coefficients& c, SceneRandom& random);

// The per-frame drift of a point that has just been drawn.
inline void agePoint(TrailPoint& point, const DerivedValues& derived) {
    const double factor = derived.expansionFactor;
    point.x = static_cast<float>(point.x * factor);
    point.y = static_cast<float>(point.y * factor);
    point.z = static_cast<float>(point.z * factor);
    point.z = static_cast<float>(static_cast<double>(point.z) + static_cast<double>(derived.windStep));
}

// One frame of one trail; `drawTrail(trail)` draws it and ages its points.
template <class DrawTrail>
void stepTrail(Trail& trail, const Coefficients& c, SceneRandom& random, DrawTrail&& drawTrail) {
    advanceTrail(trail, c, random);
    drawTrail(trail);
}

// One frame of one field, including the drawing of its trails.
template <class DrawTrail>
void stepField(FlowField& field, int32_t reseedRate, SceneRandom& random, DrawTrail&& drawTrail) {
    reseedAndDrift(field, reseedRate, random);
    for (Trail& trail : field.trails) {
        stepTrail(trail, field.coefficients, random, drawTrail);
    }
}

}  // namespace halvora
