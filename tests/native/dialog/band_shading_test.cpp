/*
 * Checks how a row of the dialog's background gets its colour: BandLevel turns row and height into
 * a brightness along a sine, and the two colour functions tint that level. LastBandRow turns a
 * fractional height into a whole row.
 */
#include "dialog/band_shading.h"

#include <gtest/gtest.h>

namespace halvora::dialog {
namespace {

TEST(BandLevel, FollowsTheSineFromDarkEdgesToTheBrightMiddle) {
    // A height of 160 rows: c = 50.92.
    struct Case {
        int row;
        std::int16_t level;
    } const cases[] = {{0, 0}, {40, 156}, {80, 220}, {120, 156}, {160, 0}};
    // Row 40: 40 / 50.92 is 0.786, its sine 0.707, and 220 times that is 155.58, so 156.
    for (const Case& c : cases)
        EXPECT_EQ(BandLevel(c.row, 160), c.level) << c.row;
}

TEST(BandLevel, RoundsToTheNearestWholeNumberRatherThanCutting) {
    // 155.58 and 155.52 both round up; 4.32 and 0.09 down.
    EXPECT_EQ(BandLevel(40, 160), 156);
    EXPECT_EQ(BandLevel(120, 160), 156);
    EXPECT_EQ(BandLevel(1, 160), 4);
    EXPECT_EQ(BandLevel(160, 160), 0);
}

// An empty result, since 0 is a real level at the edges.
TEST(BandLevel, HasNoValueForAnEmptyArea) { EXPECT_FALSE(BandLevel(0, 0).has_value()); }

TEST(LastBandRow, IsTheHeightRoundedHalfToEven) {
    EXPECT_EQ(LastBandRow(165), 165);
    EXPECT_EQ(LastBandRow(160.5), 160);
    EXPECT_EQ(LastBandRow(161.5), 162);
}

// The tint adds 30, so the brightest level of 220 reaches 250 and stays within a byte.
TEST(BandColour, TintsTheFormBlueAndThePictureBoxGrey) {
    EXPECT_EQ(FormBandColour(0), (BandColour{0, 0, 30}));
    EXPECT_EQ(FormBandColour(220), (BandColour{220, 220, 250}));
    EXPECT_EQ(PictureBandColour(0), (BandColour{30, 30, 30}));
    EXPECT_EQ(PictureBandColour(220), (BandColour{250, 250, 250}));
}

}  // namespace
}  // namespace halvora::dialog
