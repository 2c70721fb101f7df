#pragma once

#include <array>

namespace halvora {

using Rgb = std::array<float, 3>;

// Red, green and blue for a hue, saturation and brightness; not clamped.
inline Rgb hueToRgb(float h, float s, float v) {
    const double hue = h;
    double r = 0.0;
    double g = 0.0;
    double b = 0.0;
    // Sector bounds are compared as decimals; the amounts subtracted are their floats.
    if (hue < 0.166667) {
        r = 1.0;
        g = static_cast<float>(hue * 6.0);
    } else if (hue < 0.5) {
        g = 1.0;
        if (hue < 0.333333) {
            r = static_cast<float>(1.0 - (hue - static_cast<double>(0.166667f)) * 6.0);
        } else {
            b = static_cast<float>((hue - static_cast<double>(0.333333f)) * 6.0);
        }
    } else if (hue < 0.833333) {
        b = 1.0;
        if (hue < 0.666667) {
            g = static_cast<float>(1.0 - (hue - 0.5) * 6.0);
        } else {
            r = static_cast<float>((hue - static_cast<double>(0.666667f)) * 6.0);
        }
    } else {
        r = 1.0;
        b = static_cast<float>(1.0 - (hue - static_cast<double>(0.833333f)) * 6.0);
    }
    const double saturation = s;
    const double brightness = v;
    const auto shade = [&](double channel) {
        const float saturated = static_cast<float>(1.0 - (1.0 - channel) * saturation);
        return static_cast<float>(static_cast<double>(saturated) * brightness);
    };
    return {shade(r), shade(g), shade(b)};
}

}  // namespace halvora
