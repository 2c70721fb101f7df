#include "screen_twips.h"

#include <windows.h>

namespace halvora::runtime {

TwipsPerPixel ScreenTwipsPerPixel() {
    const HDC screen = GetDC(nullptr);
    if (screen == nullptr) return {};
    const TwipsPerPixel factors =
        TwipsPerPixelFor(GetDeviceCaps(screen, LOGPIXELSX), GetDeviceCaps(screen, LOGPIXELSY));
    ReleaseDC(nullptr, screen);
    return factors;
}

}  // namespace halvora::runtime
