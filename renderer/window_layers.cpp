/*
 * Turns window messages into the start, the running and the end of the scene. Input ends it in two
 * stages: a key, a button or the loss of activation arms shell().input and posts WM_CLOSE, and the
 * password is asked for when that message comes down through the layers. The layers keep no state
 * of their own and share what they know through shell().
 */
#include "window_layers.h"

#include "password.h"
#include "shell_state.h"
#include "window_graphics.h"

namespace halvora::renderer {
namespace {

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
    if (shell().input.moveEndsSaver(cursorNow())) PostMessageA(window, WM_CLOSE, 0, 0);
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
            // Goes up once initGraphics has returned and comes down before shutdownGraphics
            // starts, so the flag covers just the time between the two.
            shell().animationRunning = true;
            break;
        case WM_DESTROY:
            shell().animationRunning = false;
            shutdownGraphics(window);
            break;
        default:
            break;
    }
    return inputProc(window, message, wParam, lParam);
}

LRESULT inputProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
    // DefWindowProcA answers WM_CLOSE by destroying the window, so returning 0 keeps the saver
    // running.
    if (message == WM_CLOSE) return closeAllowed(window) ? DefWindowProcA(window, message, wParam, lParam) : 0;
    // Without this, input and activation changes during the dialog would request another close,
    // and WM_SETCURSOR would hide the pointer.
    if (shell().passwordDialogActive) return DefWindowProcA(window, message, wParam, lParam);

    switch (message) {
        case WM_SHOWWINDOW:
            if (wParam != 0) SetCursor(nullptr);
            break;
        case WM_SETCURSOR:
            SetCursor(nullptr);
            // TRUE ends the handling, so DefWindowProcA does not put the class cursor back.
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
        default:
            break;
    }
    return DefWindowProcA(window, message, wParam, lParam);
}

}  // namespace halvora::renderer
