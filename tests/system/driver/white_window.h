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

}  // namespace halvora::test
