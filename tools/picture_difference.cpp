#include "picture_difference.h"

#include <algorithm>
#include <cstdlib>

namespace halvora {

PictureDifference comparePictures(const std::vector<uint8_t>& a, const std::vector<uint8_t>& b) {
    PictureDifference difference;
    // Most pictures compared are equal: one pass over the bytes, without the per-channel work.
    if (a == b) return difference;
    const std::size_t size = std::min(a.size(), b.size());
    for (std::size_t pixel = 0; pixel + 3 <= size; pixel += 3) {
        int step = 0;
        for (std::size_t channel = pixel; channel < pixel + 3; ++channel) {
            step = std::max(step, std::abs(int{a[channel]} - int{b[channel]}));
        }
        if (step > 0) ++difference.pixels;
        difference.largestStep = std::max(difference.largestStep, step);
    }
    // Pictures of different sizes differ in every pixel one of them lacks.
    difference.pixels += (std::max(a.size(), b.size()) - size + 2) / 3;
    return difference;
}

}  // namespace halvora
