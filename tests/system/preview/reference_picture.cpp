/*
 * Loads a BMP file and has GDI convert it to 32-bit pixels, then repacks them row by row into the
 * Rgb values that at() indexes. If the file does not load or not all rows are read, the picture
 * stays 0 by 0 without pixels, so check the size before calling at().
 */
#include "reference_picture.h"

#include <windows.h>

#include <cstdint>

namespace halvora::test {

ReferencePicture ReferencePicture::load(const std::filesystem::path& bmpFile) {
    ReferencePicture picture;
    const auto bitmap = static_cast<HBITMAP>(
        LoadImageW(nullptr, bmpFile.c_str(), IMAGE_BITMAP, 0, 0, LR_LOADFROMFILE | LR_CREATEDIBSECTION));
    if (bitmap == nullptr) return picture;
    BITMAP header{};
    GetObjectW(bitmap, sizeof(header), &header);

    BITMAPINFO format{};
    format.bmiHeader.biSize = sizeof(format.bmiHeader);
    format.bmiHeader.biWidth = header.bmWidth;
    // A negative height asks for top-down rows, so row 0 is the top one.
    format.bmiHeader.biHeight = -header.bmHeight;
    format.bmiHeader.biPlanes = 1;
    format.bmiHeader.biBitCount = 32;
    format.bmiHeader.biCompression = BI_RGB;
    std::vector<std::uint8_t> bgrx(static_cast<std::size_t>(header.bmWidth) *
                                   static_cast<std::size_t>(header.bmHeight) * 4);
    const HDC screen = GetDC(nullptr);
    const int rows =
        GetDIBits(screen, bitmap, 0, static_cast<UINT>(header.bmHeight), bgrx.data(), &format, DIB_RGB_COLORS);
    ReleaseDC(nullptr, screen);
    DeleteObject(bitmap);
    if (rows != header.bmHeight) return picture;

    picture.width_ = header.bmWidth;
    picture.height_ = header.bmHeight;
    picture.pixels_.reserve(bgrx.size() / 4);
    // Bytes come as blue, green, red, unused: 10, 20, 30, 0 becomes Rgb{30, 20, 10}.
    for (std::size_t i = 0; i < bgrx.size(); i += 4)
        picture.pixels_.push_back(Rgb{bgrx[i + 2], bgrx[i + 1], bgrx[i]});
    return picture;
}

}  // namespace halvora::test
