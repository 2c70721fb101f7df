/*
 * Borrows the screen's device context for each question about resolution and gives it back before
 * returning, so nothing is cached between calls.
 */
#include "runtime/screen_twips.h"

#include <windows.h>

namespace halvora::runtime {

TwipsPerPixel ScreenTwipsPerPixel() {
    const HDC screen = GetDC(nullptr);
    // Leaves both factors at their default of 15.
    if (screen == nullptr) return {};
    const TwipsPerPixel factors =
        TwipsPerPixelFor(GetDeviceCaps(screen, LOGPIXELSX), GetDeviceCaps(screen, LOGPIXELSY));
    ReleaseDC(nullptr, screen);
    return factors;
}

int ScreenDotsPerInch() {
    const HDC screen = GetDC(nullptr);
    const int dotsPerInch = GetDeviceCaps(screen, LOGPIXELSY);
    ReleaseDC(nullptr, screen);
    return dotsPerInch > 0 ? dotsPerInch : 96;
}

}  // namespace halvora::runtime
