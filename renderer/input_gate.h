#pragma once

#include <cstdint>

// The rules that turn cursor travel and other input into a close request. Free of the
// window system so that they can be checked without a screen.

namespace halvora::renderer {

struct CursorPoint {
    int32_t x = 0;
    int32_t y = 0;
};

// Largest cursor travel (horizontal plus vertical distance) that does not end the saver.
inline constexpr int32_t mouseThreshold = 4;

int64_t cursorTravel(CursorPoint from, CursorPoint to);

class InputGate {
public:
    void takeBaseline(CursorPoint cursor) { savedCursor_ = cursor; }
    // A key, a button or losing activation: from now on a close is honoured.
    void arm() { closeArmed_ = true; }
    // One movement report with the cursor's current position; true when the saver should
    // be asked to close. The first report only marks itself seen: the system sends one when
    // the window appears under a resting cursor, and it may carry a stale position.
    bool moveEndsSaver(CursorPoint cursor);

    bool closeArmed() const { return closeArmed_; }
    bool firstMoveSeen() const { return firstMoveSeen_; }
    CursorPoint savedCursor() const { return savedCursor_; }

private:
    CursorPoint savedCursor_{};
    bool firstMoveSeen_ = false;
    bool closeArmed_ = false;
};

}  // namespace halvora::renderer
