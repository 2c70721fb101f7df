#pragma once
// A picture object: a bitmap kept for drawing, loaded from a resource or made from pixels, and
// deleted with its object. Controls that show a picture take its handle and share it, so the
// picture outlives them.
#include <windows.h>

#include <cstdint>
#include <span>

namespace halvora::runtime {

class Picture {
public:
    Picture() = default;
    ~Picture();
    Picture(Picture&& other) noexcept;
    Picture& operator=(Picture&& other) noexcept;
    Picture(const Picture&) = delete;
    Picture& operator=(const Picture&) = delete;

    // A bitmap resource of `module`.
    static Picture FromResource(HINSTANCE module, int id);
    // Rows top-down, one 32-bit blue-green-red-unused value a pixel (`width` * `height` of them).
    static Picture FromPixels(int width, int height, std::span<const std::uint32_t> pixels);

    // Null when the picture could not be loaded or made.
    HBITMAP Handle() const { return bitmap_; }

private:
    explicit Picture(HBITMAP bitmap) : bitmap_(bitmap) {}

    HBITMAP bitmap_ = nullptr;
};

}  // namespace halvora::runtime
