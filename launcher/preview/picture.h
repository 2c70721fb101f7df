#pragma once
// A decoded picture: its size and its pixels, rows top-down, one 32-bit blue-green-red-unused
// value a pixel (the layout of a 32-bit device-independent bitmap).
#include <cstdint>
#include <vector>

namespace halvora::preview {

struct Picture {
    int width = 0;
    int height = 0;
    std::vector<std::uint32_t> pixels;

    bool Empty() const { return width <= 0 || height <= 0; }
};

}  // namespace halvora::preview
