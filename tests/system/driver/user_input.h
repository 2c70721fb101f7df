#pragma once
#include <windows.h>

namespace halvora::test {

enum class MouseButton { Left, Right, Middle };

// Input as the user makes it: through the system's input queue, to whatever window has the
// focus or lies under the cursor.
void placeCursor(int x, int y);  // SetCursorPos
POINT cursorPosition();
void moveCursorTo(int x, int y);       // SendInput absolute move, anywhere on the desktop
void pressKey(WORD virtualKey);        // key down and up
void pressButton(MouseButton button);  // button down and up at the cursor
void buttonDown(MouseButton button);
void buttonUp(MouseButton button);
// Down and up at that point, wherever the cursor may be by then.
void pressButtonAt(int x, int y, MouseButton button = MouseButton::Left);
void clickAt(int x, int y, MouseButton button = MouseButton::Left);  // moveCursorTo, pressButtonAt

// Lets the cursor settle before a program is started under it, so that the position the
// program reads agrees with its first mouse report (Wine: see the measured notes).
void restCursorAt(int x, int y);

}  // namespace halvora::test
