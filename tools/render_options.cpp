#include "render_options.h"

#include <string_view>

#include "whole_number.h"

namespace halvora {
namespace {

template <class Integer>
bool parseWhole(std::string_view text, Integer& value) {
    const auto parsed = parseWholeNumber<Integer>(text);
    if (parsed) {
        value = *parsed;
    }
    return parsed.has_value();
}

bool parseSize(std::string_view text, int32_t& width, int32_t& height) {
    constexpr int32_t kLargestSide = 16384;
    const auto x = text.find('x');
    return x != std::string_view::npos && parseWhole(text.substr(0, x), width) &&
           parseWhole(text.substr(x + 1), height) && width > 0 && height > 0 && width <= kLargestSide &&
           height <= kLargestSide;
}

}  // namespace

std::optional<RenderOptions> parseRenderOptions(std::span<const char* const> args, std::string& error) {
    RenderOptions options;
    for (std::size_t i = 0; i < args.size(); ++i) {
        const std::string_view arg = args[i];
        if (arg == "--per-point" || arg == "--compare") {
            (arg == "--per-point" ? options.perPoint : options.compare) = true;
            continue;
        }
        if (i + 1 == args.size()) {
            error = "'" + std::string(arg) + "' needs a value";
            return std::nullopt;
        }
        const std::string_view value = args[++i];
        bool valid = true;
        if (arg == "--seed") {
            valid = parseWhole(value, options.seed);
        } else if (arg == "--frames") {
            valid = parseWhole(value, options.frames) && options.frames >= 0;
        } else if (arg == "--warm-up") {
            valid = parseWhole(value, options.warmUp) && options.warmUp >= 0;
        } else if (arg == "--size") {
            valid = parseSize(value, options.width, options.height);
        } else if (arg == "--out") {
            options.out = value;
        } else {
            error = "unknown argument '" + std::string(arg) + "'";
            return std::nullopt;
        }
        if (!valid) {
            error = "bad value '" + std::string(value) + "' for " + std::string(arg);
            return std::nullopt;
        }
    }
    if (options.out.empty() && !options.compare) {
        error = "--out FILE.png is required";
        return std::nullopt;
    }
    if (options.perPoint && options.compare) {
        error = "--compare draws both forms; leave out --per-point";
        return std::nullopt;
    }
    return options;
}

}  // namespace halvora
