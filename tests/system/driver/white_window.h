#pragma once
// A plain white window of another program, shown without taking the activation: whatever of
// it shows through the saver is an uncovered part of the desktop.
#include <windows.h>

#include <cstddef>

#include "driver/screen_shot.h"

namespace halvora::test {

class WhiteWindow {
public:
    explicit WhiteWindow(const RECT& area);
    ~WhiteWindow();
    WhiteWindow(const WhiteWindow&) = delete;
    WhiteWindow& operator=(const WhiteWindow&) = delete;
    HWND handle() const { return window_; }

private:
    HWND window_ = nullptr;
};

std::size_t whitePixels(const ScreenShot& shot);
// Squares of 16 by 16 pixels that are white all over: a part of the window beneath. The
// brightest cores of the trails are white too, but never that wide.
std::size_t whiteSquares(const ScreenShot& shot);

}  // namespace halvora::test
