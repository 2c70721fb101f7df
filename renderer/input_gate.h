#pragma once

#include <cstdint>
#include <optional>

// The rules that turn cursor travel and other input into a close request. Free of the
// window system so that they can be checked without a screen.

namespace halvora::renderer {

struct CursorPoint {
    int32_t x = 0;
    int32_t y = 0;
};

// Largest cursor travel (horizontal plus vertical distance) that does not end the saver.
inline constexpr int32_t mouseThreshold = 4;

// When a monitor goes away, the system moves the cursor off it in one leap of hundreds of
// pixels, while a hand's move arrives as steps of a few. Under Wine that leap is reported
// about 0.2 s before the display change itself, so a leap at least this long is held for up to
// kLeapHoldMs: a display change within that time makes it the system's, while a hand's further
// movement beyond the threshold, or the time running out, ends the saver as the leap would
// have. A further leap in that time is the system's placing the cursor again; a leap right
// after a display change is the system's at once. The hold is long enough for a busy machine
// (the change took up to 0.2 s to follow the leap on an idle one); only a lone leap with no
// movement after it, which no hand makes, waits that long.
inline constexpr int64_t kSystemLeapPixels = 100;
inline constexpr uint64_t kLeapHoldMs = 1000;

int64_t cursorTravel(CursorPoint from, CursorPoint to);

enum class MoveVerdict {
    Stays,      // the saver goes on
    EndsSaver,  // ask the window to close
    LeapHeld,   // wait for a display change, at most kLeapHoldMs, then ask heldLeapEndsSaver
};

class InputGate {
public:
    // A new baseline: at start, after a refused password, after a display change.
    void takeBaseline(CursorPoint cursor) {
        savedCursor_ = cursor;
        heldLeap_.reset();
    }
    // A key, a button or losing activation: from now on a close is honoured.
    void arm() { closeArmed_ = true; }
    // One movement report with the cursor's current position at `nowMs`. The first report
    // only marks itself seen: the system sends one when the window appears under a resting
    // cursor, and it may carry a stale position.
    MoveVerdict judgeMove(CursorPoint cursor, uint64_t nowMs);
    // The desktop changed at `nowMs`; `cursor` is where the system has put the cursor.
    void displayChanged(CursorPoint cursor, uint64_t nowMs);
    // The hold of a leap is over: true when the leap still stands, so the saver should close.
    bool heldLeapEndsSaver();

    bool closeArmed() const { return closeArmed_; }
    bool firstMoveSeen() const { return firstMoveSeen_; }
    bool leapHeld() const { return heldLeap_.has_value(); }
    CursorPoint savedCursor() const { return savedCursor_; }

private:
    bool systemMovedCursor(uint64_t nowMs) const;

    CursorPoint savedCursor_{};
    bool firstMoveSeen_ = false;
    bool closeArmed_ = false;
    std::optional<CursorPoint> heldLeap_;  // where a held leap landed
    std::optional<uint64_t> lastDisplayChangeMs_;
};

}  // namespace halvora::renderer
