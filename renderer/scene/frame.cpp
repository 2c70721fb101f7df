/*
 * Maps blurAmount through its fourth root to an alpha: 1 gives about 0.345, 16 about 0.190.
 */
#include "frame.h"

#include <cmath>

namespace halvora {

float fadeAlpha(int32_t blurAmount) {
    constexpr float kFadeScale = 0.15495f;
    return static_cast<float>(0.5 -
                              std::sqrt(std::sqrt(static_cast<double>(blurAmount))) * static_cast<double>(kFadeScale));
}

}  // namespace halvora
