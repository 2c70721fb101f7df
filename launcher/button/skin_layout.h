#pragma once
// Where PaintSkin puts things, worked out without a window: the eight border pieces cut from
// a skin picture, the caption label's top, and the two vertices of the gradient.
#include <array>
#include <cstdint>
#include <optional>
#include <string_view>

#include "runtime/twips.h"

namespace halvora::button {

// Skin pictures are 64 x 25 pixels: 960 x 375 twips at 15 twips per pixel.
inline constexpr int kSkinWidthPixels = 64;
inline constexpr int kSkinHeightPixels = 25;
inline constexpr double kSkinTwipsPerPixel = 15.0;
inline constexpr double kCaptionLabelHeight = 195.0;  // twips, as designed

struct TwipsRect {
    double x = 0, y = 0, width = 0, height = 0;
    friend bool operator==(const TwipsRect&, const TwipsRect&) = default;
};

struct BorderPiece {
    TwipsRect destination;  // on the surface
    TwipsRect source;       // in the skin picture
};

// The natural extent of the ring on the surface: the picture's 4 pixels shown one to one, in the
// surface's twips. 60 x 60 at 15 twips a pixel (96 dots per inch), 40 x 40 at 10 (144).
struct RingExtent {
    double width = 60.0, height = 60.0;
    friend bool operator==(const RingExtent&, const RingExtent&) = default;
};
RingExtent RingOnSurface(runtime::TwipsPerPixel surfaceScale);

// The control's geometry values, 16-bit twips each (R the ring's extent, 60 at 96 dots per
// inch). A value that does not fit keeps what the previous repaint left in it.
struct SkinGeometry {
    std::int16_t right = 0;        // W - R
    std::int16_t bottom = 0;       // H - R
    std::int16_t stripWidth = 0;   // W - 2R
    std::int16_t stripHeight = 0;  // H - 2R
    RingExtent ring;
};

void UpdateSkinGeometry(SkinGeometry& geometry, double widthTwips, double heightTwips, RingExtent ring);

// Corners and strips in copying order: top-left, top, top-right, right, bottom-right, bottom,
// bottom-left, left, cut from the picture at its own 15 twips a pixel. A corner keeps its
// natural extent; a strip stretches along its length only.
std::array<BorderPiece, 8> BorderPieces(const SkinGeometry& geometry);

// The caption label's top on a control `heightTwips` high: centred, with 20 twips taken off.
double CaptionTop(double heightTwips);

// A gradient vertex as the platform's record holds it: a channel byte b is b * 256.
struct GradientVertex {
    std::int32_t x = 0, y = 0;
    std::uint16_t red = 0, green = 0, blue = 0, alpha = 0;
    friend bool operator==(const GradientVertex&, const GradientVertex&) = default;
};

struct GradientPlan {
    std::array<GradientVertex, 2> vertices;
    // The rectangle names the second vertex, at the bottom right, as its upper left.
    std::uint32_t upperLeft = 1;
    std::uint32_t lowerRight = 0;
};

inline constexpr std::string_view kLightColourText = "&HFFFFFF";
inline constexpr std::string_view kDarkColourText = "&HC6C5D7";

// A colour text read as red, green, blue: its value written as hexadecimal digits, digits
// 1-2 red, 3-4 green, 5-6 blue, each followed by "00" ("&HC6C5D7" gives C600, C500, D700).
// Empty when the text is no number.
std::optional<std::array<std::uint16_t, 3>> ChannelsOfColourText(std::string_view text);

// First vertex at (0, 0), light (dark when `hoverShade`); second at the far corner of a
// surface of the given size in pixels, in the other colour.
GradientPlan PlanGradient(bool hoverShade, double widthPixels, double heightPixels);

}  // namespace halvora::button
