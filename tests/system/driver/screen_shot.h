#pragma once
#include <windows.h>

#include <cstdint>
#include <filesystem>
#include <vector>

namespace halvora::test {

struct Rgb {
    std::uint8_t r, g, b;
    bool operator==(const Rgb&) const = default;
    bool isBlack() const { return r == 0 && g == 0 && b == 0; }
};

// A copy of screen pixels, read back with BitBlt from the screen's device context, which
// also returns what OpenGL drew; or of a program's own picture, to hold against the screen.
class ScreenShot {
public:
    static ScreenShot ofScreen();
    static ScreenShot ofRect(const RECT& area);  // screen coordinates
    static ScreenShot ofWindow(HWND window);     // its whole window rectangle on screen
    // The bitmap resource `id` of `program`; empty when it has none.
    static ScreenShot ofProgramBitmap(const std::filesystem::path& program, int id);

    int width() const { return width_; }
    int height() const { return height_; }
    Rgb at(int x, int y) const;
    std::size_t countNonBlack() const;
    // Hue classes (12 sectors of 30 degrees) among clearly coloured pixels.
    int distinctHues(int minimumPixelsPerHue = 20) const;
    std::size_t countDifferent(const ScreenShot& other) const;
    // For looking at a failure: a 24-bit BMP.
    void saveBmp(const std::filesystem::path& file) const;

private:
    static ScreenShot copyOf(HDC source, int left, int top, int width, int height);

    int width_ = 0;
    int height_ = 0;
    std::vector<std::uint8_t> bgr_;  // rows top-down, 3 bytes a pixel, no padding
};

// The dots per inch that the screen reports (96 at 100 %, 144 at 150 %).
int screenDotsPerInch();

}  // namespace halvora::test
