#pragma once
// A host window with push buttons on it, and what the tests read back from them.
#include <windows.h>

#include <cstdint>
#include <vector>

#include "button/command.h"
#include "button/command_skin.h"

namespace halvora::button::testing {

struct Rgb {
    std::uint8_t r, g, b;
    friend bool operator==(const Rgb&, const Rgb&) = default;
};

// Pixels of a picture, row by row from the top.
struct Pixels {
    int width = 0, height = 0;
    std::vector<Rgb> rgb;
    Rgb At(int x, int y) const { return rgb[static_cast<std::size_t>(y * width + x)]; }
};

// A plain top-level window at a fixed place on the screen, shown and in front.
class HostWindow {
public:
    HostWindow();
    ~HostWindow();
    HostWindow(const HostWindow&) = delete;
    HostWindow& operator=(const HostWindow&) = delete;

    HWND Window() const { return window_; }
    // A button at `pixels` of the host's client area, loaded from `stored` (enabled and at
    // its defaults when nothing is given, as a stored layout with only a caption gives).
    Command AddButton(const RECT& pixels, const runtime::PropertyBag* stored = nullptr);
    // The host's client point in screen coordinates.
    POINT ScreenPoint(POINT client) const;

private:
    HWND window_ = nullptr;
    int nextId_ = 100;
};

// Dispatches this thread's messages (timer ticks included) for `milliseconds`.
void PumpMessages(DWORD milliseconds);

// What the control's window paints, read through PrintWindow into a 32-bit bitmap.
Pixels ReadControl(HWND control);

// A skin picture as the program's resources hold it.
Pixels ReadSkin(Skin skin);

}  // namespace halvora::button::testing
