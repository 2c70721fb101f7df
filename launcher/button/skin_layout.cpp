/*
 * Turns a control's size in twips into the rectangles and gradient values that the painting code
 * draws. The caller owns the SkinGeometry; UpdateSkinGeometry fills it first, and BorderPieces
 * then reads only those stored values. The gradient goes from a colour text through a number and
 * its hexadecimal digits to 16-bit channels. A conversion that fails leaves the earlier or default
 * value in place.
 */
#include "button/skin_layout.h"

#include <cinttypes>
#include <cstdio>
#include <string>

#include "runtime/number_text.h"

namespace halvora::button {
namespace {

// The source rectangles in BorderPieces give the same ring as 60 twips, 4 times 15, so the two
// have to change together.
constexpr int kRingPixels = 4;

// Each value is decided alone, so one repaint can mix new and old ones: at 32850 twips wide with a
// ring of 60, W - R is 32790 and is refused, while W - 2R is 32730 and is stored.
void StoreIfFits(std::int16_t& target, double value) {
    if (const auto whole = runtime::ToInt16(value)) target = *whole;
}

// Hexadecimal digits of a 32-bit value, upper case, without leading zeros; a negative value
// gives its eight two's-complement digits.
std::string HexDigits(std::int32_t value) {
    // Eight digits and the NUL are the longest result, so the text is never cut.
    char buffer[12];
    std::snprintf(buffer, sizeof buffer, "%" PRIX32, static_cast<std::uint32_t>(value));
    return buffer;
}

// Only values within signed 16 bits pass, so a channel with its top bit set must arrive negative:
// C600 comes as -14848, and the cast turns it back into 50688. Empty digits make "&H00", which is
// channel 0.
std::optional<std::uint16_t> ChannelOfDigits(const std::string& digits) {
    const auto value = runtime::ParseNumber("&H" + digits + "00");
    if (!value) return std::nullopt;
    const auto whole = runtime::ToInt16(*value);
    if (!whole) return std::nullopt;
    return static_cast<std::uint16_t>(*whole);
}

// substr throws when the start lies beyond the end, which happens here for values of few digits;
// those get an empty text instead.
std::string Mid(const std::string& text, std::size_t start, std::size_t count) {
    return start < text.size() ? text.substr(start, count) : std::string();
}

// Sets all three channels or none: a text that cannot be read leaves the vertex's colour as it
// was.
void Colour(GradientVertex& vertex, std::string_view text) {
    if (const auto channels = ChannelsOfColourText(text)) {
        vertex.red = (*channels)[0];
        vertex.green = (*channels)[1];
        vertex.blue = (*channels)[2];
    }
}

}  // namespace

RingExtent RingOnSurface(runtime::TwipsPerPixel surfaceScale) {
    return {runtime::PixelsToTwips(kRingPixels, surfaceScale.x), runtime::PixelsToTwips(kRingPixels, surfaceScale.y)};
}

// With a ring of 60, a control of 1500 x 375 twips gives right 1440, bottom 315, stripWidth 1380
// and stripHeight 255. The ring itself is replaced even when one of the four values is refused.
void UpdateSkinGeometry(SkinGeometry& geometry, double widthTwips, double heightTwips, RingExtent ring) {
    geometry.ring = ring;
    StoreIfFits(geometry.right, widthTwips - ring.width);
    StoreIfFits(geometry.bottom, heightTwips - ring.height);
    StoreIfFits(geometry.stripWidth, widthTwips - 2 * ring.width);
    StoreIfFits(geometry.stripHeight, heightTwips - 2 * ring.height);
}

// The source numbers follow from the 960 x 375 picture and its ring of 60: 900 and 315 are where
// the far corners begin, 840 and 255 the lengths between corners. The picture's middle is in no
// piece, so whatever is already on the surface stays visible there.
std::array<BorderPiece, 8> BorderPieces(const SkinGeometry& g) {
    const double right = g.right, bottom = g.bottom;
    const double stripWidth = g.stripWidth, stripHeight = g.stripHeight;
    const double ringWidth = g.ring.width, ringHeight = g.ring.height;
    // The offsets of 1 twip are below a pixel and land on pixel 0.
    return {{
        {{1, 1, ringWidth, ringHeight}, {0, 0, 60, 60}},
        {{ringWidth, 1, stripWidth, ringHeight}, {60, 1, 840, 60}},
        {{right, 1, ringWidth, ringHeight}, {900, 1, 60, 60}},
        {{right, ringHeight, ringWidth, stripHeight}, {900, 60, 60, 255}},
        {{right, bottom, ringWidth, ringHeight}, {900, 315, 60, 60}},
        {{ringWidth, bottom, stripWidth, ringHeight}, {60, 315, 840, 60}},
        {{1, bottom, ringWidth, ringHeight}, {0, 315, 60, 60}},
        {{1, ringHeight, ringWidth, stripHeight}, {1, 60, 60, 255}},
    }};
}

// A height of 375 gives (375 - 195 - 20) / 2 = 80; below 215 the top is negative.
double CaptionTop(double heightTwips) { return (heightTwips - kCaptionLabelHeight - 20.0) / 2.0; }

std::optional<std::array<std::uint16_t, 3>> ChannelsOfColourText(std::string_view text) {
    const auto value = runtime::ParseNumber(text);
    if (!value) return std::nullopt;
    const auto whole = runtime::ToInt32(*value);
    if (!whole) return std::nullopt;
    const std::string digits = HexDigits(*whole);
    std::array<std::uint16_t, 3> channels{};
    for (std::size_t i = 0; i < channels.size(); ++i) {
        // The digits have no leading zeros, so pairs count from the first digit present: a value
        // of FF gives red FF00, then two empty pairs and so green and blue 0.
        const auto channel = ChannelOfDigits(Mid(digits, 2 * i, 2));
        if (!channel) return std::nullopt;
        channels[i] = *channel;
    }
    return channels;
}

GradientPlan PlanGradient(bool hoverShade, double widthPixels, double heightPixels) {
    GradientPlan plan;
    GradientVertex& first = plan.vertices[0];
    GradientVertex& second = plan.vertices[1];
    Colour(first, hoverShade ? kDarkColourText : kLightColourText);
    Colour(second, hoverShade ? kLightColourText : kDarkColourText);
    // The far corner is the last pixel, not the size: 100 x 25 pixels give (99, 24). A coordinate
    // that does not fit 32 bits stays 0.
    if (const auto x = runtime::ToInt32(widthPixels - 1)) second.x = *x;
    if (const auto y = runtime::ToInt32(heightPixels - 1)) second.y = *y;
    return plan;
}

}  // namespace halvora::button
