#include "hack_options.h"

#include <array>
#include <charconv>
#include <limits>
#include <system_error>

#include "whole_number.h"

namespace halvora {
namespace {

// Ranges the scene runs with and still shows light trails:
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

const SceneOption* sceneOptionNamed(std::string_view name) {
    for (const SceneOption& option : kSceneOptions) {
        if (option.name == name) {
            return &option;
        }
    }
    return nullptr;
}

// XScreenSaver writes options with one dash or, since version 6, with two.
std::optional<std::string_view> optionName(std::string_view arg) {
    if (arg.starts_with("--")) {
        arg.remove_prefix(2);
    } else if (arg.starts_with("-")) {
        arg.remove_prefix(1);
    } else {
        return std::nullopt;
    }
    if (arg.empty()) {
        return std::nullopt;
    }
    return arg;
}

std::string quoted(std::string_view text) { return "'" + std::string(text) + "'"; }

bool readWholeNumber(std::string_view arg, std::string_view value, int32_t lowest, int32_t highest,
                     int32_t& destination, std::string& error) {
    const auto number = parseWholeNumber<int64_t>(value);
    if (!number) {
        error = std::string(arg) + " takes a whole number, not " + quoted(value);
        return false;
    }
    if (*number < lowest || *number > highest) {
        error = std::string(arg) + " takes " + std::to_string(lowest) + " to " + std::to_string(highest) + ", not " +
                std::string(value);
        return false;
    }
    destination = static_cast<int32_t>(*number);
    return true;
}

// The option that takes a value, applied; false with the reason when it is refused.
bool applyValueOption(std::string_view name, std::string_view arg, std::string_view value, HackOptions& options,
                      std::string& error) {
    if (name == "window-id") {
        const auto window = parseWindowId(value);
        if (!window) {
            error = std::string(arg) + " takes a window id (decimal or 0x hexadecimal), not " + quoted(value);
            return false;
        }
        options.target = DrawTarget::givenWindow;
        options.windowId = *window;
        return true;
    }
    if (name == "delay") {
        return readWholeNumber(arg, value, 0, kLongestFrameDelayMicroseconds, options.frameDelayMicroseconds, error);
    }
    if (name == "seed") {
        const auto seed = parseWholeNumber<uint32_t>(value);
        if (!seed) {
            error = std::string(arg) + " takes a whole number from 0 to 4294967295, not " + quoted(value);
            return false;
        }
        options.seed = *seed;
        return true;
    }
    const SceneOption* scene = sceneOptionNamed(name);
    return readWholeNumber(arg, value, scene->lowest, scene->highest, options.settings.*(scene->member), error);
}

bool takesValue(std::string_view name) {
    return name == "window-id" || name == "delay" || name == "seed" || sceneOptionNamed(name) != nullptr;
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
    for (std::size_t i = 0; i < args.size(); ++i) {
        const std::string_view arg = args[i];
        const auto name = optionName(arg);
        if (!name) {
            error = "unexpected argument " + quoted(arg);
            return std::nullopt;
        }
        if (*name == "root") {
            rootAsked = true;
        } else if (*name == "fps") {
            options.showFps = true;
        } else if (*name == "help" || *name == "h") {
            options.helpAsked = true;
        } else if (takesValue(*name)) {
            if (i + 1 == args.size()) {
                error = std::string(arg) + " needs a value";
                return std::nullopt;
            }
            if (!applyValueOption(*name, arg, args[++i], options, error)) {
                return std::nullopt;
            }
        } else {
            error = "unknown option " + quoted(arg);
            return std::nullopt;
        }
    }
    // An explicit -window-id wins over -root.
    if (rootAsked && options.target == DrawTarget::ownWindow) {
        options.target = DrawTarget::rootWindow;
        if (xscreensaverWindow != nullptr && *xscreensaverWindow != '\0') {
            const auto window = parseWindowId(xscreensaverWindow);
            if (!window) {
                error = "XSCREENSAVER_WINDOW is not a window id: " + quoted(xscreensaverWindow);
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
        "  -delay N       microseconds from one frame to the next, 0 to 100000 (16667: 60 a second)\n"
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
