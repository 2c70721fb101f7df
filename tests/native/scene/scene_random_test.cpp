/*
 * Checks the scene's random generator: its raw draws, its 32-bit state, the discarding seed and
 * the scaling to floats. Expected values are literals or are recomputed beside the call, so a
 * change in the recurrence, the number of discarded draws or the rounding of a scale fails here.
 */
#include "scene/scene_random.h"

#include <gtest/gtest.h>

#include <vector>

namespace halvora {
namespace {

// Takes the generator by value, so the caller's own state does not advance.
std::vector<int32_t> drawsFrom(SceneRandom random, int count) {
    std::vector<int32_t> draws;
    for (int i = 0; i < count; ++i) {
        draws.push_back(random.draw());
    }
    return draws;
}

TEST(SceneRandom, FollowsTheLinearCongruentialSequence) {
    SceneRandom random;
    random.seed(1);
    EXPECT_EQ(drawsFrom(random, 5), (std::vector<int32_t>{41, 18467, 6334, 26500, 19169}));
    random.seed(0);
    EXPECT_EQ(random.draw(), 38);
    // One step from state 0 leaves just the increment. The draw comes from the upper bits: 2531011
    // / 65536 is 38.6, giving 38.
    EXPECT_EQ(random.state(), 2531011u);
}

TEST(SceneRandom, StateWrapsModulo32Bits) {
    SceneRandom random;
    random.seed(0xFFFFFFFFu);
    random.draw();
    // Unsigned arithmetic wraps, so this is 2531011 - 214013 = 2316998.
    EXPECT_EQ(random.state(), 0xFFFFFFFFu * 214013u + 2531011u);
}

TEST(SceneRandom, SeedingDiscardsTwentyDraws) {
    SceneRandom plain;
    plain.seed(7);
    const std::vector<int32_t> first = drawsFrom(plain, 25);
    SceneRandom seeded;
    seedAndDiscard(seeded, 7);
    EXPECT_EQ(drawsFrom(seeded, 5), std::vector<int32_t>(first.begin() + 20, first.end()));
}

TEST(SceneRandom, ScalesAreTheFloatsNearestTheirFractions) {
    EXPECT_EQ(static_cast<double>(kSignedDrawScale), 6.103701889514923e-05);
    EXPECT_EQ(kSignedDrawScale, static_cast<float>(2.0 / 32767.0));
    EXPECT_EQ(static_cast<double>(kUnitDrawScale), 3.0518509447574615e-05);
    EXPECT_EQ(kUnitDrawScale, static_cast<float>(1.0 / 32767.0));
}

TEST(SceneRandom, SignedDrawSpansMinusOneToOne) {
    SceneRandom random;
    random.seed(12345);
    float lowest = 1.0f;
    float highest = -1.0f;
    for (int i = 0; i < 200000; ++i) {
        const float v = random.signedDraw();
        lowest = std::min(lowest, v);
        highest = std::max(highest, v);
    }
    EXPECT_EQ(lowest, -1.0f);  // draw 0
    EXPECT_GE(highest, 0.9999f);
    EXPECT_LE(highest, 1.0f);
}

}  // namespace
}  // namespace halvora
