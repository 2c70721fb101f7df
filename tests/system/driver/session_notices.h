#pragma once
#include <windows.h>

namespace halvora::test {

// The display states a power-setting notification carries (GUID_CONSOLE_DISPLAY_STATE,
// GUID_SESSION_DISPLAY_STATUS).
enum class DisplayState : DWORD { Off = 0, On = 1, Dimmed = 2 };

// Notifications that Windows sends a program and Wine never does, delivered to `window` of
// another process as Windows delivers them; each returns whether the window's process got it.
// WM_POWERBROADCAST / PBT_POWERSETTINGCHANGE with a POWERBROADCAST_SETTING for `setting` that
// lies in the receiving process's memory, freed once it has answered.
bool sendDisplayState(HWND window, const GUID& setting, DisplayState state);
// WM_WTSSESSION_CHANGE with `event` (WTS_SESSION_LOCK, WTS_SESSION_UNLOCK, WTS_CONSOLE_DISCONNECT,
// WTS_CONSOLE_CONNECT, ...) for the session the test runs in.
bool sendSessionChange(HWND window, WPARAM event);

}  // namespace halvora::test
