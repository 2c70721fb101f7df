/*
 * Moves trails through an iterated map: each new point is computed from the one before it and
 * eight coefficients that wander between -1 and 1. In a field's step the coefficients drift, and
 * now and then are drawn afresh, before its trails advance. All chance comes from the SceneRandom
 * passed in, so the order of the draws is part of the result: adding, dropping or swapping one
 * changes what follows.
 */
#include "flow_field.h"

#include <cmath>
#include <cstddef>

namespace halvora {
namespace {

// 32-bit integer products wrap as they do in the platform's arithmetic.
int32_t wrappingProduct(int32_t a, int32_t b) {
    // Unsigned multiplication wraps by definition, whereas signed overflow would be undefined.
    return static_cast<int32_t>(static_cast<uint32_t>(a) * static_cast<uint32_t>(b));
}

bool hasRunAway(const TrailPoint& p) {
    // NaN needs its own test because both comparisons are false for it.
    const auto runaway = [](float v) { return v > kDivergenceLimit || v < -kDivergenceLimit || std::isnan(v); };
    return runaway(p.x) || runaway(p.y) || runaway(p.z);
}

// Equals v³ / (v² + 1): damping(1) is 0.5 and damping(10) about 9.9. nextTrailPoint subtracts it
// from v, which leaves v / (v² + 1), never more than 0.5 in size, however far out the point is.
double damping(double v) { return v * (1.0 - 1.0 / (v * v + 1.0)); }

// v minus its integer part, truncating as a 32-bit conversion does. A NaN stays NaN
// (whatever the conversion gives, the difference is NaN) without converting it.
float withoutIntegerPart(float v) {
    if (std::isnan(v)) {
        return v;
    }
    return static_cast<float>(static_cast<double>(v) - static_cast<double>(static_cast<int32_t>(v)));
}

}  // namespace

int32_t reseedBase(int32_t reseedRate) {
    // A higher rate means a shorter wait: rate 91 gives 10 and a base of 100, rate 100 gives a
    // base of 1.
    const int32_t distance = static_cast<int32_t>(101u - static_cast<uint32_t>(reseedRate));
    return wrappingProduct(distance, distance);
}

int32_t reseedCountdownFor(int32_t reseedRate, int32_t draw) {
    const int32_t base = reseedBase(reseedRate);
    const int32_t product = wrappingProduct(draw, base);
    // Multiplying before dividing keeps the fraction. Unless the product wraps, a draw of 0 gives
    // base and a draw of kLargestDraw twice base, so 100 to 200 frames at rate 91.
    return static_cast<int32_t>(static_cast<uint32_t>(base) + static_cast<uint32_t>(product / kLargestDraw));
}

float driftVelocity(int32_t draw, int32_t driftSpeed) {
    const double d = static_cast<float>(driftSpeed);
    const double s = static_cast<float>(d * d * 5e-6);
    // Both terms grow with the square of driftSpeed, so doubling it quadruples the velocity. At
    // speed 10 a draw of 0 still gives 100 * 1e-6 = 0.0001 per frame.
    return static_cast<float>(draw * s * static_cast<double>(kUnitDrawScale) + d * d * 1e-6);
}

FlowField::FlowField(const SceneSettings& settings, SceneRandom& random, int32_t& nextTrailIndex) {
    nextTrailIndex = 0;
    trails.reserve(static_cast<std::size_t>(settings.trailsPerField));
    for (int32_t k = 0; k < settings.trailsPerField; ++k) {
        trails.emplace_back(nextTrailIndex, settings.trailsPerField, settings.trailLength);
    }
    // With a nonzero reseedRate, the first reseedAndDrift counts this down to 0 and reseeds at
    // once.
    reseedCountdown = 1;
    for (int i = 0; i < kCoefficientCount; ++i) {
        coefficients[static_cast<std::size_t>(i)] = random.signedDraw();
        velocities[static_cast<std::size_t>(i)] = driftVelocity(random.draw(), settings.driftSpeed);
    }
}

void reseedAndDrift(FlowField& field, int32_t reseedRate, SceneRandom& random) {
    if (reseedRate != 0) {
        field.reseedCountdown = static_cast<int32_t>(static_cast<uint32_t>(field.reseedCountdown) - 1u);
        if (field.reseedCountdown <= 0) {
            // The velocities are left alone, so each coefficient drifts on from its new value at
            // its old pace and direction.
            for (float& c : field.coefficients) {
                c = random.signedDraw();
            }
            field.reseedCountdown = reseedCountdownFor(reseedRate, random.draw());
        }
    }
    for (std::size_t i = 0; i < field.coefficients.size(); ++i) {
        float& c = field.coefficients[i];
        float& v = field.velocities[i];
        c = static_cast<float>(static_cast<double>(c) + static_cast<double>(v));
        // Stopping on the bound before turning round keeps the value in range: 0.999 with velocity
        // 0.002 becomes 1.0, then 0.998 in the next frame.
        if (c >= 1.0f) {
            c = 1.0f;
            v = -v;
        }
        if (c <= -1.0f) {
            c = -1.0f;
            v = -v;
        }
    }
}

TrailPoint nextTrailPoint(const TrailPoint& p, const Vec3f& offset, const Coefficients& c) {
    const double x = p.x;
    const double y = p.y;
    const double z = p.z;
    const double dx = damping(x);
    const double dy = damping(y);
    const double dz = damping(z);
    const auto coefficient = [&c](std::size_t i) { return static_cast<double>(c[i]); };
    const double drive = coefficient(6);

    TrailPoint q;
    q.x = static_cast<float>(offset.x * drive + x - dx + coefficient(5) * z + coefficient(2) * y);
    q.y = static_cast<float>(offset.y * drive + y - dy + coefficient(1) * z + coefficient(4) * x);
    q.z = static_cast<float>(offset.z * drive + z - dz + coefficient(3) * y + coefficient(0) * x);

    float hue = static_cast<float>(dz * dz + dy * dy + dx * dx);
    if (hue > 1.0f) {
        hue = 1.0f;
    }
    // The sum lies between -1 and 2, so one correction by 1 brings the hue back into 0 to 1: 0.8 +
    // 0.5 becomes 0.3, and 0.2 - 0.9 becomes 0.3 as well.
    hue = static_cast<float>(static_cast<double>(hue) + coefficient(7));
    if (hue > 1.0f) {
        hue = static_cast<float>(static_cast<double>(hue) - 1.0);
    }
    if (hue < 0.0f) {
        hue = static_cast<float>(static_cast<double>(hue) + 1.0);
    }
    q.hue = hue;

    float saturation = static_cast<float>(static_cast<double>(hue) + coefficient(0));
    if (saturation < 0.0f) {
        saturation = -saturation;
    }
    saturation = withoutIntegerPart(saturation);
    // Squaring favours strong colours: hue 0.3 with a coefficient of -0.8 gives 0.5, and so a
    // saturation of 0.75.
    q.saturation = static_cast<float>(1.0 - static_cast<double>(saturation) * saturation);
    return q;
}

void advanceTrail(Trail& trail, const Coefficients& c, SceneRandom& random) {
    const int32_t previous = trail.head;
    // The points form a ring, so the new head overwrites the oldest point.
    trail.head = previous + 1 == trail.length() ? 0 : previous + 1;
    trail.headPoint() = nextTrailPoint(trail.points[static_cast<std::size_t>(previous)], trail.offset, c);
    // The guard looks at slot 0 only, once per lap of the ring. It redraws the position and keeps
    // hue and saturation; the next point then starts from the new position.
    if (trail.head == 0) {
        TrailPoint& first = trail.points[0];
        if (hasRunAway(first)) {
            first.x = random.signedDraw();
            first.y = random.signedDraw();
            first.z = random.signedDraw();
        }
    }
}

}  // namespace halvora
