#pragma once
#include <windows.h>

#include <string>
#include <vector>

namespace halvora::test {

// A display device as the system lists it, with its current mode's rectangle on the desktop
// (empty when it is switched off).
struct DisplayDevice {
    std::wstring name;  // \\.\DISPLAY1
    bool attached = false;
    bool primary = false;
    RECT rect{};
};

// The display devices (EnumDisplayDevices), switched off ones included.
std::vector<DisplayDevice> displayDevices();
// The monitors' rectangles as EnumDisplayMonitors reports them, in its order.
std::vector<RECT> monitorRects();

// Changes made through ChangeDisplaySettingsEx, as a user's display settings make them; the
// system then sends WM_DISPLAYCHANGE to every top-level window. Each is kept in the registry
// (Wine applies every device's registry mode whenever several change at once), and each
// returns whether the system took it. Wine keeps a position that touches another display (to
// the left of the primary too, at negative coordinates) and closes a gap by moving the display
// up to its neighbour; a display that is not given a position keeps touching the one it
// touched. On the X server of winenv --displays the cursor leaves a display that
// goes off or changes its mode: it lands on the nearest point of another one.
bool setDisplayMode(const std::wstring& device, int width, int height);
bool setDisplayMode(const std::wstring& device, int width, int height, POINT position);
bool switchDisplayOff(const std::wstring& device);
bool switchDisplayOn(const std::wstring& device, int width, int height, POINT position);

// The layout the displays kind of environment starts with (scripts/winenv --displays):
// DISPLAY1 1280x960 at 0,0 and primary, DISPLAY2 800x600 at 1280,0.
inline const wchar_t* const primaryDisplay = L"\\\\.\\DISPLAY1";
inline const wchar_t* const secondDisplay = L"\\\\.\\DISPLAY2";
std::vector<RECT> startMonitorRects();
// Puts that layout back, unless it holds already; whether it holds afterwards.
bool restoreStartLayout();

}  // namespace halvora::test
