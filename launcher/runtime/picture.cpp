/*
 * Gives a GDI bitmap a single owner: the object that holds the handle deletes it, and moving
 * passes the handle on. Both factories report failure as a picture with a null handle instead of
 * throwing, so callers test Handle().
 */
#include "runtime/picture.h"

#include <algorithm>
#include <utility>

namespace halvora::runtime {

Picture::~Picture() {
    if (bitmap_ != nullptr) DeleteObject(bitmap_);
}

// Leaving null in the source keeps its destructor from deleting the bitmap that now belongs here.
Picture::Picture(Picture&& other) noexcept : bitmap_(std::exchange(other.bitmap_, nullptr)) {}

Picture& Picture::operator=(Picture&& other) noexcept {
    // Without this test a self-move would delete the bitmap and then keep its dead handle.
    if (this != &other) {
        if (bitmap_ != nullptr) DeleteObject(bitmap_);
        bitmap_ = std::exchange(other.bitmap_, nullptr);
    }
    return *this;
}

Picture Picture::FromResource(HINSTANCE module, int id) {
    return Picture(
        static_cast<HBITMAP>(LoadImageW(module, MAKEINTRESOURCEW(id), IMAGE_BITMAP, 0, 0, LR_CREATEDIBSECTION)));
}

Picture Picture::FromPixels(int width, int height, std::span<const std::uint32_t> pixels) {
    // The copy below trusts the span's length, so the count must match the bitmap exactly: 16 by
    // 16 needs 256 values.
    if (width <= 0 || height <= 0 ||
        pixels.size() != static_cast<std::size_t>(width) * static_cast<std::size_t>(height))
        return {};
    BITMAPINFO format{};
    format.bmiHeader.biSize = sizeof(format.bmiHeader);
    format.bmiHeader.biWidth = width;
    format.bmiHeader.biHeight = -height;  // rows top-down
    format.bmiHeader.biPlanes = 1;
    format.bmiHeader.biBitCount = 32;
    format.bmiHeader.biCompression = BI_RGB;
    void* bits = nullptr;
    const HBITMAP bitmap = CreateDIBSection(nullptr, &format, DIB_RGB_COLORS, &bits, nullptr, 0);
    if (bitmap == nullptr) return {};
    // Rows of 32-bit pixels need no padding, so the whole image is one unbroken run and a single
    // copy fills it.
    std::copy(pixels.begin(), pixels.end(), static_cast<std::uint32_t*>(bits));
    return Picture(bitmap);
}

}  // namespace halvora::runtime
