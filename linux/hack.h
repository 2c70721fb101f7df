#pragma once

#include "hack_options.h"

namespace halvora {

// Runs the hack until its window ends, a stop signal arrives or drawing becomes
// impossible; returns the exit status (0 for every ordinary end).
int runHack(const HackOptions& options);

}  // namespace halvora
