/*
 * Converts each side by itself, so one that is too large leaves the other intact.
 */
#include "preview/preview_size.h"

#include "runtime/number_text.h"

namespace halvora::preview {
namespace {

std::int16_t SideInTwips(std::int64_t pixels, double twipsPerPixel) {
    const double twips = runtime::PixelsToTwips(static_cast<double>(pixels), twipsPerPixel);
    // At 15 twips a pixel, 152 pixels give 2280, while 2200 give 33,000 and so 0.
    return runtime::ToInt16(twips).value_or(0);
}

}  // namespace

FormSizeTwips PreviewFormSize(std::int64_t widthPixels, std::int64_t heightPixels, runtime::TwipsPerPixel factors) {
    return {SideInTwips(widthPixels, factors.x), SideInTwips(heightPixels, factors.y)};
}

}  // namespace halvora::preview
