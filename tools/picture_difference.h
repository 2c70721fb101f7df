#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

namespace halvora {

// How two RGB pictures of one size differ.
struct PictureDifference {
    std::size_t pixels = 0;  // pixels with any channel different
    int largestStep = 0;     // the largest difference of one channel, in levels
};

PictureDifference comparePictures(const std::vector<uint8_t>& a, const std::vector<uint8_t>& b);

}  // namespace halvora
