#pragma once
// Whether a push button's surface shows a skin picture's border as the button draws it, at any
// size and any screen DPI: its outer ring of 4 pixels, the four 4 x 4 corners copied one to one
// and the strips between them stretched along their length.
#include <algorithm>
#include <cmath>
#include <cstdio>
#include <string>
#include <vector>

namespace halvora::test {

inline constexpr int kSkinRing = 4;

// Picture positions that a surface position may show along one axis: the first and last 4
// pixels one to one; between them the strip, stretched, either neighbour of the mapped position.
inline std::vector<int> SkinSourcePositions(int position, int surfaceExtent, int skinExtent) {
    if (position < kSkinRing) return {position};
    if (position >= surfaceExtent - kSkinRing) return {skinExtent - (surfaceExtent - position)};
    const int destination = surfaceExtent - 2 * kSkinRing, source = skinExtent - 2 * kSkinRing;
    const double mapped = (position - kSkinRing + 0.5) * source / destination - 0.5;
    std::vector<int> candidates;
    for (double p : {std::floor(mapped), std::ceil(mapped)})
        candidates.push_back(kSkinRing + std::clamp(static_cast<int>(p), 0, source - 1));
    return candidates;
}

// Every ring pixel of the surface that shows none of the picture's pixels it may show, as
// "(x,y)=r,g,b". `surfaceAt(x, y)` and `skinAt(x, y)` give pixels with r, g and b members.
template <typename SurfaceAt, typename SkinAt>
std::vector<std::string> SkinRingMismatches(int width, int height, SurfaceAt surfaceAt, int skinWidth, int skinHeight,
                                            SkinAt skinAt) {
    std::vector<std::string> mismatches;
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) {
            const bool ring = x < kSkinRing || y < kSkinRing || x >= width - kSkinRing || y >= height - kSkinRing;
            if (!ring) continue;
            const auto shown = surfaceAt(x, y);
            bool matched = false;
            for (int sx : SkinSourcePositions(x, width, skinWidth))
                for (int sy : SkinSourcePositions(y, height, skinHeight)) {
                    const auto source = skinAt(sx, sy);
                    matched = matched || (shown.r == source.r && shown.g == source.g && shown.b == source.b);
                }
            if (!matched) {
                char where[40];
                std::snprintf(where, sizeof where, "(%d,%d)=%d,%d,%d", x, y, shown.r, shown.g, shown.b);
                mismatches.emplace_back(where);
            }
        }
    }
    return mismatches;
}

// The count and the first few of `mismatches`, for a failure message.
inline std::string SkinRingSummary(const std::vector<std::string>& mismatches) {
    std::string summary = std::to_string(mismatches.size()) + " ring pixels differ:";
    for (std::size_t i = 0; i < mismatches.size() && i < 16; ++i)
        summary += " " + mismatches[i];
    return summary;
}

}  // namespace halvora::test
