#pragma once
// The screen's mouse pointer: the default pointer or the hourglass over every window of the
// launcher. Windows of the launcher that handle WM_SETCURSOR themselves ask ApplyMousePointer.
namespace halvora::runtime {

enum class MousePointer { Default, Hourglass };

void SetScreenMousePointer(MousePointer pointer);
MousePointer ScreenMousePointer();
// For WM_SETCURSOR: sets the hourglass and gives true while it is chosen; false leaves the
// window's own cursor to the default handling.
bool ApplyMousePointer();

}  // namespace halvora::runtime
