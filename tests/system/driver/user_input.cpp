#include "driver/user_input.h"

namespace halvora::test {
namespace {

void send(INPUT input) { SendInput(1, &input, sizeof(INPUT)); }

INPUT mouseInput(DWORD flags) {
    INPUT input{};
    input.type = INPUT_MOUSE;
    input.mi.dwFlags = flags;
    return input;
}

struct ButtonFlags {
    DWORD down;
    DWORD up;
};

ButtonFlags flagsOf(MouseButton button) {
    switch (button) {
        case MouseButton::Right:
            return {MOUSEEVENTF_RIGHTDOWN, MOUSEEVENTF_RIGHTUP};
        case MouseButton::Middle:
            return {MOUSEEVENTF_MIDDLEDOWN, MOUSEEVENTF_MIDDLEUP};
        default:
            return {MOUSEEVENTF_LEFTDOWN, MOUSEEVENTF_LEFTUP};
    }
}

// An input at a point of the desktop: the system moves the cursor there as part of the same
// event, before any button the flags add.
INPUT mouseInputAt(int x, int y, DWORD flags) {
    const int left = GetSystemMetrics(SM_XVIRTUALSCREEN);
    const int top = GetSystemMetrics(SM_YVIRTUALSCREEN);
    const int width = GetSystemMetrics(SM_CXVIRTUALSCREEN);
    const int height = GetSystemMetrics(SM_CYVIRTUALSCREEN);
    INPUT input = mouseInput(flags | MOUSEEVENTF_MOVE | MOUSEEVENTF_ABSOLUTE | MOUSEEVENTF_VIRTUALDESK);
    // Absolute coordinates run from 0 to 65535 across the whole desktop (the primary screen
    // alone when there is one monitor).
    input.mi.dx = static_cast<LONG>(((x - left) * 65535 + (width - 1) / 2) / (width - 1));
    input.mi.dy = static_cast<LONG>(((y - top) * 65535 + (height - 1) / 2) / (height - 1));
    return input;
}

}  // namespace

void placeCursor(int x, int y) { SetCursorPos(x, y); }

POINT cursorPosition() {
    POINT point{};
    GetCursorPos(&point);
    return point;
}

void moveCursorTo(int x, int y) { send(mouseInputAt(x, y, 0)); }

void pressKey(WORD virtualKey) {
    INPUT input{};
    input.type = INPUT_KEYBOARD;
    input.ki.wVk = virtualKey;
    send(input);
    input.ki.dwFlags = KEYEVENTF_KEYUP;
    send(input);
}

void buttonDown(MouseButton button) { send(mouseInput(flagsOf(button).down)); }
void buttonUp(MouseButton button) { send(mouseInput(flagsOf(button).up)); }

void pressButton(MouseButton button) {
    buttonDown(button);
    buttonUp(button);
}

void pressButtonAt(int x, int y, MouseButton button) {
    // Each event carries the point. Wine: a position set from here can still be overwritten by
    // a move another program had pending (one busy in a modal dialog catches up afterwards), and
    // a press sent at "the cursor" then lands where the pointer was before.
    const ButtonFlags flags = flagsOf(button);
    send(mouseInputAt(x, y, flags.down));
    send(mouseInputAt(x, y, flags.up));
}

void clickAt(int x, int y, MouseButton button) {
    moveCursorTo(x, y);
    pressButtonAt(x, y, button);
}

void restCursorAt(int x, int y) {
    // Wine: until a process has used the display, SetCursorPos may leave the X pointer where
    // it was, and the next program would start under the old position.
    ReleaseDC(nullptr, GetDC(nullptr));
    SetCursorPos(x, y);
    Sleep(200);
}

}  // namespace halvora::test
