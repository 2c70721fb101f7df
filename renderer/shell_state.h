#pragma once

#include "input_gate.h"

#include <windows.h>

// The renderer shell's state: one set per process, since the program has exactly one window.
struct ShellState {
    HINSTANCE instanceHandle = nullptr;
    HWND saverWindow = nullptr;
    InputGate input;  // savedCursor, firstMoveSeen, closeArmed
    bool animationRunning = false;
};

ShellState& shell();
