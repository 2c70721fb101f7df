/*
 * Keeps one process-wide pointer choice, sets the cursor at once when it changes, and sets the
 * hourglass again whenever a window handles WM_SETCURSOR, since Windows asks anew as the mouse
 * moves.
 */
#include "runtime/mouse_pointer.h"

#include <windows.h>

namespace halvora::runtime {
namespace {

MousePointer chosen = MousePointer::Default;

}  // namespace

void SetScreenMousePointer(MousePointer pointer) {
    chosen = pointer;
    SetCursor(LoadCursorA(nullptr, pointer == MousePointer::Hourglass ? IDC_WAIT : IDC_ARROW));
}

MousePointer ScreenMousePointer() { return chosen; }

bool ApplyMousePointer() {
    if (chosen != MousePointer::Hourglass) return false;
    SetCursor(LoadCursorA(nullptr, IDC_WAIT));
    return true;
}

}  // namespace halvora::runtime
