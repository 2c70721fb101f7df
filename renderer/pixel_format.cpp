/*
 * Rates each pixel format by colour depth, depth buffer and kind of driver, then picks the highest
 * score.
 */
#include "pixel_format.h"

#include <cstddef>

namespace halvora::renderer {

int scorePixelFormat(const PixelFormatSummary& format) {
    constexpr uint32_t kRequired = pfd::kDrawToWindow | pfd::kSupportOpenGl | pfd::kDoubleBuffer;
    if ((format.flags & kRequired) != kRequired || format.pixelType != pfd::kTypeRgba) {
        return kPixelFormatSkipped;
    }
    int score = format.colorBits + 2 * format.depthBits;
    // Colour bits above 16 count half: 32 colour and 24 depth bits give 32 + 48 - 8 = 72.
    if (format.colorBits > 16) {
        score += (16 - format.colorBits) / 2;
    }
    // Bits alone reach at most 646, so the kind of driver outweighs them.
    if ((format.flags & pfd::kGenericFormat) == 0) {
        score += 2000;
    } else if ((format.flags & pfd::kGenericAccelerated) != 0) {
        score += 1000;
    }
    return score;
}

int chooseBestPixelFormat(const std::vector<PixelFormatSummary>& formats) {
    int bestScore = 0;
    int bestIndex = 0;
    for (std::size_t i = 0; i < formats.size(); ++i) {
        const int score = scorePixelFormat(formats[i]);
        // On equal scores the earlier format stays.
        if (score > bestScore) {
            bestScore = score;
            bestIndex = static_cast<int>(i) + 1;
        }
    }
    return bestIndex;
}

}  // namespace halvora::renderer
