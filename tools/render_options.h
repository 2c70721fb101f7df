#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <string>

namespace halvora {

struct RenderOptions {
    uint32_t seed = 1;
    int32_t frames = 1;
    // Frames the scene is stepped first with nothing drawn, as in a saver that has run a while.
    int32_t warmUp = 0;
    int32_t width = 640;
    int32_t height = 480;
    std::string out;
    // Draw every sprite on its own (the reference form) instead of in one batch.
    bool perPoint = false;
    // Draw both forms side by side and compare their pictures after every frame.
    bool compare = false;
};

// Parses the arguments after the program name; on failure gives the message in `error`.
std::optional<RenderOptions> parseRenderOptions(std::span<const char* const> args, std::string& error);

}  // namespace halvora
