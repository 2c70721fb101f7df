/*
 * Measures cursor travel and decides when movement should close the saver.
 */
#include "input_gate.h"

namespace halvora::renderer {

int64_t cursorTravel(CursorPoint from, CursorPoint to) {
    // Widened first, since the difference of two 32-bit coordinates can overflow.
    const int64_t across = static_cast<int64_t>(from.x) - to.x;
    const int64_t down = static_cast<int64_t>(from.y) - to.y;
    return (across < 0 ? -across : across) + (down < 0 ? -down : down);
}

bool InputGate::moveEndsSaver(CursorPoint cursor) {
    if (firstMoveSeen_)
        closeArmed_ = true;
    else
        firstMoveSeen_ = true;

    if (cursorTravel(savedCursor_, cursor) > mouseThreshold) return true;
    // Travel counts from the previous report, so repeated steps of 4 never add up, while a single
    // 5 closes.
    savedCursor_ = cursor;
    return false;
}

}  // namespace halvora::renderer
