/*
 * Checks the arithmetic that lays out the button's skin: the eight border pieces, the caption's
 * top and the gradient. A size in twips and a ring extent go through UpdateSkinGeometry into a
 * SkinGeometry, and BorderPieces turns that into destination and source rectangles. The geometry
 * is updated in place and keeps old values when new ones do not fit, so most tests start from a
 * fresh one through GeometryOf, and the overflow test reuses one on purpose.
 */
#include "button/skin_layout.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <array>
#include <string>
#include <utility>

namespace halvora::button {
namespace {

using ::testing::ElementsAre;

// At 96 dots per inch, 15 twips a pixel.
const RingExtent kRingAt96 = RingOnSurface({15.0, 15.0});

// Starts from a new SkinGeometry, so nothing is left over from an earlier size. A test of values
// kept between repaints has to call UpdateSkinGeometry on its own object instead.
SkinGeometry GeometryOf(double width, double height, RingExtent ring = kRingAt96) {
    SkinGeometry geometry;
    UpdateSkinGeometry(geometry, width, height, ring);
    return geometry;
}

// Where the pieces are cut from the picture, at its own 15 twips a pixel, whatever the surface.
const TwipsRect kPictureSources[8] = {
    {0, 0, 60, 60},     {60, 1, 840, 60},   {900, 1, 60, 60}, {900, 60, 60, 255},
    {900, 315, 60, 60}, {60, 315, 840, 60}, {0, 315, 60, 60}, {1, 60, 60, 255},
};

// The pieces run clockwise from the upper left corner: corners at even indexes, strips at odd
// ones. Failure messages count from 1, so "piece 1" is index 0.
void ExpectPieces(const std::array<BorderPiece, 8>& pieces, const TwipsRect (&destinations)[8]) {
    for (int i = 0; i < 8; ++i) {
        EXPECT_EQ(pieces[static_cast<std::size_t>(i)].destination, destinations[i]) << "piece " << i + 1;
        EXPECT_EQ(pieces[static_cast<std::size_t>(i)].source, kPictureSources[i]) << "piece " << i + 1;
    }
}

TEST(BorderPieces, FollowTheTableOnTheSettingsButton) {
    // Cmd_Set: 1095 x 375 twips.
    const auto pieces = BorderPieces(GeometryOf(1095, 375));
    // With a ring of 60, the right edge starts at 1095 - 60 = 1035 and the bottom at 375 - 60 =
    // 315; the strips are 1095 - 120 = 975 wide and 375 - 120 = 255 high. The offsets of 1 instead
    // of 0 are part of the expected table.
    const TwipsRect destinations[8] = {
        {1, 1, 60, 60},      {60, 1, 975, 60},   {1035, 1, 60, 60}, {1035, 60, 60, 255},
        {1035, 315, 60, 60}, {60, 315, 975, 60}, {1, 315, 60, 60},  {1, 60, 60, 255},
    };
    ExpectPieces(pieces, destinations);
}

// On a screen of another DPI the control's twips are fewer or more a pixel; the ring stays the
// picture's 4 pixels, corners one to one, and is still cut from the picture's 4-pixel ring.
TEST(BorderPieces, KeepTheRingAtItsFourPicturePixelsAtEveryDpi) {
    EXPECT_EQ(kRingAt96, (RingExtent{60, 60}));
    EXPECT_EQ(RingOnSurface({10.0, 10.0}), (RingExtent{40, 40}));  // 144 dots per inch
    for (const int dotsPerInch : {96, 120, 144, 168, 192}) {
        const double scale = runtime::TwipsPerPixelFor(dotsPerInch);
        for (const auto& [w, h] : {std::pair{110, 38}, std::pair{44, 32}}) {  // pixels
            SCOPED_TRACE(std::to_string(dotsPerInch) + " dpi, " + std::to_string(w) + " x " + std::to_string(h));
            const auto pieces = BorderPieces(GeometryOf(w * scale, h * scale, RingOnSurface({scale, scale})));
            const auto pixels = [&](const TwipsRect& r) {
                return std::array{runtime::TwipsToWholePixels(r.x, scale), runtime::TwipsToWholePixels(r.y, scale),
                                  runtime::TwipsToWholePixels(r.width, scale),
                                  runtime::TwipsToWholePixels(r.height, scale)};
            };
            // The offsets of one twip do not show in whole pixels: even at 192 dpi, with 7.5 twips
            // a pixel, 1 twip is about 0.13 of a pixel and must come out as 0.
            const std::array<int, 4> expected[8] = {
                {0, 0, 4, 4},         {4, 0, w - 8, 4},     {w - 4, 0, 4, 4}, {w - 4, 4, 4, h - 8},
                {w - 4, h - 4, 4, 4}, {4, h - 4, w - 8, 4}, {0, h - 4, 4, 4}, {0, 4, 4, h - 8},
            };
            for (std::size_t i = 0; i < 8; ++i) {
                EXPECT_EQ(pixels(pieces[i].destination), expected[i]) << "piece " << i + 1;
                EXPECT_EQ(pieces[i].source, kPictureSources[i]) << "piece " << i + 1;
            }
        }
    }
}

TEST(BorderPieces, CornersKeepTheirSizeWhileStripsFollowTheControl) {
    for (const auto& [width, height] : {std::pair{435.0, 315.0}, std::pair{1875.0, 375.0}, std::pair{960.0, 900.0}}) {
        const auto pieces = BorderPieces(GeometryOf(width, height));
        // Even indexes are the corners; the odd ones checked below are the strips, which lose a
        // ring at both ends: a width of 435 leaves 435 - 120 = 315.
        for (std::size_t corner : {0u, 2u, 4u, 6u}) {
            EXPECT_EQ(pieces[corner].destination.width, 60);
            EXPECT_EQ(pieces[corner].destination.height, 60);
        }
        EXPECT_EQ(pieces[1].destination.width, width - 120);
        EXPECT_EQ(pieces[5].destination.width, width - 120);
        EXPECT_EQ(pieces[3].destination.height, height - 120);
        EXPECT_EQ(pieces[7].destination.height, height - 120);
        EXPECT_EQ(pieces[1].destination.height, 60);
        EXPECT_EQ(pieces[3].destination.width, 60);
    }
}

// Halves go to the even neighbour, so they may move either way: 1000.5 - 60 = 940.5 goes down to
// 940, while 377.5 - 60 = 317.5 goes up to 318.
TEST(SkinGeometry, ValuesTakeTheNearestWholeTwip) {
    const SkinGeometry geometry = GeometryOf(1000.5, 377.5);
    EXPECT_EQ(geometry.right, 940);        // 940.5 to the even neighbour
    EXPECT_EQ(geometry.stripWidth, 880);   // 880.5
    EXPECT_EQ(geometry.bottom, 318);       // 317.5
    EXPECT_EQ(geometry.stripHeight, 258);  // 257.5
}

// Every value is judged by itself against 32767, so one geometry can mix two repaints. At 32850
// the right edge would be 32790 and stays at 32740, but the strip width of 32730 still fits and is
// taken. At 40000 none of the four fits, and the bottom and strip height of the first call remain.
TEST(SkinGeometry, AValueOutsideSixteenBitsKeepsThePreviousRepaintsValue) {
    SkinGeometry geometry = GeometryOf(1095, 375);
    UpdateSkinGeometry(geometry, 32800, 375, kRingAt96);
    EXPECT_EQ(geometry.right, 32740);
    EXPECT_EQ(geometry.stripWidth, 32680);
    UpdateSkinGeometry(geometry, 32850, 375, kRingAt96);
    EXPECT_EQ(geometry.right, 32740);  // 32790 does not fit
    EXPECT_EQ(geometry.stripWidth, 32730);
    UpdateSkinGeometry(geometry, 40000, 40000, kRingAt96);
    EXPECT_EQ(geometry.right, 32740);
    EXPECT_EQ(geometry.stripWidth, 32730);
    EXPECT_EQ(geometry.bottom, 315);
    EXPECT_EQ(geometry.stripHeight, 255);
}

// The results are half the height less 107.5: 375 gives 187.5 - 107.5 = 80. Unlike the geometry
// values, they are not rounded.
TEST(CaptionTop, CentresTheLabelWithTwentyTwipsTakenOff) {
    EXPECT_EQ(CaptionTop(375), 80);
    EXPECT_EQ(CaptionTop(315), 50);
    EXPECT_EQ(CaptionTop(420), 102.5);  // fractions are kept
}

TEST(GradientColours, AreReadAsRedGreenBlue) {
    // Each colour byte lands in the high half of a 16-bit channel, so C6 becomes 0xC600.
    EXPECT_THAT(*ChannelsOfColourText(kDarkColourText), ElementsAre(0xC600, 0xC500, 0xD700));
    EXPECT_THAT(*ChannelsOfColourText(kLightColourText), ElementsAre(0xFF00, 0xFF00, 0xFF00));
    // Fewer than six digits: the missing ones read as 00.
    EXPECT_THAT(*ChannelsOfColourText("&H00FF00"), ElementsAre(0xFF00, 0x0000, 0x0000));
    // Text that is no colour gives an empty result, not black, so a caller must check before
    // dereferencing.
    EXPECT_EQ(ChannelsOfColourText("white"), std::nullopt);
}

// The far vertex lies at width - 1 and height - 1, here 72 and 24. Hovering swaps the two colours
// and leaves the positions alone. The upperLeft and lowerRight values are indexes into the
// vertices, so 1 and 0 name them in reverse.
TEST(GradientPlan, PutsTheFirstColourAtTheOriginAndNamesTheSecondVertexFirst) {
    const GradientPlan plain = PlanGradient(false, 73, 25);
    EXPECT_EQ(plain.vertices[0], (GradientVertex{0, 0, 0xFF00, 0xFF00, 0xFF00, 0}));
    EXPECT_EQ(plain.vertices[1], (GradientVertex{72, 24, 0xC600, 0xC500, 0xD700, 0}));
    EXPECT_EQ(plain.upperLeft, 1u);
    EXPECT_EQ(plain.lowerRight, 0u);

    const GradientPlan hover = PlanGradient(true, 73, 25);
    EXPECT_EQ(hover.vertices[0], (GradientVertex{0, 0, 0xC600, 0xC500, 0xD700, 0}));
    EXPECT_EQ(hover.vertices[1], (GradientVertex{72, 24, 0xFF00, 0xFF00, 0xFF00, 0}));
}

}  // namespace
}  // namespace halvora::button
