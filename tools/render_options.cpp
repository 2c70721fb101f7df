/*
 * Turns the command line into render options through a table that ties each option name to a
 * function storing its value. Rules that involve two options are checked after the whole line is
 * read, so the order of arguments does not matter to them.
 */
#include "render_options.h"

#include <string_view>

#include "options/option_table.h"

namespace halvora {
namespace {

constexpr int32_t kLargestSide = 16384;

// Gives nothing when the size is accepted and otherwise a text saying what was expected. "640x480"
// splits at the first 'x' into width 640 and height 480.
std::optional<std::string> takeSize(std::string_view text, int32_t& width, int32_t& height) {
    const std::optional<std::string> refused = "WIDTHxHEIGHT, each 1 to " + std::to_string(kLargestSide);
    const auto x = text.find('x');
    if (x == std::string_view::npos) return refused;
    if (takeWholeNumber<int32_t>(width, 1, kLargestSide)(text.substr(0, x)) ||
        takeWholeNumber<int32_t>(height, 1, kLargestSide)(text.substr(x + 1)))
        return refused;
    return std::nullopt;
}

}  // namespace

std::optional<RenderOptions> parseRenderOptions(std::span<const char* const> args, std::string& error) {
    RenderOptions options;
    const CommandOption table[] = {
        {"seed", takeWholeNumber<uint32_t>(options.seed)},
        {"frames", takeWholeNumber<int32_t>(options.frames, 0)},
        {"warm-up", takeWholeNumber<int32_t>(options.warmUp, 0)},
        {"size", [&options](std::string_view value) { return takeSize(value, options.width, options.height); }},
        {"out", takeText(options.out)},
        {"per-point", setFlag(options.perPoint)},
        {"compare", setFlag(options.compare)},
    };
    if (!readCommandOptions(args, table, error)) {
        return std::nullopt;
    }
    // A comparison has its printed result and exit status, so it may go without a file.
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
