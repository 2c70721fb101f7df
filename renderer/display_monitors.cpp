/*
 * Reads the desktop's layout from the system, both as one bounding rectangle and monitor by
 * monitor.
 */
#include "display_monitors.h"

#include <windows.h>

namespace halvora::renderer {
namespace {

// The list travels through the LPARAM as a pointer. A monitor whose details cannot be read is left
// out, and TRUE keeps the enumeration going.
BOOL CALLBACK addMonitor(HMONITOR monitor, HDC, LPRECT, LPARAM list) {
    MONITORINFO info{};
    info.cbSize = sizeof info;
    if (GetMonitorInfoW(monitor, &info)) {
        const RECT& area = info.rcMonitor;
        reinterpret_cast<std::vector<DisplayMonitor>*>(list)->push_back(
            {{area.left, area.top, area.right, area.bottom}, (info.dwFlags & MONITORINFOF_PRIMARY) != 0});
    }
    return TRUE;
}

}  // namespace

ScreenRect virtualScreen() {
    const int left = GetSystemMetrics(SM_XVIRTUALSCREEN);
    const int top = GetSystemMetrics(SM_YVIRTUALSCREEN);
    // The metrics give sizes, not edges: left -1920 and width 3840 make right 1920.
    return {left, top, left + GetSystemMetrics(SM_CXVIRTUALSCREEN), top + GetSystemMetrics(SM_CYVIRTUALSCREEN)};
}

std::vector<DisplayMonitor> displayMonitors() {
    std::vector<DisplayMonitor> monitors;
    EnumDisplayMonitors(nullptr, nullptr, addMonitor, reinterpret_cast<LPARAM>(&monitors));
    return monitors;
}

}  // namespace halvora::renderer
