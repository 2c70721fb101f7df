#pragma once

#include <windows.h>

#include "visibility.h"

namespace halvora::renderer {

// The window's registrations for the notifications that tell whether the saver is seen: the
// display state power settings and the session's changes.
struct VisibilityNotifications {
    HPOWERNOTIFY consoleDisplay = nullptr;
    HPOWERNOTIFY sessionDisplay = nullptr;
    bool sessionRegistered = false;
};

// Registers for whatever the system offers; a system without one of them simply sends nothing.
void registerVisibilityNotifications(HWND window, VisibilityNotifications& notifications);
void unregisterVisibilityNotifications(HWND window, VisibilityNotifications& notifications);

// WM_POWERBROADCAST with PBT_POWERSETTINGCHANGE: the display state it carries, if it is one.
void readPowerSetting(LPARAM setting, Visibility& visibility);

}  // namespace halvora::renderer
