#pragma once

#include <array>
#include <cstddef>
#include <cstdint>

namespace halvora {

inline constexpr int kGlowImageSize = 64;

// Luminance texels of the glow sprite, row by row.
using GlowImage = std::array<uint8_t, kGlowImageSize * kGlowImageSize>;

GlowImage makeGlowImage();

inline uint8_t glowTexel(const GlowImage& image, int row, int column) {
    return image[static_cast<std::size_t>(row * kGlowImageSize + column)];
}

}  // namespace halvora
