/*
 * Parses the trace options and decides which frames get printed. Each --set assignment goes
 * straight into the settings, and their combination is judged after the last argument.
 * Intermediate combinations are therefore not refused.
 */
#include "trace_options.h"

#include <string_view>

#include "options/option_table.h"

namespace halvora {
namespace {

// Settings the scene cannot be built with: negative counts or an empty ring.
bool settingsCanRun(const SceneSettings& s) {
    constexpr int64_t kMostPoints = 100'000'000;
    if (s.fieldCount < 0 || s.trailsPerField < 0 || s.trailLength < 1) {
        return false;
    }
    // Two 32-bit factors fit in 64 bits; a third might not, so divide instead.
    const int64_t pointsPerField = int64_t{s.trailsPerField} * s.trailLength;
    // With 4 fields the limit per field is 25,000,000 points. Zero fields are accepted before the
    // division, which would otherwise divide by zero.
    return s.fieldCount == 0 || pointsPerField <= kMostPoints / s.fieldCount;
}

// --set NAME=VALUE, with NAME as the scene's code spells it.
std::optional<std::string> applySetting(std::string_view assignment, SceneSettings& settings) {
    const auto equals = assignment.find('=');
    if (equals == std::string_view::npos) return "NAME=VALUE";
    // The lookup gives a pointer to a member of SceneSettings, so one piece of code can store any
    // setting it finds by name.
    const auto member = sceneSettingNamed(assignment.substr(0, equals));
    if (member == nullptr) return "the name of a scene setting before '='";
    // A result here means the number was refused; its text is extended to say where the number
    // belongs.
    if (auto takes = takeWholeNumber<int32_t>(settings.*member)(assignment.substr(equals + 1)))
        return *takes + " after '='";
    return std::nullopt;
}

}  // namespace

std::optional<TraceOptions> parseTraceOptions(std::span<const char* const> args, std::string& error) {
    TraceOptions options;
    const CommandOption table[] = {
        {"seed", takeWholeNumber<uint32_t>(options.seed)},
        {"frames", takeWholeNumber<int32_t>(options.frames, 0)},
        {"every", takeWholeNumber<int32_t>(options.every, 0)},
        {"set", [&options](std::string_view value) { return applySetting(value, options.settings); }},
        {"draws", setFlag(options.draws)},
    };
    if (!readCommandOptions(args, table, error)) {
        return std::nullopt;
    }
    if (!settingsCanRun(options.settings)) {
        error =
            "these settings make no scene: counts must not be negative, trailLength at least 1, "
            "at most 100000000 points";
        return std::nullopt;
    }
    return options;
}

// The last frame is printed whatever the interval: 10 frames with every 4 print 4, 8 and 10. With
// every 0 just the last is printed, and the test before the remainder avoids dividing by zero.
bool tracePrintsFrame(int32_t frame, int32_t frames, int32_t every) {
    return frame == frames || (every > 0 && frame % every == 0);
}

}  // namespace halvora
