/*
 * Fills in the scene's settings and turns them into the numbers the drawing uses.
 */
#include "scene_settings.h"

#include <array>
#include <utility>

namespace halvora {

void applySceneSettings(SceneSettings& settings, const TitleSink& setTitle) {
    settings = kFixedSceneSettings;
    // An empty sink is skipped, since calling it would throw; the settings are assigned either
    // way.
    if (setTitle) {
        setTitle(kSceneWindowTitle);
    }
}

// `expansionRate` is an offset from no change: 100 gives a factor of 1.05, and the fixed 0 gives
// exactly 1.
DerivedValues deriveSceneValues(const SceneSettings& settings) {
    return {
        .expansionFactor = static_cast<float>(1.0 + settings.expansionRate * 0.0005),
        .windStep = static_cast<float>(settings.windSpeed * 0.001),
    };
}

// The result points to a member, not a value, and is applied to a particular object as
// `settings.*member`.
int32_t SceneSettings::*sceneSettingNamed(std::string_view name) {
    static constexpr std::array<std::pair<std::string_view, int32_t SceneSettings::*>, 10> kNames{{
        {"fieldCount", &SceneSettings::fieldCount},
        {"trailsPerField", &SceneSettings::trailsPerField},
        {"trailLength", &SceneSettings::trailLength},
        {"spriteSize", &SceneSettings::spriteSize},
        {"reseedRate", &SceneSettings::reseedRate},
        {"expansionRate", &SceneSettings::expansionRate},
        {"windSpeed", &SceneSettings::windSpeed},
        {"blurAmount", &SceneSettings::blurAmount},
        {"spinSpeed", &SceneSettings::spinSpeed},
        {"driftSpeed", &SceneSettings::driftSpeed},
    }};
    for (const auto& [settingName, member] : kNames) {
        if (settingName == name) {
            return member;
        }
    }
    return nullptr;
}

// Size 4 gives 0.02, a square 0.04 wide.
float spriteHalfSize(int32_t spriteSize) { return static_cast<float>(spriteSize * 0.005); }

}  // namespace halvora
