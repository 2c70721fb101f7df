/*
 * Subscribes the window to display and session changes and passes display states on to Visibility.
 * Registration fills a VisibilityNotifications record, which unregistering needs together with the
 * same window.
 */
#include "visibility_notifications.h"

#include <wtsapi32.h>

#include <cstring>

namespace halvora::renderer {

// visibility.h repeats these values to stay free of the platform headers; a mismatch stops the
// build here.
static_assert(session_change::kConsoleConnect == WTS_CONSOLE_CONNECT);
static_assert(session_change::kConsoleDisconnect == WTS_CONSOLE_DISCONNECT);
static_assert(session_change::kRemoteConnect == WTS_REMOTE_CONNECT);
static_assert(session_change::kRemoteDisconnect == WTS_REMOTE_DISCONNECT);
static_assert(session_change::kLock == WTS_SESSION_LOCK);
static_assert(session_change::kUnlock == WTS_SESSION_UNLOCK);

namespace {

// The two display power settings, spelled out here so that no import library has to carry them.
// The session's own display status exists from Windows 8 on; the console's from Windows 7.
constexpr GUID kConsoleDisplayState{0x6fe69556, 0x704a, 0x47a0, {0x8f, 0x24, 0xc2, 0x8d, 0x93, 0x6f, 0xda, 0x47}};
constexpr GUID kSessionDisplayStatus{0x2b84c20e, 0xad23, 0x4ddf, {0x93, 0xdb, 0x05, 0xff, 0xbd, 0x7e, 0xfc, 0xa5}};

// Comparing bytes is exact because a GUID has no padding.
bool sameGuid(const GUID& a, const GUID& b) { return std::memcmp(&a, &b, sizeof a) == 0; }

}  // namespace

// The three registrations stand alone: one that fails leaves a null handle or false, and the
// others still deliver.
void registerVisibilityNotifications(HWND window, VisibilityNotifications& notifications) {
    notifications.consoleDisplay =
        RegisterPowerSettingNotification(window, &kConsoleDisplayState, DEVICE_NOTIFY_WINDOW_HANDLE);
    notifications.sessionDisplay =
        RegisterPowerSettingNotification(window, &kSessionDisplayStatus, DEVICE_NOTIFY_WINDOW_HANDLE);
    notifications.sessionRegistered = WTSRegisterSessionNotification(window, NOTIFY_FOR_THIS_SESSION) != FALSE;
}

void unregisterVisibilityNotifications(HWND window, VisibilityNotifications& notifications) {
    if (notifications.consoleDisplay != nullptr) UnregisterPowerSettingNotification(notifications.consoleDisplay);
    if (notifications.sessionDisplay != nullptr) UnregisterPowerSettingNotification(notifications.sessionDisplay);
    if (notifications.sessionRegistered) WTSUnRegisterSessionNotification(window);
    // Clearing the record makes a second call do nothing, so no handle is released twice.
    notifications = VisibilityNotifications{};
}

// `setting` is the lParam of a power-setting broadcast, valid only while that message is handled,
// so the state is copied out at once.
void readPowerSetting(LPARAM setting, Visibility& visibility) {
    const auto* power = reinterpret_cast<const POWERBROADCAST_SETTING*>(setting);
    // Too short a payload is dropped, leaving the last known display state in force.
    if (power == nullptr || power->DataLength < sizeof(DWORD)) return;
    DWORD state = 0;
    // Data is a plain byte array, so copying avoids relying on its alignment.
    std::memcpy(&state, power->Data, sizeof state);
    if (sameGuid(power->PowerSetting, kConsoleDisplayState)) visibility.consoleDisplay(state);
    if (sameGuid(power->PowerSetting, kSessionDisplayStatus)) visibility.sessionDisplay(state);
}

}  // namespace halvora::renderer
