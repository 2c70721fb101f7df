#pragma once
// The preview picture as decoded beside the JPEG when it was made (a 24-bit BMP), read with
// the system's own bitmap loader.
#include <filesystem>
#include <vector>

#include "driver/screen_shot.h"

namespace halvora::test {

class ReferencePicture {
public:
    static ReferencePicture load(const std::filesystem::path& bmpFile);

    int width() const { return width_; }
    int height() const { return height_; }
    Rgb at(int x, int y) const { return pixels_[static_cast<std::size_t>(y * width_ + x)]; }

private:
    int width_ = 0;
    int height_ = 0;
    std::vector<Rgb> pixels_;
};

}  // namespace halvora::test
