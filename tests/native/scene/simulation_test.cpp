/*
 * Checks the trail simulation value by value, from the settings through building a field to
 * stepping its trails. A field takes eight coefficients and their velocities from a seeded
 * generator; each step drifts the coefficients, sometimes after reseeding them, and each trail
 * then computes a point from its head point and writes it to the next slot of a ring. Several
 * tests run a second generator from the same seed to predict the draws, so the number and order of
 * draws are fixed too. New positions are compared exactly, so the expected expressions depend on
 * where doubles are rounded to float.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <numbers>
#include <string>
#include <vector>

#include "scene/flow_field.h"
#include "scene/scene_settings.h"
#include "scene/trail.h"
#include "support/case_name.h"

namespace halvora {
namespace {

constexpr float kNaN = std::numeric_limits<float>::quiet_NaN();

// Generator and trail counter are local, so the field depends on the seed and settings alone and
// the caller's generator is untouched.
FlowField fieldFrom(uint32_t seed, const SceneSettings& settings = kFixedSceneSettings) {
    SceneRandom random;
    random.seed(seed);
    int32_t next = 0;
    return FlowField(settings, random, next);
}

// Positions must match to the bit and cannot be NaN here, because NaN never equals itself. Hue and
// saturation go through a matcher that accepts NaN against NaN and otherwise allows a few units in
// the last place.
void expectPoint(const TrailPoint& p, float x, float y, float z, float hue, float saturation) {
    EXPECT_EQ(p.x, x);
    EXPECT_EQ(p.y, y);
    EXPECT_EQ(p.z, z);
    // A runaway's hue and saturation are not a number, and stay so.
    EXPECT_THAT(p.hue, ::testing::NanSensitiveFloatEq(hue));
    EXPECT_THAT(p.saturation, ::testing::NanSensitiveFloatEq(saturation));
}

TEST(SceneSettings, ApplyAssignsTheFixedTableAndRetitlesLast) {
    SceneSettings settings{};
    settings.trailLength = 9;
    std::string title;
    SceneSettings seenAtTitle{};
    // The callback copies the settings at the moment the title is set. Seeing 300 there instead of
    // the 9 stored above shows that the table was already assigned.
    applySceneSettings(settings, [&](const char* text) {
        title = text;
        seenAtTitle = settings;
    });
    EXPECT_EQ(title, "Tavrin_VC");
    EXPECT_EQ(seenAtTitle.trailLength, 300);
    EXPECT_EQ(settings.fieldCount, 5);
    EXPECT_EQ(settings.trailsPerField, 5);
    EXPECT_EQ(settings.spriteSize, 4);
    EXPECT_EQ(settings.reseedRate, 80);
    EXPECT_EQ(settings.expansionRate, 0);
    EXPECT_EQ(settings.windSpeed, 0);
    EXPECT_EQ(settings.blurAmount, 30);
    EXPECT_EQ(settings.spinSpeed, 50);
    EXPECT_EQ(settings.driftSpeed, 50);
}

TEST(SceneSettings, DerivedValues) {
    // With both rates at 0 the factor is 1 and the step is 0, the values that make ageing a point
    // change nothing.
    EXPECT_EQ(deriveSceneValues(kFixedSceneSettings).expansionFactor, 1.0f);
    EXPECT_EQ(deriveSceneValues(kFixedSceneSettings).windStep, 0.0f);
    SceneSettings s = kFixedSceneSettings;
    s.expansionRate = 100;
    s.windSpeed = 10;
    EXPECT_EQ(deriveSceneValues(s).expansionFactor, 1.05f);
    EXPECT_EQ(deriveSceneValues(s).windStep, 0.01f);
}

TEST(SceneSettings, NamedSettings) {
    SceneSettings s{};
    s.*sceneSettingNamed("driftSpeed") = 7;
    s.*sceneSettingNamed("fieldCount") = 3;
    EXPECT_EQ(s.driftSpeed, 7);
    EXPECT_EQ(s.fieldCount, 3);
    // Names match by case, and an unknown name gives a null member pointer, which must be checked
    // before it is applied to a settings object.
    EXPECT_EQ(sceneSettingNamed("DriftSpeed"), nullptr);
    EXPECT_EQ(sceneSettingNamed(""), nullptr);
}

TEST(TrailConstruction, OffsetsLieOnTheUnitCircleSteppingUpwards) {
    for (int32_t k = 0; k < 5; ++k) {
        const Vec3f o = trailOffset(k, 5);
        // Five trails stand 72 degrees apart, and their heights rise by 0.2 from -0.5 to 0.3, so
        // the top value 0.5 is not reached.
        const double radians = 72.0 * k * std::numbers::pi / 180.0;
        // The single-precision 2*pi puts the angle up to 1.4e-7 radians off.
        EXPECT_NEAR(o.x, std::cos(radians), 2e-7) << k;
        EXPECT_FLOAT_EQ(o.y, static_cast<float>(k / 5.0 - 0.5)) << k;
        EXPECT_NEAR(o.z, std::sin(radians), 2e-7) << k;
    }
    EXPECT_EQ(trailOffset(0, 5).x, 1.0f);
    EXPECT_EQ(trailOffset(0, 5).y, -0.5f);
    EXPECT_EQ(trailOffset(0, 5).z, 0.0f);
    // The single-precision 2*pi leaves sin(2*pi*k/T) a hair off its exact value.
    EXPECT_EQ(trailOffset(2, 4).z, static_cast<float>(std::sin(static_cast<double>(kTwoPi) / 2.0)));
    // The float 2*pi is slightly too large, so half a turn overshoots and z comes out near
    // -8.7e-8. Computing with a more exact pi would change the stored offset.
    EXPECT_NE(trailOffset(2, 4).z, 0.0f);
}

TEST(TrailConstruction, StartsEveryPointAtTheParkingPlace) {
    // The constructor uses the counter as the trail's index and then advances it: this trail gets
    // offset 3 of 5 and leaves 4 for the next one.
    int32_t next = 3;
    const Trail trail(next, 5, 300);
    EXPECT_EQ(next, 4);
    EXPECT_EQ(trail.head, 0);
    ASSERT_EQ(trail.length(), 300);
    for (const TrailPoint& p : trail.points) {
        expectPoint(p, 0.0f, 3.0f, 0.0f, 0.0f, 0.0f);
    }
    EXPECT_EQ(trail.offset.y, trailOffset(3, 5).y);
}

TEST(FieldConstruction, ResetsTheTrailCounterAndIndexesTrailsInOrder) {
    SceneRandom random;
    random.seed(1);
    // A leftover count must not shift the new trails. The field starts again from 0, so five
    // trails leave the counter at 5, not 22.
    int32_t next = 17;
    const FlowField field(kFixedSceneSettings, random, next);
    EXPECT_EQ(next, 5);
    ASSERT_EQ(field.trails.size(), 5u);
    for (int32_t k = 0; k < 5; ++k) {
        EXPECT_EQ(field.trails[static_cast<std::size_t>(k)].offset.x, trailOffset(k, 5).x);
        EXPECT_EQ(field.trails[static_cast<std::size_t>(k)].offset.y, trailOffset(k, 5).y);
    }
    // A countdown of 1 runs out on the first step, so a new field reseeds at once when the reseed
    // rate is not 0.
    EXPECT_EQ(field.reseedCountdown, 1);
}

TEST(FieldConstruction, DrawsEachCoefficientThenItsVelocity) {
    SceneRandom expected;
    expected.seed(99);
    const FlowField field = fieldFrom(99);
    for (std::size_t i = 0; i < 8; ++i) {
        // The draws alternate, coefficient then velocity, sixteen in all. Drawing all coefficients
        // first would use the same number of draws but give different fields.
        EXPECT_EQ(field.coefficients[i], expected.signedDraw()) << i;
        EXPECT_EQ(field.velocities[i], driftVelocity(expected.draw(), 50)) << i;
    }
}

TEST(FieldConstruction, VelocitiesStayWithinTheirRange) {
    // The two extreme draws give the ends of the range at drift speed 50. New velocities are
    // therefore positive; a sign change comes later, from bouncing off a bound.
    EXPECT_FLOAT_EQ(driftVelocity(0, 50), 0.0025f);
    EXPECT_FLOAT_EQ(driftVelocity(32767, 50), 0.015f);
    for (uint32_t seed = 0; seed < 300; ++seed) {
        for (float v : fieldFrom(seed).velocities) {
            EXPECT_GE(v, 0.0025f);
            EXPECT_LE(v, 0.015f);
            EXPECT_GT(v, 0.0f);
        }
    }
}

TEST(FieldConstruction, CoefficientsStayWithinBounds) {
    for (uint32_t seed = 0; seed < 300; ++seed) {
        for (float c : fieldFrom(seed).coefficients) {
            EXPECT_GE(c, -1.0f);
            EXPECT_LE(c, 1.0f);
        }
    }
}

// One reseed rate and raw draw, with the number of steps expected until the next reseeding.
struct CountdownCase {
    int32_t reseedRate;
    int32_t draw;
    int32_t countdown;
};

class ReseedCountdown : public ::testing::TestWithParam<CountdownCase> {};

TEST_P(ReseedCountdown, IsBasePlusTheScaledDraw) {
    EXPECT_EQ(reseedCountdownFor(GetParam().reseedRate, GetParam().draw), GetParam().countdown);
}

// The expected values fit a base of (101 - rate) squared plus the base times draw / 32767, cut to
// an integer. Rate 80 has base 21 * 21 = 441, and draw 16384 adds 220.5, cut to 220. At rate 100
// the base is 1, so only the largest draw adds anything; at rate 101 the base is 0.
INSTANTIATE_TEST_SUITE_P(Rules, ReseedCountdown,
                         ::testing::Values(CountdownCase{80, 0, 441}, CountdownCase{80, 32767, 882},
                                           CountdownCase{80, 16384, 441 + 220}, CountdownCase{100, 0, 1},
                                           CountdownCase{100, 32766, 1}, CountdownCase{100, 32767, 2},
                                           CountdownCase{1, 32767, 20000}, CountdownCase{101, 32767, 0}),
                         test::NamedBy([](const CountdownCase& c) {
                             return test::CaseName("Rate", c.reseedRate, "Draw", c.draw);
                         }));

TEST(FieldStep, FirstStepReseedsKeepingTheVelocities) {
    FlowField field = fieldFrom(5);
    const Coefficients velocities = field.velocities;
    SceneRandom random;
    random.seed(1234);
    SceneRandom expected = random;
    // Reseeding and drifting happen in the same step: the coefficient is drawn, then its kept
    // velocity is added in double and rounded once. The expected sum has no bound, so the seed
    // must give values that stay inside -1 to 1 after the drift.
    reseedAndDrift(field, 80, random);
    for (std::size_t i = 0; i < 8; ++i) {
        const float drawn = expected.signedDraw();
        EXPECT_EQ(field.coefficients[i], static_cast<float>(static_cast<double>(drawn) + velocities[i])) << i;
    }
    EXPECT_EQ(field.velocities, velocities);
    // The ninth draw, after the eight coefficients, sets the new countdown. Comparing the states
    // then shows that no further draw was made.
    EXPECT_EQ(field.reseedCountdown, reseedCountdownFor(80, expected.draw()));
    EXPECT_EQ(random.state(), expected.state());
}

TEST(FieldStep, CountsDownBetweenReseedings) {
    FlowField field = fieldFrom(5);
    field.reseedCountdown = 3;
    SceneRandom random;
    random.seed(1);
    reseedAndDrift(field, 80, random);
    EXPECT_EQ(field.reseedCountdown, 2);
    EXPECT_EQ(random.state(), 1u);  // no draw
}

TEST(FieldStep, ReseedRateZeroOnlyDrifts) {
    FlowField field = fieldFrom(5);
    field.coefficients.fill(0.0f);
    SceneRandom random;
    random.seed(1);
    for (int frame = 0; frame < 3; ++frame) {
        reseedAndDrift(field, 0, random);
    }
    // Rate 0 leaves the countdown alone as well, so it does not run out however many steps pass.
    EXPECT_EQ(field.reseedCountdown, 1);
    EXPECT_EQ(random.state(), 1u);
    const float v = field.velocities[0];
    const float twice = v + v;
    // Three drifts from 0 are v, 2v and 3v. Doubling a float is exact, so only the third sum is
    // rounded, and it is added in double first.
    EXPECT_EQ(field.coefficients[0], static_cast<float>(static_cast<double>(twice) + v));
}

TEST(FieldStep, ReseedRateHundredReseedsEveryFrameOrTwo) {
    FlowField field = fieldFrom(5);
    SceneRandom random;
    random.seed(77);
    int reseedings = 0;
    for (int frame = 0; frame < 200; ++frame) {
        const uint32_t before = random.state();
        reseedAndDrift(field, 100, random);
        // A reseeding makes nine draws and so moves the state, while a plain countdown step leaves
        // it. This detects reseedings without a counter in the field.
        reseedings += random.state() != before ? 1 : 0;
        EXPECT_TRUE(field.reseedCountdown == 1 || field.reseedCountdown == 2);
    }
    // A draw of 32767 sets the countdown to 2 and skips one frame; the bound leaves room for one
    // such skip in 200 frames.
    EXPECT_GE(reseedings, 199);
}

// A coefficient and its velocity before one drift, and both after it.
struct DriftCase {
    float c, v;
    float expectedC, expectedV;
};

class CoefficientDrift : public ::testing::TestWithParam<DriftCase> {};

TEST_P(CoefficientDrift, ReversesAtInclusiveBounds) {
    FlowField field = fieldFrom(5);
    field.coefficients.fill(0.0f);
    field.velocities.fill(0.0f);
    field.coefficients[3] = GetParam().c;
    field.velocities[3] = GetParam().v;
    SceneRandom random;
    // Rate 0 keeps the step from reseeding over the values set above, so the generator needs no
    // seed.
    reseedAndDrift(field, 0, random);
    EXPECT_EQ(field.coefficients[3], GetParam().expectedC);
    EXPECT_EQ(field.velocities[3], GetParam().expectedV);
}

// Reaching a bound exactly already reverses: 0.5 + 0.5 gives 1 and velocity -0.5. Overshooting is
// cut back, not reflected: 0.9 + 0.2 gives 1, not 0.9. Inside the bounds both the sum and the
// velocity are kept.
INSTANTIATE_TEST_SUITE_P(Bounds, CoefficientDrift,
                         ::testing::Values(DriftCase{0.5f, 0.5f, 1.0f, -0.5f}, DriftCase{0.9f, 0.2f, 1.0f, -0.2f},
                                           DriftCase{-0.5f, -0.5f, -1.0f, 0.5f},
                                           DriftCase{-0.99f, -0.25f, -1.0f, 0.25f}, DriftCase{0.25f, 0.5f, 0.75f, 0.5f},
                                           DriftCase{0.75f, 0.125f, 0.875f, 0.125f}),
                         test::NamedBy([](const DriftCase& d) { return test::CaseName("From ", d.c, " by ", d.v); }));

// Coefficient 6 scales the trail's offset. With the others at 0 the cross terms vanish, leaving
// damping and the offset at full strength.
Coefficients onlyDrive() {
    Coefficients c{};
    c[6] = 1.0f;
    return c;
}

TEST(TrailPointMap, DampsEachCoordinateAndAddsTheDrivenOffset) {
    // dx = 1 * (1 - 1/2), dy = 2 * (1 - 1/5), dz = 3 * (1 - 1/10).
    const TrailPoint p{1.0f, 2.0f, 3.0f, 0.0f, 0.0f};
    const Vec3f offset{0.25f, -0.5f, 0.125f};
    // The divisors are one plus the square of the coordinate: 1 + 1 = 2, 1 + 4 = 5 and 1 + 9 = 10.
    // The new x is 0.25 + 1 - 0.5 = 0.75.
    const TrailPoint q = nextTrailPoint(p, offset, onlyDrive());
    EXPECT_EQ(q.x, static_cast<float>(0.25 + 1.0 - 0.5));
    EXPECT_EQ(q.y, static_cast<float>(-0.5 + 2.0 - 1.6));
    EXPECT_EQ(q.z, static_cast<float>(0.125 + 3.0 - 2.7));
    EXPECT_EQ(q.hue, 1.0f);  // 2.7^2 + 1.6^2 + 0.5^2 is held at 1
}

TEST(TrailPointMap, CrossTermsUseTheirCoefficients) {
    const TrailPoint p{1.0f, 2.0f, 3.0f, 0.0f, 0.0f};
    Coefficients c{};
    c[0] = 0.5f;    // z += c0 * x
    c[1] = 0.25f;   // y += c1 * z
    c[2] = 0.5f;    // x += c2 * y
    c[3] = -0.25f;  // z += c3 * y
    c[4] = 1.0f;    // y += c4 * x
    c[5] = -0.5f;   // x += c5 * z
    // Coefficient 6 is 0, so the offset of 9 must not show up. The cross terms read the old point:
    // y gains 1 * 1 from the old x, although the new x is 0.
    const TrailPoint q = nextTrailPoint(p, {9.0f, 9.0f, 9.0f}, c);
    EXPECT_EQ(q.x, static_cast<float>(1.0 - 0.5 - 1.5 + 1.0));
    EXPECT_EQ(q.y, static_cast<float>(2.0 - 1.6 + 0.75 + 1.0));
    EXPECT_EQ(q.z, static_cast<float>(3.0 - 2.7 - 0.5 + 0.5));
}

TEST(TrailPointMap, SumsLeftToRightInDoubleAndRoundsOnce) {
    // The parking place (0, 3, 0) with every coefficient at 0.1: rounding each term to
    // single precision, or the whole in single precision, gives other values.
    Coefficients c;
    c.fill(0.1f);
    const TrailPoint p{0.0f, 3.0f, 0.0f, 0.0f, 0.0f};
    const Vec3f offset = trailOffset(1, 5);
    const TrailPoint q = nextTrailPoint(p, offset, c);
    const double c1 = 0.1f;
    const double dy = 3.0 * (1.0 - 1.0 / 10.0);
    // Terms stand in the order in which they are added, zeros included. Regrouping them can change
    // the last bit of the float.
    EXPECT_EQ(q.x, static_cast<float>(static_cast<double>(offset.x) * c1 + 0.0 - 0.0 + 0.0 + c1 * 3.0));
    EXPECT_EQ(q.y, static_cast<float>(static_cast<double>(offset.y) * c1 + 3.0 - dy + 0.0 + 0.0));
    // The hue, held at 1, becomes 1.1 stored as a float before 1 is taken off again.
    EXPECT_EQ(q.hue, static_cast<float>(static_cast<double>(static_cast<float>(1.0 + c1)) - 1.0));
    EXPECT_NE(q.hue, static_cast<float>(1.0 + c1 - 1.0));
}

// A starting point and the two coefficients that act on colour here, with the hue and saturation
// expected after one step.
struct HueCase {
    TrailPoint from;
    float c7;
    float c0;
    float hue;
    float saturation;
};

class HueAndSaturation : public ::testing::TestWithParam<HueCase> {};

TEST_P(HueAndSaturation, WrapIntoTheirRanges) {
    Coefficients c{};
    c[7] = GetParam().c7;
    c[0] = GetParam().c0;
    const TrailPoint q = nextTrailPoint(GetParam().from, {}, c);
    EXPECT_EQ(q.hue, GetParam().hue);
    EXPECT_EQ(q.saturation, GetParam().saturation);
}

constexpr TrailPoint kOrigin{0.0f, 0.0f, 0.0f, 0.0f, 0.0f};
// Far from the origin the squared damping terms add up to far more than 1, so the hue starts from
// the held value 1; at the origin it starts from 0.
constexpr TrailPoint kFar{100.0f, 100.0f, 100.0f, 0.0f, 0.0f};

// Saturation is 1 - f * f, where f is the fractional part of |hue + c0|, taken from the wrapped
// hue. With hue 0.5 and c0 0.75 the sum 1.25 leaves 0.25, giving 0.9375. A hue of 1 leaves f at 0
// and so saturation 1.
INSTANTIATE_TEST_SUITE_P(Cases, HueAndSaturation,
                         ::testing::Values(HueCase{kOrigin, 1.0f, 0.0f, 1.0f, 1.0f},  // exactly 1 stays 1
                                           HueCase{kOrigin, -0.25f, 0.0f, 0.75f,
                                                   1.0f - 0.75f * 0.75f},           // below 0 wraps up
                                           HueCase{kFar, 0.5f, 0.0f, 0.5f, 0.75f},  // held at 1, then 1.5 wraps down
                                           HueCase{kOrigin, 0.75f, -1.0f, 0.75f, 0.9375f},  // |-0.25|
                                           HueCase{kOrigin, 0.5f, 0.75f, 0.5f, 0.9375f},  // 1.25 loses its integer part
                                           HueCase{kOrigin, 0.0f, 0.0f, 0.0f, 1.0f}),
                         test::NamedBy([](const HueCase& h) {
                             return test::CaseName(h.from.x == 0.0f ? "Origin" : "Far", " c7 ", h.c7, " c0 ", h.c0);
                         }));

TEST(TrailPointMap, RunawayHueAndSaturationStayNotANumber) {
    const TrailPoint q = nextTrailPoint({kNaN, 0.0f, 0.0f, 0.0f, 0.0f}, {}, onlyDrive());
    EXPECT_TRUE(std::isnan(q.x));
    // Comparisons with NaN are false, so a limit to 1 written with its operands the other way
    // round could turn NaN into a plain 1.
    EXPECT_TRUE(std::isnan(q.hue));
    EXPECT_TRUE(std::isnan(q.saturation));
}

// A trail of three points whose next point lands at `x` (via c[2] * y).
struct Runaway {
    Trail trail;
    Coefficients c{};
};

// The wanted x is placed in the head point's y, and coefficient 2 carries it over: 0 + 1 * y.
// Coefficient 6 stays 0, so the trail's offset adds nothing. The head decides which of the three
// slots is written next.
Runaway runawayTowards(float x, int32_t head) {
    int32_t next = 0;
    Runaway r{Trail(next, 5, 3)};
    r.trail.head = head;
    r.c[2] = 1.0f;
    r.trail.headPoint() = {0.0f, x, 0.0f, 0.0f, 0.0f};
    if (std::isnan(x)) {
        r.trail.headPoint() = {kNaN, 0.0f, 0.0f, 0.0f, 0.0f};
    }
    return r;
}

class DivergenceGuard : public ::testing::TestWithParam<float> {};

TEST_P(DivergenceGuard, RestartsSlotZeroAtThreeSignedDraws) {
    // Head 2 is the last of three slots, so this step wraps round to slot 0.
    Runaway r = runawayTowards(GetParam(), 2);
    // Must run before the trail advances, since advancing moves the head away from the point used
    // here.
    const TrailPoint computed = nextTrailPoint(r.trail.headPoint(), r.trail.offset, r.c);
    SceneRandom random;
    random.seed(42);
    SceneRandom expected = random;
    advanceTrail(r.trail, r.c, random);
    EXPECT_EQ(r.trail.head, 0);
    const float x = expected.signedDraw();
    const float y = expected.signedDraw();
    const float z = expected.signedDraw();
    // Only the position is replaced. Hue and saturation still come from the runaway point, so they
    // are NaN in the NaN case.
    expectPoint(r.trail.points[0], x, y, z, computed.hue, computed.saturation);
    EXPECT_EQ(random.state(), expected.state());
}

TEST_P(DivergenceGuard, LeavesARunawayInAnyOtherSlot) {
    Runaway r = runawayTowards(GetParam(), 0);
    SceneRandom random;
    random.seed(42);
    advanceTrail(r.trail, r.c, random);
    EXPECT_EQ(r.trail.head, 1);
    const float x = r.trail.points[1].x;
    // NaN needs its own check because it compares false with the limit. The runaway stays as the
    // new head point, and the unchanged state shows that no replacement was drawn.
    EXPECT_TRUE(std::isnan(x) || std::fabs(x) > 1e9f) << x;
    EXPECT_EQ(random.state(), 42u);
}

INSTANTIATE_TEST_SUITE_P(Runaways, DivergenceGuard, ::testing::Values(2e9f, -2e9f, kNaN),
                         test::NamedBy([](float towards) {
                             return std::isnan(towards) ? "NotANumber" : towards > 0 ? "TwoBillion" : "MinusTwoBillion";
                         }));

TEST(DivergenceGuardLimits, KeepsPositionsUpToTheLimit) {
    Runaway r = runawayTowards(1e9f, 2);
    SceneRandom random;
    random.seed(42);
    advanceTrail(r.trail, r.c, random);
    // The limit itself is still allowed. 1e9 is exactly representable as a float, so this tests
    // the boundary and not a rounded neighbour.
    EXPECT_EQ(r.trail.points[0].x, 1e9f);
    EXPECT_EQ(random.state(), 42u);
}

TEST(TrailStep, OverwritesTheOldestAndLeavesUnwrittenPointsParked) {
    int32_t next = 0;
    Trail trail(next, 5, 300);
    Coefficients c;
    c.fill(0.2f);
    SceneRandom random;
    for (int frame = 0; frame < 10; ++frame) {
        advanceTrail(trail, c, random);
    }
    EXPECT_EQ(trail.head, 10);
    // The head moves before the write, so ten steps fill slots 1 to 10 and the first untouched
    // slot after them is 11.
    for (std::size_t i = 11; i < 300; ++i) {
        expectPoint(trail.points[i], 0.0f, 3.0f, 0.0f, 0.0f, 0.0f);
    }
    for (int frame = 0; frame < 290; ++frame) {
        advanceTrail(trail, c, random);
    }
    // 10 + 290 steps make one full round of 300, which brings the head back to slot 0.
    EXPECT_EQ(trail.head, 0);
}

TEST(AgePoint, GrowsAwayFromTheOriginThenShiftsAlongZ) {
    TrailPoint p{1.0f, -2.0f, 3.0f, 0.5f, 0.25f};
    agePoint(p, {1.05f, 0.01f});
    EXPECT_EQ(p.x, static_cast<float>(1.0 * static_cast<double>(1.05f)));
    EXPECT_EQ(p.y, static_cast<float>(-2.0 * static_cast<double>(1.05f)));
    // z is rounded to float twice, after the scaling and again after the shift. A single rounding
    // at the end could differ in the last bit.
    EXPECT_EQ(p.z, static_cast<float>(static_cast<double>(static_cast<float>(3.0 * static_cast<double>(1.05f))) +
                                      static_cast<double>(0.01f)));
    EXPECT_EQ(p.hue, 0.5f);
    EXPECT_EQ(p.saturation, 0.25f);
    TrailPoint fixed{1.25f, -2.0f, 3.0f, 0.5f, 0.25f};
    // The fixed settings give factor 1 and step 0, so ageing must return every coordinate
    // unchanged.
    agePoint(fixed, deriveSceneValues(kFixedSceneSettings));
    expectPoint(fixed, 1.25f, -2.0f, 3.0f, 0.5f, 0.25f);
}

TEST(FieldStepWithTrails, StepsAndDrawsEveryTrailInIndexOrder) {
    FlowField field = fieldFrom(3);
    SceneRandom random;
    random.seed(3);
    std::vector<const Trail*> drawn;
    stepField(field, 80, random, [&](Trail& trail) {
        // Drawn right after its own step, before the next trail's.
        EXPECT_EQ(trail.head, 1);
        if (&trail != &field.trails.back()) {
            // Trails lie next to each other in a vector, so the next address is the next trail;
            // the last one has none. Its head must still be 0, which would fail if all trails were
            // stepped before any was drawn.
            EXPECT_EQ((&trail + 1)->head, 0);
        }
        drawn.push_back(&trail);
    });
    ASSERT_EQ(drawn.size(), 5u);
    for (std::size_t k = 0; k < 5; ++k) {
        // Comparing addresses shows that the callback gets the field's own trails and not copies.
        // The pointers stay valid because the vector is not resized.
        EXPECT_EQ(drawn[k], &field.trails[k]);
    }
}

}  // namespace
}  // namespace halvora
