/*
 * Checks conversions between pixels and twips, of which an inch has 1440, so that 96 dots per inch
 * give 1440 / 96 = 15 twips per pixel.
 */
#include "runtime/twips.h"

#include <gtest/gtest.h>

namespace halvora::runtime {
namespace {

TEST(Twips, FactorsFollowTheScreensDotsPerInch) {
    EXPECT_EQ(TwipsPerPixelFor(96), 15.0);
    EXPECT_EQ(TwipsPerPixelFor(120), 12.0);
    EXPECT_EQ(TwipsPerPixelFor(144), 10.0);
    // Zero dots per inch gives the factor for 96 instead of a division by zero.
    EXPECT_EQ(TwipsPerPixelFor(0), 15.0);
    const TwipsPerPixel both = TwipsPerPixelFor(96, 120);
    EXPECT_EQ(both.x, 15.0);
    EXPECT_EQ(both.y, 12.0);
}

TEST(Twips, ConvertBothWaysAndRoundPixelsHalfToEven) {
    EXPECT_EQ(PixelsToTwips(152, 15.0), 2280.0);
    EXPECT_EQ(TwipsToPixels(2280, 15.0), 152.0);
    EXPECT_EQ(TwipsToWholePixels(7185, 15.0), 479);  // 479.0
    EXPECT_EQ(TwipsToWholePixels(7.5, 15.0), 0);     // 0.5 goes to even
    EXPECT_EQ(TwipsToWholePixels(22.5, 15.0), 2);    // 1.5 goes to even
    EXPECT_EQ(TwipsToWholePixels(1, 15.0), 0);
    // A factor of zero yields 0, not infinity.
    EXPECT_EQ(TwipsToPixels(100, 0.0), 0.0);
}

}  // namespace
}  // namespace halvora::runtime
