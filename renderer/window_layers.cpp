#include "window_layers.h"

#include "password.h"
#include "shell_state.h"
#include "visibility_notifications.h"
#include "window_graphics.h"

namespace halvora::renderer {
namespace {

// Runs out when a leap of the cursor has waited long enough for a display change.
constexpr UINT_PTR kLeapHoldTimer = 1;

CursorPoint cursorNow() {
    POINT cursor{};
    GetCursorPos(&cursor);
    return {static_cast<int32_t>(cursor.x), static_cast<int32_t>(cursor.y)};
}

bool isSwallowedSystemCommand(WPARAM command) {
    // The low four bits of a system command are used by the system itself.
    switch (command & 0xFFF0) {
        case SC_NEXTWINDOW:
        case SC_PREVWINDOW:
        case SC_SCREENSAVE:
            return true;
        default:
            return false;
    }
}

void requestClose(HWND window) {
    // Armed first, since closeAllowed turns away a WM_CLOSE that finds the input unarmed. Posting
    // lets the current message finish before the password is asked for.
    shell().input.arm();
    PostMessageA(window, WM_CLOSE, 0, 0);
}

// WM_MOUSEMOVE: the message's own coordinates are not used, only the cursor's position.
void onMouseMove(HWND window) {
    switch (shell().input.judgeMove(cursorNow(), GetTickCount64())) {
        case MoveVerdict::EndsSaver:
            PostMessageA(window, WM_CLOSE, 0, 0);
            break;
        case MoveVerdict::LeapHeld:
            SetTimer(window, kLeapHoldTimer, static_cast<UINT>(kLeapHoldMs), nullptr);
            break;
        case MoveVerdict::Stays:
            break;
    }
}

// The hold of a leap ran out: without a display change in the meantime it was the user's.
void onLeapHoldOver(HWND window) {
    KillTimer(window, kLeapHoldTimer);
    if (shell().input.heldLeapEndsSaver()) PostMessageA(window, WM_CLOSE, 0, 0);
}

// WM_DISPLAYCHANGE, WM_DPICHANGED: where the system put the cursor is the new baseline, and a
// leap it made just before is not the user's.
void onDisplayChange() { shell().input.displayChanged(cursorNow(), GetTickCount64()); }

// WM_POWERBROADCAST: only the display state's setting changes matter.
void onPowerBroadcast(WPARAM event, LPARAM setting) {
    if (event == PBT_POWERSETTINGCHANGE) readPowerSetting(setting, shell().visibility);
}

// WM_CLOSE: ignored until input armed it; a refused password keeps the saver running
// from where the user left the dialog.
bool closeAllowed(HWND window) {
    if (!shell().input.closeArmed()) return false;
    if (verifyPassword(window) == 0) {
        shell().input.takeBaseline(cursorNow());
        return false;
    }
    return true;
}

}  // namespace

LRESULT CALLBACK saverWindowProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
    switch (message) {
        case WM_CREATE:
            shell().input.takeBaseline(cursorNow());
            SetCursor(nullptr);
            break;
        case WM_DESTROY:
            // Only queues the quit; the message still goes on to lifecycleHook, which shuts the
            // graphics down.
            PostQuitMessage(0);
            break;
        case WM_SYSCOMMAND:
            // Returning here skips both lower layers, so DefWindowProcA cannot start a screen
            // saver or switch windows over this one.
            if (isSwallowedSystemCommand(wParam)) return 0;
            break;
        default:
            break;
    }
    return lifecycleHook(window, message, wParam, lParam);
}

LRESULT lifecycleHook(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
    switch (message) {
        case WM_CREATE:
            applyWindowSceneSettings(window);
            SetThreadPriority(GetCurrentThread(), THREAD_PRIORITY_LOWEST);
            initGraphics(window);
            shell().animationRunning = true;
            registerVisibilityNotifications(window, shell().notifications);
            break;
        case WM_DESTROY:
            shell().animationRunning = false;
            unregisterVisibilityNotifications(window, shell().notifications);
            shutdownGraphics(window);
            break;
        case WM_DISPLAYCHANGE:
        case WM_DPICHANGED:
            followDisplayChange(window);
            break;
        case WM_POWERBROADCAST:
            onPowerBroadcast(wParam, lParam);
            break;
        case WM_WTSSESSION_CHANGE:
            shell().visibility.sessionChanged(static_cast<uint32_t>(wParam));
            break;
        default:
            break;
    }
    return inputProc(window, message, wParam, lParam);
}

LRESULT inputProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
    if (message == WM_CLOSE) return closeAllowed(window) ? DefWindowProcA(window, message, wParam, lParam) : 0;
    if (shell().passwordDialogActive) return DefWindowProcA(window, message, wParam, lParam);

    switch (message) {
        case WM_SHOWWINDOW:
            if (wParam != 0) SetCursor(nullptr);
            break;
        case WM_SETCURSOR:
            SetCursor(nullptr);
            return TRUE;
        case WM_ACTIVATEAPP:
            if (wParam == 0) requestClose(window);
            break;
        case WM_KEYDOWN:
        case WM_SYSKEYDOWN:
        case WM_LBUTTONDOWN:
        case WM_RBUTTONDOWN:
        case WM_MBUTTONDOWN:
            requestClose(window);
            break;
        case WM_MOUSEMOVE:
            onMouseMove(window);
            break;
        case WM_DISPLAYCHANGE:
        case WM_DPICHANGED:
            onDisplayChange();
            break;
        case WM_TIMER:
            if (wParam == kLeapHoldTimer) onLeapHoldOver(window);
            break;
        default:
            break;
    }
    return DefWindowProcA(window, message, wParam, lParam);
}

}  // namespace halvora::renderer
