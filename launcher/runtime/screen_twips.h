#pragma once
// The screen's dots per inch and its twips-per-pixel factors.
#include "runtime/twips.h"

namespace halvora::runtime {

TwipsPerPixel ScreenTwipsPerPixel();
// Rows per inch, the resolution fonts are realised for; 96 when the screen does not say.
int ScreenDotsPerInch();

}  // namespace halvora::runtime
