#pragma once

#include <X11/Xlib.h>

#include <array>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace halvora::test {

// What a window showed, row by row from the top, as 8-bit RGB.
struct Picture {
    int width = 0;
    int height = 0;
    std::vector<std::array<uint8_t, 3>> pixels;
    const std::array<uint8_t, 3>& at(int x, int y) const {
        return pixels[static_cast<std::size_t>(y) * static_cast<std::size_t>(width) + static_cast<std::size_t>(x)];
    }
};

struct Area {
    int left = 0;
    int top = 0;
    int right = 0;  // exclusive
    int bottom = 0;
};

// A window id as the hack's -window-id takes it (0x hexadecimal).
std::string windowIdText(Window window);

// Pixels in the area with a channel above 40 of 255: drawn light, not the black background.
int litPixels(const Picture& picture, const Area& area);
int litPixels(const Picture& picture);
// Pixels that differ by more than 24 in some channel.
int changedPixels(const Picture& before, const Picture& after);
// How much of their light two pictures of one size share: of the square blocks (of
// `blockSize` pixels) lit in either, the fraction lit in both (0 when neither has any).
double sharedLitBlocks(const Picture& a, const Picture& b, int blockSize);

// The test's own connection to the X server: it makes windows for the hack to draw
// into, reads what they show, and plays the user and the window manager.
class TestDisplay {
public:
    static std::unique_ptr<TestDisplay> open(const std::string& name, std::string& error);
    ~TestDisplay();
    TestDisplay(const TestDisplay&) = delete;
    TestDisplay& operator=(const TestDisplay&) = delete;

    Display* display() const { return display_; }
    Window root() const { return DefaultRootWindow(display_); }

    // A mapped top-level window with a black background, shown before this returns.
    Window createWindow(int x, int y, int width, int height);
    void resize(Window window, int width, int height);
    void destroy(Window window);
    // The size of the window, or none when it does not exist.
    std::optional<std::array<int, 2>> sizeOf(Window window);
    // A top-level window with this title, once it is mapped.
    std::optional<Window> findViewable(const std::string& title);

    // What the window shows now; empty when it cannot be read.
    Picture read(Window window);

    // Window-manager and user events, sent to the window as they would arrive.
    void sendClose(Window window);
    void sendKey(Window window, KeySym key);

private:
    explicit TestDisplay(Display* display) : display_(display) {}
    Display* display_;
};

}  // namespace halvora::test
