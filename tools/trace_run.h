#pragma once

#include <cstdio>

#include "trace_options.h"

namespace halvora {

// Seeds, sets up and simulates the scene as the options say, printing the trace to `out`.
void runTrace(const TraceOptions& options, std::FILE* out);

}  // namespace halvora
