#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <string>

namespace halvora {

struct RenderOptions {
    uint32_t seed = 1;
    int32_t frames = 1;
    int32_t width = 640;
    int32_t height = 480;
    std::string out;
};

// Parses the arguments after the program name; on failure gives the message in `error`.
std::optional<RenderOptions> parseRenderOptions(std::span<const char* const> args, std::string& error);

}  // namespace halvora
