#include "input_gate.h"

namespace halvora::renderer {

int64_t cursorTravel(CursorPoint from, CursorPoint to) {
    // Widened first, since the difference of two 32-bit coordinates can overflow.
    const int64_t across = static_cast<int64_t>(from.x) - to.x;
    const int64_t down = static_cast<int64_t>(from.y) - to.y;
    return (across < 0 ? -across : across) + (down < 0 ? -down : down);
}

MoveVerdict InputGate::judgeMove(CursorPoint cursor, uint64_t nowMs) {
    const bool firstMove = !firstMoveSeen_;
    if (firstMove)
        firstMoveSeen_ = true;
    else
        closeArmed_ = true;

    if (heldLeap_) {
        const int64_t onward = cursorTravel(*heldLeap_, cursor);
        // The system may place the cursor more than once (Wine: first onto the nearest edge of the
        // old desktop, then onto the new one); a hand that goes on moving was the user's all along.
        if (onward >= kSystemLeapPixels) heldLeap_ = cursor;
        return onward > mouseThreshold && onward < kSystemLeapPixels ? MoveVerdict::EndsSaver : MoveVerdict::Stays;
    }

    const int64_t travel = cursorTravel(savedCursor_, cursor);
    if (travel <= mouseThreshold) {
        savedCursor_ = cursor;
        return MoveVerdict::Stays;
    }
    if (firstMove || travel < kSystemLeapPixels) return MoveVerdict::EndsSaver;
    if (systemMovedCursor(nowMs)) {
        savedCursor_ = cursor;
        return MoveVerdict::Stays;
    }
    heldLeap_ = cursor;
    return MoveVerdict::LeapHeld;
}

void InputGate::displayChanged(CursorPoint cursor, uint64_t nowMs) {
    lastDisplayChangeMs_ = nowMs;
    takeBaseline(cursor);
}

bool InputGate::heldLeapEndsSaver() {
    const bool held = heldLeap_.has_value();
    heldLeap_.reset();
    return held;
}

bool InputGate::systemMovedCursor(uint64_t nowMs) const {
    return lastDisplayChangeMs_ && nowMs - *lastDisplayChangeMs_ <= kLeapHoldMs;
}

}  // namespace halvora::renderer
