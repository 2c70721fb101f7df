#include "trace_options.h"

#include <string_view>

#include "whole_number.h"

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
    return s.fieldCount == 0 || pointsPerField <= kMostPoints / s.fieldCount;
}

bool applySetting(std::string_view assignment, SceneSettings& settings, std::string& error) {
    const auto equals = assignment.find('=');
    if (equals == std::string_view::npos) {
        error = "--set expects NAME=VALUE, got '" + std::string(assignment) + "'";
        return false;
    }
    const std::string_view name = assignment.substr(0, equals);
    const std::string_view text = assignment.substr(equals + 1);
    const auto member = sceneSettingNamed(name);
    if (member == nullptr) {
        error = "unknown scene setting '" + std::string(name) + "'";
        return false;
    }
    const auto value = parseWholeNumber<int32_t>(text);
    if (!value) {
        error = "value of " + std::string(name) + " is not an integer: '" + std::string(text) + "'";
        return false;
    }
    settings.*member = *value;
    return true;
}

}  // namespace

std::optional<TraceOptions> parseTraceOptions(std::span<const char* const> args, std::string& error) {
    TraceOptions options;
    for (std::size_t i = 0; i < args.size(); ++i) {
        const std::string_view arg = args[i];
        if (arg == "--draws") {
            options.draws = true;
            continue;
        }
        if (arg != "--seed" && arg != "--frames" && arg != "--every" && arg != "--set") {
            error = "unknown argument '" + std::string(arg) + "'";
            return std::nullopt;
        }
        if (i + 1 == args.size()) {
            error = std::string(arg) + " needs a value";
            return std::nullopt;
        }
        const std::string_view value = args[++i];
        if (arg == "--set") {
            if (!applySetting(value, options.settings, error)) {
                return std::nullopt;
            }
            continue;
        }
        if (arg == "--seed") {
            const auto seed = parseWholeNumber<uint32_t>(value);
            if (!seed) {
                error = "--seed expects an unsigned 32-bit integer, got '" + std::string(value) + "'";
                return std::nullopt;
            }
            options.seed = *seed;
            continue;
        }
        const auto count = parseWholeNumber<int32_t>(value);
        if (!count || *count < 0) {
            error = std::string(arg) + " expects a non-negative integer, got '" + std::string(value) + "'";
            return std::nullopt;
        }
        (arg == "--frames" ? options.frames : options.every) = *count;
    }
    if (!settingsCanRun(options.settings)) {
        error =
            "these settings make no scene: counts must not be negative, trailLength at least 1, "
            "at most 100000000 points";
        return std::nullopt;
    }
    return options;
}

bool tracePrintsFrame(int32_t frame, int32_t frames, int32_t every) {
    return frame == frames || (every > 0 && frame % every == 0);
}

}  // namespace halvora
