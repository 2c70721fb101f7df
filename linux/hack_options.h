#pragma once

// The command line of the XScreenSaver hack: XScreenSaver's own options (-root,
// -window-id, -fps, -delay), the ten scene settings by names a user understands, and the
// seed. Plain C++: no X11 here, so every rule is tested natively.

#include <chrono>
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>

#include "scene/frame_pacer.h"
#include "scene/scene_settings.h"

namespace halvora {

// Where the hack draws.
enum class DrawTarget {
    ownWindow,    // neither -root nor -window-id: a 640x480 window of its own
    rootWindow,   // -root without XSCREENSAVER_WINDOW
    givenWindow,  // -window-id ID, or -root with XSCREENSAVER_WINDOW set
};

// At most 60 frames a second, as the Windows renderer paces itself.
inline constexpr int32_t kDefaultFrameDelayMicroseconds =
    static_cast<int32_t>(std::chrono::round<std::chrono::microseconds>(kSaverFramePeriod).count());
inline constexpr int32_t kLongestFrameDelayMicroseconds = 100000;

struct HackOptions {
    DrawTarget target = DrawTarget::ownWindow;
    unsigned long windowId = 0;  // the window of givenWindow
    bool showFps = false;
    int32_t frameDelayMicroseconds = kDefaultFrameDelayMicroseconds;
    std::optional<uint32_t> seed;  // none: a seed of its own for every run (default_seed.h)
    SceneSettings settings = kFixedSceneSettings;
    bool helpAsked = false;
};

// One scene setting as a command-line option, with the values the scene runs well with.
struct SceneOption {
    std::string_view name;  // without the dash
    int32_t SceneSettings::*member;
    int32_t lowest;
    int32_t highest;
    std::string_view meaning;  // for the usage text
};

// The ten scene settings in the order of SceneSettings.
std::span<const SceneOption> sceneOptions();

// A window id as XScreenSaver writes it: decimal or 0x hexadecimal, not 0.
std::optional<unsigned long> parseWindowId(std::string_view text);

// Parses the arguments after the program name. `xscreensaverWindow` is the value of the
// environment variable XSCREENSAVER_WINDOW, or null when it is not set. On failure the
// one-line reason is in `error`.
std::optional<HackOptions> parseHackOptions(std::span<const char* const> args, const char* xscreensaverWindow,
                                            std::string& error);

// The usage text, several lines, each ending in a newline.
std::string hackUsage();

}  // namespace halvora
