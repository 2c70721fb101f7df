/*
 * Checks the conversion of hue, saturation and value to red, green and blue, partly within a small
 * tolerance and partly to the last bit. The exact results matter because the conversion mixes
 * single floats with double bounds and factors, which leaves tiny errors that are part of the
 * expected output. The edge tests show where these come from: the constants at the sector limits
 * and the missing clamp.
 */
#include "scene/colour.h"

#include <gtest/gtest.h>

#include "support/case_name.h"

namespace halvora {
namespace {

struct ColourCase {
    float h, s, v;
    Rgb expected;
};

class HueToRgb : public ::testing::TestWithParam<ColourCase> {};

// All three inputs go into the name, since GoogleTest wants unique names and hue 0.75 occurs twice
// in the Sectors suite.
std::string ColourCaseName(const ColourCase& c) { return test::CaseName("Hue", c.h, "Saturation", c.s, "Value", c.v); }

TEST_P(HueToRgb, GivesTheWorkedColour) {
    const ColourCase& c = GetParam();
    const Rgb rgb = hueToRgb(c.h, c.s, c.v);
    for (std::size_t i = 0; i < 3; ++i) {
        // The tolerance is tight enough to tell -0.0000019 from -0.000002. From 0.25 upwards
        // neighbouring floats lie about 3e-8 or more apart, so there only the exact float passes.
        EXPECT_NEAR(rgb[i], c.expected[i], 2e-8) << "channel " << i;
    }
}

// The worked values, to the decimals given.
INSTANTIATE_TEST_SUITE_P(WorkedValues, HueToRgb,
                         ::testing::Values(ColourCase{0.0f, 0.0f, 1.0f, {1.0f, 1.0f, 1.0f}},
                                           ColourCase{0.5f, 1.0f, 1.0f, {0.0f, 1.0f, 1.0f}},
                                           ColourCase{0.25f, 1.0f, 0.5f, {0.250001f, 0.5f, 0.0f}},
                                           ColourCase{1.0f, 1.0f, 1.0f, {1.0f, 0.0f, -0.0000019f}}),
                         test::NamedBy(ColourCaseName));

// Every sector, and saturation with brightness, to the last bit.
class HueToRgbExact : public ::testing::TestWithParam<ColourCase> {};

TEST_P(HueToRgbExact, MatchesEverySingleBit) {
    const ColourCase& c = GetParam();
    // Compares the whole triple with ==, without tolerance; the nine digits in the table are
    // enough to name one float exactly.
    EXPECT_EQ(hueToRgb(c.h, c.s, c.v), c.expected);
}

INSTANTIATE_TEST_SUITE_P(Sectors, HueToRgbExact,
                         ::testing::Values(ColourCase{0.1f, 1.0f, 1.0f, {1.0f, 0.600000024f, 0.0f}},
                                           ColourCase{0.25f, 1.0f, 0.5f, {0.250001013f, 0.5f, 0.0f}},
                                           ColourCase{0.4f, 1.0f, 1.0f, {0.0f, 1.0f, 0.400002122f}},
                                           ColourCase{0.6f, 1.0f, 1.0f, {0.0f, 0.399999857f, 1.0f}},
                                           ColourCase{0.75f, 1.0f, 1.0f, {0.499998093f, 0.0f, 1.0f}},
                                           ColourCase{0.9f, 1.0f, 1.0f, {1.0f, 0.0f, 0.599998236f}},
                                           ColourCase{1.0f, 1.0f, 1.0f, {1.0f, 0.0f, -1.90734863e-06f}},
                                           ColourCase{0.75f, 0.5f, 0.5f, {0.374999523f, 0.25f, 0.5f}}),
                         test::NamedBy(ColourCaseName));

TEST(HueToRgbEdges, SubtractsSingleFloatsNotDecimals) {
    // 1 - (1 - 0.833333) * 6 would be -0.000002; the float 0.833333 gives -0.0000019.
    EXPECT_FLOAT_EQ(hueToRgb(1.0f, 1.0f, 1.0f)[2],
                    static_cast<float>(1.0 - (1.0 - static_cast<double>(0.833333f)) * 6.0));
    // The limit is -0.00000195, between the two candidates, so a calculation with the decimal
    // constant would fail here.
    EXPECT_GT(hueToRgb(1.0f, 1.0f, 1.0f)[2], -0.000002f + 5e-8f);
}

TEST(HueToRgbEdges, ComparesSectorBoundsAsDecimals) {
    // The float nearest 0.166667 lies just below the decimal bound: still the first
    // sector, where green is 6h, a hair above 1.
    ASSERT_LT(static_cast<double>(0.166667f), 0.166667);
    const Rgb rgb = hueToRgb(0.166667f, 1.0f, 1.0f);
    EXPECT_EQ(rgb[0], 1.0f);
    // The product is formed in double and narrowed once at the end, as the expected value spells
    // out.
    EXPECT_EQ(rgb[1], static_cast<float>(static_cast<double>(0.166667f) * 6.0));
    EXPECT_GT(rgb[1], 1.0f);
    EXPECT_EQ(rgb[2], 0.0f);
    // The float nearest 0.833333 lies above its bound: the last sector.
    ASSERT_GT(static_cast<double>(0.833333f), 0.833333);
    EXPECT_EQ(hueToRgb(0.833333f, 1.0f, 1.0f)[0], 1.0f);
    // Blue starts its fall from exactly 1 because the hue equals the float constant that is
    // subtracted.
    EXPECT_EQ(hueToRgb(0.833333f, 1.0f, 1.0f)[2], 1.0f);
}

TEST(HueToRgbEdges, DoesNotClamp) {
    EXPECT_LT(hueToRgb(1.0f, 1.0f, 1.0f)[2], 0.0f);
    // With half saturation the lowest channel should bottom out at 0.5; the same small overshoot,
    // halved, takes it just below.
    EXPECT_LT(hueToRgb(1.0f, 0.5f, 1.0f)[2], 0.5f);
}

}  // namespace
}  // namespace halvora
