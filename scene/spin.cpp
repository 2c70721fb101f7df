/*
 * Steps the view's angle once per call, working in double and storing floats.
 */
#include "spin.h"

#include <cmath>

namespace halvora {

void advanceSpin(SpinState& spin, int32_t spinSpeed) {
    const double sum = static_cast<double>(spin.spinAngle) + spinSpeed * static_cast<double>(kSpinSpeedScale);
    spin.spinAngle = static_cast<float>(sum);
    // The unrounded sum decides: 359.99999999 is stored as 360 and kept.
    if (sum >= 360.0) {
        // At speed 50 the stored angle reaches 360 after 720 calls; the next sum, about 360.5,
        // wraps to 0.5.
        spin.spinAngle = static_cast<float>(static_cast<double>(spin.spinAngle) - 360.0);
    }
    const double radians = static_cast<double>(spin.spinAngle) * static_cast<double>(kDegreesToRadians);
    spin.spinCos = static_cast<float>(std::cos(radians));
    spin.spinSin = static_cast<float>(std::sin(radians));
}

}  // namespace halvora
