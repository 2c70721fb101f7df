/*
 * Computes a round spot of light, full at the centre texel and black from 32 texels outwards.
 */
#include "glow_image.h"

#include <cmath>

namespace halvora {

GlowImage makeGlowImage() {
    GlowImage image{};
    constexpr int kCentre = kGlowImageSize / 2;
    for (int row = 0; row < kGlowImageSize; ++row) {
        for (int column = 0; column < kGlowImageSize; ++column) {
            // 0.03125 is 1/32, which makes half the image's width a distance of 1.
            const double a = (row - kCentre) * 0.03125;
            const double b = (column - kCentre) * 0.03125;
            double c = 1.0 - std::sqrt(a * a + b * b);
            if (c > 1.0) {
                c = 1.0;
            }
            if (c < 0.0) {
                c = 0.0;
            }
            // Squaring softens the edge: 16 texels out, c is 0.5 and the texel 63.
            image[static_cast<std::size_t>(row * kGlowImageSize + column)] =
                static_cast<uint8_t>(static_cast<int>(c * c * 255.0));
        }
    }
    return image;
}

}  // namespace halvora
