#pragma once

#include <cstdint>

namespace halvora {

// What tells one run of the hack from every other, even from a run started in the same
// instant for the next monitor (as lockers and XScreenSaver start them).
struct RunIdentity {
    uint64_t clockNanoseconds = 0;  // the calendar time, in nanoseconds
    uint64_t processId = 0;
    uint64_t windowId = 0;  // the window drawn into; 0 for the root window
};

// The scene's seed when none is given: every part of the identity changes it, each bit of
// it reaching every bit of the seed.
uint32_t defaultSeed(const RunIdentity& run);

}  // namespace halvora
