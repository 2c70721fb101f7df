#pragma once

#include "input_gate.h"
#include "visibility.h"
#include "visibility_notifications.h"

#include <windows.h>

namespace halvora::renderer {

// The renderer shell's state: one set per process, since the program has exactly one window.
struct ShellState {
    HINSTANCE instanceHandle = nullptr;
    HWND saverWindow = nullptr;
    InputGate input;  // savedCursor, firstMoveSeen, closeArmed
    bool animationRunning = false;
    // While nobody can see the saver (displays off, session locked or disconnected) it draws
    // nothing and only waits for messages.
    Visibility visibility;
    VisibilityNotifications notifications;
    // True exactly while the password component's entry point runs: the idle pass draws
    // nothing and the input procedure leaves every message to default handling.
    bool passwordDialogActive = false;
};

ShellState& shell();

}  // namespace halvora::renderer
