/*
 * Checks how pictures are made from pixel arrays and resources, and who owns the bitmap behind
 * them. The tests look at the result from outside: PixelsOf and GetObjectW ask GDI about the
 * bitmap handle, so nothing rests on the picture's own account of itself. A picture that could not
 * be made shows itself by a null handle.
 */
#include "runtime/picture.h"

#include <windows.h>

#include <gtest/gtest.h>

#include <cstdint>
#include <utility>
#include <vector>

namespace halvora::runtime {
namespace {

// The bitmap's pixels read back top-down, 32 bits each.
std::vector<std::uint32_t> PixelsOf(HBITMAP bitmap, int width, int height) {
    BITMAPINFO format{};
    format.bmiHeader.biSize = sizeof(format.bmiHeader);
    format.bmiHeader.biWidth = width;
    // A negative height asks for the top row first; a positive one would return the rows from the
    // bottom up.
    format.bmiHeader.biHeight = -height;
    format.bmiHeader.biPlanes = 1;
    format.bmiHeader.biBitCount = 32;
    format.bmiHeader.biCompression = BI_RGB;
    // Rows of 32-bit pixels need no padding, so width times height is the exact size of the
    // buffer.
    std::vector<std::uint32_t> pixels(static_cast<std::size_t>(width) * static_cast<std::size_t>(height));
    const HDC screen = GetDC(nullptr);
    const int rows = GetDIBits(screen, bitmap, 0, static_cast<UINT>(height), pixels.data(), &format, DIB_RGB_COLORS);
    ReleaseDC(nullptr, screen);
    // GetDIBits returns the number of rows it copied, so a short or failed read is reported here.
    EXPECT_EQ(rows, height);
    return pixels;
}

TEST(Picture, FromPixelsKeepsTheRowsTopDown) {
    // Three columns, two rows: a top row distinct from the bottom one shows the row order.
    const std::vector<std::uint32_t> pixels = {0x00FF0000, 0x0000FF00, 0x000000FF, 0x00102030, 0x00405060, 0x00708090};
    const Picture picture = Picture::FromPixels(3, 2, pixels);
    ASSERT_NE(picture.Handle(), nullptr);
    BITMAP bitmap{};
    ASSERT_EQ(GetObjectW(picture.Handle(), sizeof(bitmap), &bitmap), static_cast<int>(sizeof(bitmap)));
    EXPECT_EQ(bitmap.bmWidth, 3);
    EXPECT_EQ(bitmap.bmHeight, 2);
    EXPECT_EQ(PixelsOf(picture.Handle(), 3, 2), pixels);
}

TEST(Picture, PixelsThatDoNotFillTheSizeMakeNoPicture) {
    const std::vector<std::uint32_t> five(5, 0);
    EXPECT_EQ(Picture::FromPixels(3, 2, five).Handle(), nullptr);
    // Zero times five is 0 pixels, not the five given.
    EXPECT_EQ(Picture::FromPixels(0, 5, five).Handle(), nullptr);
    // Here the product is 5 and matches the number of pixels, so the sizes must be refused for
    // their sign and not only by comparing the product.
    EXPECT_EQ(Picture::FromPixels(-5, -1, five).Handle(), nullptr);
}

TEST(Picture, AMissingResourceMakesNoPicture) {
    EXPECT_EQ(Picture::FromResource(GetModuleHandleW(nullptr), 0x7FFF).Handle(), nullptr);
}

TEST(Picture, AMovedPictureHandsOverItsBitmapAndDeletesItOnce) {
    Picture first = Picture::FromPixels(1, 1, std::vector<std::uint32_t>{0x00ABCDEF});
    const HBITMAP bitmap = first.Handle();
    ASSERT_NE(bitmap, nullptr);
    {
        Picture second = std::move(first);
        // The source must be left without a handle, or both destructors would delete the same
        // bitmap.
        EXPECT_EQ(first.Handle(), nullptr);
        EXPECT_EQ(second.Handle(), bitmap);
    }
    // The second picture deleted the bitmap: the handle names no object any more.
    BITMAP gone{};
    EXPECT_EQ(GetObjectW(bitmap, sizeof(gone), &gone), 0);
}

}  // namespace
}  // namespace halvora::runtime
