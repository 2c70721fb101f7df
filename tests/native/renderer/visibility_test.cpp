/*
 * Plays sequences of display and session events into a fresh Visibility and checks whether the
 * saver counts as seen after the last one. Each table row wraps its events as callables, so one
 * test body can mix the three kinds of report in any order. The rows show that the reasons for
 * being unseen are kept apart: clearing one does not clear another.
 */
#include "visibility.h"

#include <gtest/gtest.h>

#include <functional>
#include <vector>

#include "support/case_name.h"

namespace halvora::renderer {
namespace {

using Event = std::function<void(Visibility&)>;

// The state is captured by value, because the event runs long after this call has returned.
Event console(uint32_t state) {
    return [state](Visibility& v) { v.consoleDisplay(state); };
}
Event session(uint32_t state) {
    return [state](Visibility& v) { v.sessionDisplay(state); };
}
Event change(uint32_t code) {
    return [code](Visibility& v) { v.sessionChanged(code); };
}

struct VisibilityCase {
    const char* name;
    std::vector<Event> events;
    bool seen;
};

class VisibilityAfter : public testing::TestWithParam<VisibilityCase> {};

// Only the final answer is checked, not the steps between. With no events the loop does nothing,
// so the "Nothing" row tests that a new Visibility starts as seen.
TEST_P(VisibilityAfter, TheEventsSoFar) {
    Visibility visibility;
    for (const Event& event : GetParam().events)
        event(visibility);
    EXPECT_EQ(visibility.seen(), GetParam().seen);
}

using namespace session_change;

// In "UnlockedWhileTheDisplaysAreOff" the unlock lifts only the lock, and the displays still hide
// the saver. A remote connection does make up for a console disconnect, so those two act on the
// same condition. Dimmed displays count as seen.
INSTANTIATE_TEST_SUITE_P(
    Table, VisibilityAfter,
    testing::Values(VisibilityCase{"Nothing", {}, true},
                    VisibilityCase{"TheDisplaysOff", {console(kDisplayOff)}, false},
                    VisibilityCase{"TheDisplaysDimmed", {console(kDisplayDimmed)}, true},
                    VisibilityCase{"TheDisplaysOffThenOn", {console(kDisplayOff), console(kDisplayOn)}, true},
                    VisibilityCase{"OffThenDimmed", {console(kDisplayOff), console(kDisplayDimmed)}, true},
                    VisibilityCase{"TheSessionsDisplaysOff", {session(kDisplayOff)}, false},
                    // The console's report of "on" does not uncover a session whose own displays are off.
                    VisibilityCase{"TheSessionsOffAndTheConsoleOn", {session(kDisplayOff), console(kDisplayOn)}, false},
                    VisibilityCase{"Locked", {change(kLock)}, false},
                    VisibilityCase{"LockedThenUnlocked", {change(kLock), change(kUnlock)}, true},
                    VisibilityCase{"UnlockedWhileTheDisplaysAreOff",
                                   {console(kDisplayOff), change(kLock), change(kUnlock)},
                                   false},
                    VisibilityCase{"TheConsoleTakenAway", {change(kConsoleDisconnect)}, false},
                    VisibilityCase{"ReconnectedFromAfar", {change(kConsoleDisconnect), change(kRemoteConnect)}, true},
                    VisibilityCase{"TheRemoteViewerGone", {change(kRemoteDisconnect)}, false},
                    // Log-on and log-off (5 and 6), among others, say nothing about being seen.
                    VisibilityCase{"OtherChangesWhileLocked", {change(kLock), change(5), change(6)}, false},
                    VisibilityCase{"OtherChangesAlone", {change(5), change(9)}, true}),
    test::NamedBy(&VisibilityCase::name));

}  // namespace
}  // namespace halvora::renderer
