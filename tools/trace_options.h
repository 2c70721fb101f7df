#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <string>

#include "scene/scene_settings.h"

namespace halvora {

struct TraceOptions {
    uint32_t seed = 1;
    int32_t frames = 1;
    int32_t every = 0;
    bool draws = false;
    SceneSettings settings = kFixedSceneSettings;
};

// Parses the arguments after the program name; on failure gives the message in `error`.
std::optional<TraceOptions> parseTraceOptions(std::span<const char* const> args, std::string& error);

// Whether the state after frame `frame` of `frames` is printed.
bool tracePrintsFrame(int32_t frame, int32_t frames, int32_t every);

}  // namespace halvora
