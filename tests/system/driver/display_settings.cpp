/*
 * Reads the layout of the desktop's displays and changes it for tests. Every reading asks the
 * system afresh, so no layout is remembered here. A change with a position goes in two steps: the
 * mode is staged in the registry for each device concerned, then one call applies everything
 * staged. Restoring uses both halves, reading the monitors before and after the change, because an
 * accepted call alone does not prove which layout came out.
 */
#include "driver/display_settings.h"

namespace halvora::test {

namespace {

std::vector<DISPLAY_DEVICEW> listedDevices() {
    std::vector<DISPLAY_DEVICEW> devices;
    for (DWORD index = 0;; ++index) {
        DISPLAY_DEVICEW device{};
        device.cb = sizeof device;
        // An index past the last device makes the call fail, which is the loop's only way out.
        if (!EnumDisplayDevicesW(nullptr, index, &device, 0)) return devices;
        devices.push_back(device);
    }
}

RECT currentRect(const wchar_t* device) {
    DEVMODEW mode{};
    mode.dmSize = sizeof mode;
    // A device without a current mode gives an all-zero rectangle.
    if (!EnumDisplaySettingsExW(device, ENUM_CURRENT_SETTINGS, &mode, 0)) return {};
    const auto left = mode.dmPosition.x;
    const auto top = mode.dmPosition.y;
    // Right and bottom are exclusive: a display 800 wide at x 1280 ends at 2080, where a
    // right-hand neighbour would begin.
    return {left, top, left + static_cast<LONG>(mode.dmPelsWidth), top + static_cast<LONG>(mode.dmPelsHeight)};
}

BOOL CALLBACK collectMonitor(HMONITOR, HDC, LPRECT rect, LPARAM context) {
    // The context is the address of monitorRects' local vector, which stays valid because the
    // enumeration finishes before that function returns.
    reinterpret_cast<std::vector<RECT>*>(context)->push_back(*rect);
    return TRUE;
}

DEVMODEW modeOf(int width, int height) {
    DEVMODEW mode{};
    mode.dmSize = sizeof mode;
    mode.dmPelsWidth = static_cast<DWORD>(width);
    mode.dmPelsHeight = static_cast<DWORD>(height);
    // Only members flagged in dmFields count, so this mode leaves the position unspecified.
    mode.dmFields = DM_PELSWIDTH | DM_PELSHEIGHT;
    return mode;
}

DEVMODEW modeAt(int width, int height, POINT position) {
    DEVMODEW mode = modeOf(width, height);
    mode.dmPosition = {position.x, position.y};
    // Without this flag the system would ignore the position set above, even one of 0,0.
    mode.dmFields |= DM_POSITION;
    return mode;
}

// A change kept in the registry and not applied yet; applyDisplayChanges applies every
// device's at once.
bool stageMode(const std::wstring& device, DEVMODEW mode) {
    return ChangeDisplaySettingsExW(device.c_str(), &mode, nullptr, CDS_UPDATEREGISTRY | CDS_NORESET, nullptr) ==
           DISP_CHANGE_SUCCESSFUL;
}

bool applyDisplayChanges() {
    // With neither a device nor a mode, the call puts the registry's settings into effect for all
    // devices, including those staged with CDS_NORESET.
    return ChangeDisplaySettingsExW(nullptr, nullptr, nullptr, 0, nullptr) == DISP_CHANGE_SUCCESSFUL;
}

// Compares in order, so the same rectangles listed in another order count as different.
bool sameRects(const std::vector<RECT>& a, const std::vector<RECT>& b) {
    if (a.size() != b.size()) return false;
    for (std::size_t i = 0; i < a.size(); ++i) {
        if (!EqualRect(&a[i], &b[i])) return false;
    }
    return true;
}

}  // namespace

std::vector<DisplayDevice> displayDevices() {
    std::vector<DisplayDevice> devices;
    for (const auto& listed : listedDevices()) {
        DisplayDevice device;
        device.name = listed.DeviceName;
        device.attached = (listed.StateFlags & DISPLAY_DEVICE_ATTACHED_TO_DESKTOP) != 0;
        device.primary = (listed.StateFlags & DISPLAY_DEVICE_PRIMARY_DEVICE) != 0;
        if (device.attached) device.rect = currentRect(listed.DeviceName);
        devices.push_back(device);
    }
    return devices;
}

std::vector<RECT> monitorRects() {
    std::vector<RECT> rects;
    EnumDisplayMonitors(nullptr, nullptr, collectMonitor, reinterpret_cast<LPARAM>(&rects));
    return rects;
}

bool setDisplayMode(const std::wstring& device, int width, int height) {
    DEVMODEW mode = modeOf(width, height);
    return ChangeDisplaySettingsExW(device.c_str(), &mode, nullptr, CDS_UPDATEREGISTRY, nullptr) ==
           DISP_CHANGE_SUCCESSFUL;
}

bool setDisplayMode(const std::wstring& device, int width, int height, POINT position) {
    // A refused staging ends the expression, and nothing is applied.
    return stageMode(device, modeAt(width, height, position)) && applyDisplayChanges();
}

// Windows switches a device off by a mode of no size at a position, staged and then applied.
bool switchDisplayOff(const std::wstring& device) {
    return stageMode(device, modeAt(0, 0, {0, 0})) && applyDisplayChanges();
}

bool switchDisplayOn(const std::wstring& device, int width, int height, POINT position) {
    return setDisplayMode(device, width, height, position);
}

std::vector<RECT> startMonitorRects() { return {{0, 0, 1280, 960}, {1280, 0, 2080, 600}}; }

bool restoreStartLayout() {
    // A layout that already holds is left alone, which spares the windows a needless
    // WM_DISPLAYCHANGE.
    if (sameRects(monitorRects(), startMonitorRects())) return true;
    const bool applied = stageMode(primaryDisplay, modeAt(1280, 960, {0, 0})) &&
                         stageMode(secondDisplay, modeAt(800, 600, {1280, 0})) && applyDisplayChanges();
    return applied && sameRects(monitorRects(), startMonitorRects());
}

}  // namespace halvora::test
