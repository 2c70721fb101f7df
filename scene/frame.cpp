#include "frame.h"

#include <algorithm>
#include <cmath>

namespace halvora {

float fadeAlpha(int32_t blurAmount) {
    constexpr float kFadeScale = 0.15495f;
    return static_cast<float>(0.5 -
                              std::sqrt(std::sqrt(static_cast<double>(blurAmount))) * static_cast<double>(kFadeScale));
}

float fadeStripHalfWidth(const Matrix4& projection) {
    // With the identity model-view, a point (x, 0, 0) reaches clip x = m(0,0) x + m(0,3) at
    // clip w = m(3,3): the view's side edge lies where the two are equal.
    const float scaleX = std::fabs(projection[0]);
    if (!(scaleX > 0.0f)) return kFadeStripHalfWidth;
    const float edge = (std::fabs(projection[15]) + std::fabs(projection[12])) / scaleX;
    // A margin of 1 % keeps the last column inside the strip whatever the rounding.
    return std::max(kFadeStripHalfWidth, edge * 1.01f);
}

}  // namespace halvora
