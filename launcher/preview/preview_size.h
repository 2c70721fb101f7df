#pragma once
// The preview form's size in twips, from the preview box's size in pixels. Plain arithmetic.
#include <cstdint>

#include "runtime/twips.h"

namespace halvora::preview {

struct FormSizeTwips {
    std::int16_t width = 0;
    std::int16_t height = 0;
};

// Each side in twips, taken to the nearest whole number (a half to the even neighbour). The
// form holds its size as 16-bit values: a side of more than 32,767 twips cannot be held and
// stays 0, so the form shows nothing in that direction.
FormSizeTwips PreviewFormSize(std::int64_t widthPixels, std::int64_t heightPixels, runtime::TwipsPerPixel factors);

}  // namespace halvora::preview
