#pragma once

#include <cstdint>
#include <cstdio>
#include <vector>

#include "draw_collector.h"
#include "scene/scene_state.h"

namespace halvora {

// Prints the state after `frame` in the trace format; `draws` (may be empty) are the
// points drawn in that frame, in drawing order.
void printTraceFrame(std::FILE* out, int32_t frame, const SceneState& state, const std::vector<DrawRecord>& draws);

}  // namespace halvora
