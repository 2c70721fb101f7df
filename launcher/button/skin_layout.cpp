#include "button/skin_layout.h"

#include <cinttypes>
#include <cstdio>
#include <string>

#include "runtime/number_text.h"

namespace halvora::button {
namespace {

constexpr double kCorner = 60.0;  // the ring's width in twips, 4 pixels

void StoreIfFits(std::int16_t& target, double value) {
    if (const auto whole = runtime::ToInt16(value)) target = *whole;
}

// Hexadecimal digits of a 32-bit value, upper case, without leading zeros; a negative value
// gives its eight two's-complement digits.
std::string HexDigits(std::int32_t value) {
    char buffer[12];
    std::snprintf(buffer, sizeof buffer, "%" PRIX32, static_cast<std::uint32_t>(value));
    return buffer;
}

std::optional<std::uint16_t> ChannelOfDigits(const std::string& digits) {
    const auto value = runtime::ParseNumber("&H" + digits + "00");
    if (!value) return std::nullopt;
    const auto whole = runtime::ToInt16(*value);
    if (!whole) return std::nullopt;
    return static_cast<std::uint16_t>(*whole);
}

std::string Mid(const std::string& text, std::size_t start, std::size_t count) {
    return start < text.size() ? text.substr(start, count) : std::string();
}

void Colour(GradientVertex& vertex, std::string_view text) {
    if (const auto channels = ChannelsOfColourText(text)) {
        vertex.red = (*channels)[0];
        vertex.green = (*channels)[1];
        vertex.blue = (*channels)[2];
    }
}

}  // namespace

void UpdateSkinGeometry(SkinGeometry& geometry, double widthTwips, double heightTwips) {
    StoreIfFits(geometry.right, widthTwips - kCorner);
    StoreIfFits(geometry.bottom, heightTwips - kCorner);
    StoreIfFits(geometry.stripWidth, widthTwips - 2 * kCorner);
    StoreIfFits(geometry.stripHeight, heightTwips - 2 * kCorner);
}

std::array<BorderPiece, 8> BorderPieces(const SkinGeometry& g) {
    const double right = g.right, bottom = g.bottom;
    const double stripWidth = g.stripWidth, stripHeight = g.stripHeight;
    // The offsets of 1 twip are below a pixel and land on pixel 0.
    return {{
        {{1, 1, kCorner, kCorner}, {0, 0, 60, 60}},
        {{60, 1, stripWidth, kCorner}, {60, 1, 840, 60}},
        {{right, 1, kCorner, kCorner}, {900, 1, 60, 60}},
        {{right, 60, kCorner, stripHeight}, {900, 60, 60, 255}},
        {{right, bottom, kCorner, kCorner}, {900, 315, 60, 60}},
        {{60, bottom, stripWidth, kCorner}, {60, 315, 840, 60}},
        {{1, bottom, kCorner, kCorner}, {0, 315, 60, 60}},
        {{1, 60, kCorner, stripHeight}, {1, 60, 60, 255}},
    }};
}

double CaptionTop(double heightTwips) { return (heightTwips - kCaptionLabelHeight - 20.0) / 2.0; }

std::optional<std::array<std::uint16_t, 3>> ChannelsOfColourText(std::string_view text) {
    const auto value = runtime::ParseNumber(text);
    if (!value) return std::nullopt;
    const auto whole = runtime::ToInt32(*value);
    if (!whole) return std::nullopt;
    const std::string digits = HexDigits(*whole);
    std::array<std::uint16_t, 3> channels{};
    for (std::size_t i = 0; i < channels.size(); ++i) {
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
    if (const auto x = runtime::ToInt32(widthPixels - 1)) second.x = *x;
    if (const auto y = runtime::ToInt32(heightPixels - 1)) second.y = *y;
    return plan;
}

}  // namespace halvora::button
