/*
 * Derives two set-up ratios, dividing in double so that 1920 by 1080 gives about 1.78, not 1.
 */
#include "graphics_setup.h"

namespace halvora {

double viewAspect(const ClientRect& rect) {
    return static_cast<double>(rect.right - rect.left) / (rect.bottom - rect.top);
}

float brightnessStepFor(int32_t trailLength) { return static_cast<float>(1.0 / trailLength); }

}  // namespace halvora
