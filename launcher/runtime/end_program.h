#pragma once
// Ending the program: the process stops at once. No further handler runs, no query-unload or
// unload handler of a loaded form included.
#include <cstdint>

namespace halvora::runtime {

[[noreturn]] void EndProgram();

// From now on the program ends by itself after `limitMs` at the latest, whatever its thread is
// doing then (waiting inside a library for a device that never answers, say). False when the
// watch could not be started.
bool EndProgramWithin(std::uint32_t limitMs);

}  // namespace halvora::runtime
