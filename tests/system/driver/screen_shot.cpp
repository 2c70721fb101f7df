/*
 * Copies pixels from a device context into a plain byte array and answers questions about them.
 * Screen and window captures pass through ofRect, while a program's bitmap is selected into a
 * context of its own; both routes end in copyOf, which draws into a 32-bit bitmap and keeps three
 * of every four bytes. From then on no GDI object is held, and lookups, counts, comparison and
 * saving work on width_, height_ and bgr_ alone.
 */
#include "driver/screen_shot.h"

#include <algorithm>
#include <array>
#include <fstream>

namespace halvora::test {

// These metrics describe the primary monitor, whose top left corner is the origin.
ScreenShot ScreenShot::ofScreen() {
    return ofRect({0, 0, GetSystemMetrics(SM_CXSCREEN), GetSystemMetrics(SM_CYSCREEN)});
}

ScreenShot ScreenShot::ofWindow(HWND window) {
    // Stays all zero if the window is gone, which leads to an empty shot. The pixels come from the
    // screen, so whatever covers the window is in the picture.
    RECT rect{};
    GetWindowRect(window, &rect);
    return ofRect(rect);
}

ScreenShot ScreenShot::ofRect(const RECT& area) {
    HDC screen = GetDC(nullptr);
    // A rectangle turned inside out gets size 0 instead of a negative one, and copyOf then returns
    // an empty shot.
    ScreenShot shot =
        copyOf(screen, area.left, area.top, std::max(0L, area.right - area.left), std::max(0L, area.bottom - area.top));
    ReleaseDC(nullptr, screen);
    return shot;
}

ScreenShot ScreenShot::ofProgramBitmap(const std::filesystem::path& program, int id) {
    const HMODULE module = LoadLibraryExW(program.c_str(), nullptr, LOAD_LIBRARY_AS_DATAFILE);
    if (module == nullptr) return {};
    const auto bitmap =
        static_cast<HBITMAP>(LoadImageW(module, MAKEINTRESOURCEW(id), IMAGE_BITMAP, 0, 0, LR_CREATEDIBSECTION));
    // The loaded bitmap is a separate GDI object, so the module can go before the bitmap is used.
    FreeLibrary(module);
    if (bitmap == nullptr) return {};
    BITMAP info{};
    GetObjectW(bitmap, sizeof info, &info);
    HDC source = CreateCompatibleDC(nullptr);
    HGDIOBJ previous = SelectObject(source, bitmap);
    ScreenShot shot = copyOf(source, 0, 0, info.bmWidth, info.bmHeight);
    // A bitmap must be selected out of its context before it can be deleted, so the old one goes
    // back first.
    SelectObject(source, previous);
    DeleteDC(source);
    DeleteObject(bitmap);
    return shot;
}

ScreenShot ScreenShot::copyOf(HDC source, int left, int top, int width, int height) {
    ScreenShot shot;
    shot.width_ = width;
    shot.height_ = height;
    if (shot.width_ == 0 || shot.height_ == 0) return shot;

    HDC memory = CreateCompatibleDC(source);
    BITMAPINFO info{};
    info.bmiHeader.biSize = sizeof(BITMAPINFOHEADER);
    info.bmiHeader.biWidth = shot.width_;
    // A negative height asks for rows from the top down, the order that bgr_ keeps.
    info.bmiHeader.biHeight = -shot.height_;
    info.bmiHeader.biPlanes = 1;
    // At 4 bytes a pixel, rows need no padding, so pixel i starts at byte i * 4 across the whole
    // image.
    info.bmiHeader.biBitCount = 32;
    info.bmiHeader.biCompression = BI_RGB;
    void* bits = nullptr;
    HBITMAP bitmap = CreateDIBSection(memory, &info, DIB_RGB_COLORS, &bits, nullptr, 0);
    HGDIOBJ previous = SelectObject(memory, bitmap);
    BitBlt(memory, 0, 0, shot.width_, shot.height_, source, left, top, SRCCOPY);
    // GDI may batch its calls; the flush makes sure the BitBlt is done before the bits are read
    // directly.
    GdiFlush();

    auto count = static_cast<std::size_t>(shot.width_) * static_cast<std::size_t>(shot.height_);
    shot.bgr_.resize(count * 3);
    const auto* pixels = static_cast<const std::uint8_t*>(bits);
    for (std::size_t i = 0; i < count; ++i) {
        shot.bgr_[i * 3 + 0] = pixels[i * 4 + 0];
        shot.bgr_[i * 3 + 1] = pixels[i * 4 + 1];
        shot.bgr_[i * 3 + 2] = pixels[i * 4 + 2];
    }
    // `bits` belongs to the bitmap, so the copy above has to be complete before these lines free
    // it.
    SelectObject(memory, previous);
    DeleteObject(bitmap);
    DeleteDC(memory);
    return shot;
}

// x and y must lie inside the image, as nothing checks them. At width 10, pixel (3, 2) is number
// 23 and starts at byte 69: blue at 69, green at 70, red at 71.
Rgb ScreenShot::at(int x, int y) const {
    auto i = (static_cast<std::size_t>(y) * static_cast<std::size_t>(width_) + static_cast<std::size_t>(x)) * 3;
    return {bgr_[i + 2], bgr_[i + 1], bgr_[i + 0]};
}

std::size_t ScreenShot::countNonBlack() const {
    std::size_t count = 0;
    for (std::size_t i = 0; i + 2 < bgr_.size(); i += 3) {
        if (bgr_[i] || bgr_[i + 1] || bgr_[i + 2]) ++count;
    }
    return count;
}

int ScreenShot::distinctHues(int minimumPixelsPerHue) const {
    std::array<int, 12> sectors{};
    for (std::size_t i = 0; i + 2 < bgr_.size(); i += 3) {
        int b = bgr_[i], g = bgr_[i + 1], r = bgr_[i + 2];
        int high = std::max({r, g, b});
        int low = std::min({r, g, b});
        // The spread of at least 30 also keeps `delta` from being zero in the divisions below.
        if (high < 40 || high - low < 30) continue;  // too dark or too grey to have a hue
        double delta = high - low;
        double hue;
        if (high == r)
            hue = 60.0 * ((g - b) / delta);
        else if (high == g)
            hue = 60.0 * ((b - r) / delta + 2.0);
        else
            hue = 60.0 * ((r - g) / delta + 4.0);
        // Red 200, green 0, blue 100 gives 60 * -0.5 = -30, which wraps to 330 and falls in sector
        // 11. Red 200, green 100, blue 0 gives 30, sector 1.
        if (hue < 0) hue += 360.0;
        ++sectors[static_cast<std::size_t>(hue / 30.0) % 12];
    }
    // The minimum keeps a few stray pixels from counting as a hue.
    return static_cast<int>(
        std::count_if(sectors.begin(), sectors.end(), [&](int n) { return n >= minimumPixelsPerHue; }));
}

std::size_t ScreenShot::countDifferent(const ScreenShot& other) const {
    // Images of different size count as different in every pixel of this one; the check also keeps
    // the indexes into `other` in range.
    if (other.width_ != width_ || other.height_ != height_) return bgr_.size() / 3;
    std::size_t count = 0;
    for (std::size_t i = 0; i + 2 < bgr_.size(); i += 3) {
        if (bgr_[i] != other.bgr_[i] || bgr_[i + 1] != other.bgr_[i + 1] || bgr_[i + 2] != other.bgr_[i + 2]) ++count;
    }
    return count;
}

void ScreenShot::saveBmp(const std::filesystem::path& file) const {
    // BMP rows are padded to a multiple of 4 bytes: at width 5, 15 + 3 = 18 is cut down to 16.
    auto rowBytes = static_cast<std::uint32_t>((width_ * 3 + 3) & ~3);
    auto imageBytes = rowBytes * static_cast<std::uint32_t>(height_);
    BITMAPFILEHEADER header{};
    header.bfType = 0x4D42;
    header.bfOffBits = sizeof(BITMAPFILEHEADER) + sizeof(BITMAPINFOHEADER);
    header.bfSize = header.bfOffBits + imageBytes;
    BITMAPINFOHEADER info{};
    info.biSize = sizeof(info);
    info.biWidth = width_;
    // Negative again for top-down, so the rows can be written in the order they are stored.
    info.biHeight = -height_;
    info.biPlanes = 1;
    info.biBitCount = 24;
    info.biCompression = BI_RGB;
    std::ofstream out(file, std::ios::binary);
    out.write(reinterpret_cast<const char*>(&header), sizeof(header));
    out.write(reinterpret_cast<const char*>(&info), sizeof(info));
    // Starts as zeros, and only the first width_ * 3 bytes are overwritten, so the padding stays
    // zero.
    std::vector<char> row(rowBytes, 0);
    for (int y = 0; y < height_; ++y) {
        std::copy_n(bgr_.begin() + static_cast<std::ptrdiff_t>(y) * width_ * 3, width_ * 3, row.begin());
        out.write(row.data(), static_cast<std::streamsize>(rowBytes));
    }
}

int screenDotsPerInch() {
    HDC screen = GetDC(nullptr);
    const int dotsPerInch = GetDeviceCaps(screen, LOGPIXELSX);
    ReleaseDC(nullptr, screen);
    return dotsPerInch;
}

}  // namespace halvora::test
