#include "hack_options.h"

#include <array>
#include <charconv>
#include <system_error>
#include <vector>

#include "options/option_table.h"

namespace halvora {
namespace {

// The settings by the names a user types, with the ranges the scene runs with and still shows
// light trails. The trace tool names them as the code does instead (sceneSettingNamed), since
// its traces are read against the code. Why these ranges:
// - counts and length keep a frame at most 10 x 10 x 1000 = 100,000 points (2 MB of trail
//   memory) and never build an empty field, trail or ring;
// - the sprite's half-size is size x 0.005 scene units, so 20 already glows over a
//   twentieth of the screen's height;
// - the reseed base (101 - rate)^2 is only meaningful from 0 (never) to 100 (every frame);
// - expansion scales every remembered point by 1 + rate x 0.0005 per frame: +-100 is 5 %,
//   which after a 300-frame life is a factor of a million out or a collapse to the centre;
// - wind moves every point by speed x 0.001 along z per frame: 100 carries a tail 30 units;
// - blur's fade alpha 0.5 - blur^(1/4) x 0.15495 turns negative above 108, so 100 is the end;
// - the spin angle only wraps upwards, so the speed stays from 0 to 100 (1 degree a frame);
// - drift velocities grow with the square of the speed; at 100 a coefficient crosses
//   its whole range in 33 frames.
constexpr std::array<SceneOption, 10> kSceneOptions{{
    {"fields", &SceneSettings::fieldCount, 1, 10, "flow fields"},
    {"trails", &SceneSettings::trailsPerField, 1, 10, "trails in each field"},
    {"length", &SceneSettings::trailLength, 1, 1000, "points in each trail"},
    {"size", &SceneSettings::spriteSize, 1, 20, "size of each glowing point"},
    {"reseed", &SceneSettings::reseedRate, 0, 100, "how often a field changes its pattern (0 never)"},
    {"expansion", &SceneSettings::expansionRate, -100, 100, "growth of every point from the centre (< 0 shrinks)"},
    {"wind", &SceneSettings::windSpeed, -100, 100, "drift of every point along the depth axis"},
    {"blur", &SceneSettings::blurAmount, 0, 100, "motion blur (0: the picture is cleared each frame)"},
    {"spin", &SceneSettings::spinSpeed, 0, 100, "speed of the view's turn"},
    {"drift", &SceneSettings::driftSpeed, 0, 100, "speed at which the patterns wander"},
}};

std::optional<std::string> takeWindowId(std::string_view text, HackOptions& options) {
    const auto window = parseWindowId(text);
    if (!window) return "a window id (decimal or 0x hexadecimal)";
    options.target = DrawTarget::givenWindow;
    options.windowId = *window;
    return std::nullopt;
}

}  // namespace

std::span<const SceneOption> sceneOptions() { return kSceneOptions; }

std::optional<unsigned long> parseWindowId(std::string_view text) {
    int base = 10;
    if (text.starts_with("0x") || text.starts_with("0X")) {
        text.remove_prefix(2);
        base = 16;
    }
    unsigned long id = 0;
    const char* end = text.data() + text.size();
    const auto [stop, failure] = std::from_chars(text.data(), end, id, base);
    if (text.empty() || failure != std::errc{} || stop != end || id == 0) {
        return std::nullopt;
    }
    return id;
}

std::optional<HackOptions> parseHackOptions(std::span<const char* const> args, const char* xscreensaverWindow,
                                            std::string& error) {
    HackOptions options;
    bool rootAsked = false;
    std::vector<CommandOption> table{
        {"root", setFlag(rootAsked)},
        {"fps", setFlag(options.showFps)},
        {"help", setFlag(options.helpAsked)},
        {"h", setFlag(options.helpAsked)},
        {"window-id", [&options](std::string_view value) { return takeWindowId(value, options); }},
        {"delay", takeWholeNumber<int32_t>(options.frameDelayMicroseconds, 0, kLongestFrameDelayMicroseconds)},
        {"seed", takeWholeNumber<uint32_t>(options.seed)},
    };
    for (const SceneOption& scene : kSceneOptions) {
        table.push_back(
            {scene.name, takeWholeNumber<int32_t>(options.settings.*(scene.member), scene.lowest, scene.highest)});
    }
    if (!readCommandOptions(args, table, error)) {
        return std::nullopt;
    }
    // An explicit -window-id wins over -root.
    if (rootAsked && options.target == DrawTarget::ownWindow) {
        options.target = DrawTarget::rootWindow;
        if (xscreensaverWindow != nullptr && *xscreensaverWindow != '\0') {
            const auto window = parseWindowId(xscreensaverWindow);
            if (!window) {
                error = "XSCREENSAVER_WINDOW is not a window id: '" + std::string(xscreensaverWindow) + "'";
                return std::nullopt;
            }
            options.target = DrawTarget::givenWindow;
            options.windowId = *window;
        }
    }
    return options;
}

std::string hackUsage() {
    std::string usage =
        "usage: halvora [-root | -window-id ID] [-fps] [-delay N] [-seed N] [scene options]\n"
        "  -root          draw into $XSCREENSAVER_WINDOW, or the root window when it is unset\n"
        "  -window-id ID  draw into the window ID (decimal or 0x hexadecimal)\n"
        "                 (neither: a 640x480 window of its own; q or Escape ends it)\n"
        "  -fps           show the frames per second in the lower left corner\n"
        "  -delay N       microseconds from one frame to the next, 0 to 100000 (" +
        std::to_string(kDefaultFrameDelayMicroseconds) +
        ": 60 a second)\n"
        "  -seed N        the scene's random seed, 0 to 4294967295 (default: new for every run)\n"
        "scene options (default in brackets):\n";
    for (const SceneOption& option : kSceneOptions) {
        std::string line = "  -" + std::string(option.name) + " N";
        line.resize(17, ' ');
        line += std::string(option.meaning) + ", " + std::to_string(option.lowest) + " to " +
                std::to_string(option.highest) + " [" + std::to_string(kFixedSceneSettings.*(option.member)) + "]\n";
        usage += line;
    }
    return usage;
}

}  // namespace halvora
