/*
 * Converts between pixels and twips with one factor per axis, 1440 divided by the dots per inch;
 * rounding happens only in TwipsToWholePixels.
 */
#include "runtime/twips.h"

#include <cmath>

namespace halvora::runtime {

double TwipsPerPixelFor(int dotsPerInch) {
    return dotsPerInch > 0 ? static_cast<double>(kTwipsPerInch) / dotsPerInch : 15.0;
}

TwipsPerPixel TwipsPerPixelFor(int dotsPerInchX, int dotsPerInchY) {
    return {TwipsPerPixelFor(dotsPerInchX), TwipsPerPixelFor(dotsPerInchY)};
}

double PixelsToTwips(double pixels, double twipsPerPixel) { return pixels * twipsPerPixel; }

double TwipsToPixels(double twips, double twipsPerPixel) { return twipsPerPixel > 0 ? twips / twipsPerPixel : 0.0; }

// At 15 twips per pixel, 37.5 twips are 2.5 pixels and give 2.
int TwipsToWholePixels(double twips, double twipsPerPixel) {
    return static_cast<int>(std::nearbyint(TwipsToPixels(twips, twipsPerPixel)));
}

}  // namespace halvora::runtime
