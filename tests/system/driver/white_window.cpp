/*
 * Puts a white popup on the desktop for as long as its object lives, and counts in a screen shot
 * how much pure white shows, by single pixels or by solid squares.
 */
#include "driver/white_window.h"

namespace halvora::test {

WhiteWindow::WhiteWindow(const RECT& area) {
    WNDCLASSW windowClass{};
    windowClass.lpfnWndProc = DefWindowProcW;
    windowClass.hInstance = GetModuleHandleW(nullptr);
    windowClass.hbrBackground = static_cast<HBRUSH>(GetStockObject(WHITE_BRUSH));
    windowClass.lpszClassName = L"HalvoraTestWhiteWindow";
    RegisterClassW(&windowClass);
    window_ = CreateWindowExW(WS_EX_NOACTIVATE, windowClass.lpszClassName, L"another program", WS_POPUP, area.left,
                              area.top, area.right - area.left, area.bottom - area.top, nullptr, nullptr,
                              windowClass.hInstance, nullptr);
    ShowWindow(window_, SW_SHOWNOACTIVATE);
    // Paints now instead of at the next message loop turn; DefWindowProcW fills the window with
    // the class's white brush.
    UpdateWindow(window_);
}

WhiteWindow::~WhiteWindow() { DestroyWindow(window_); }

std::size_t whitePixels(const ScreenShot& shot) {
    std::size_t count = 0;
    for (int y = 0; y < shot.height(); ++y)
        for (int x = 0; x < shot.width(); ++x)
            if (shot.at(x, y) == Rgb{255, 255, 255}) ++count;
    return count;
}

std::size_t whiteSquares(const ScreenShot& shot) {
    constexpr int side = 16;
    std::size_t squares = 0;
    // Squares lie on a fixed grid and partial ones at the right and bottom are left out: a width
    // of 40 gives columns at 0 and 16.
    for (int top = 0; top + side <= shot.height(); top += side)
        for (int left = 0; left + side <= shot.width(); left += side) {
            bool white = true;
            for (int y = top; white && y < top + side; ++y)
                for (int x = left; white && x < left + side; ++x)
                    white = shot.at(x, y) == Rgb{255, 255, 255};
            if (white) ++squares;
        }
    return squares;
}

}  // namespace halvora::test
