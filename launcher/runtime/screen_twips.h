#pragma once
// The screen's twips-per-pixel factors, from its dots per inch.
#include "twips.h"

namespace halvora::runtime {

TwipsPerPixel ScreenTwipsPerPixel();

}  // namespace halvora::runtime
