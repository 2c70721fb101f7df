#pragma once

#include <cstdint>
#include <functional>
#include <string_view>

namespace halvora {

// Ten fixed integers, assigned once when the renderer's window is created.
struct SceneSettings {
    int32_t fieldCount = 0;
    int32_t trailsPerField = 0;
    int32_t trailLength = 0;
    int32_t spriteSize = 0;
    int32_t reseedRate = 0;
    int32_t expansionRate = 0;
    int32_t windSpeed = 0;
    int32_t blurAmount = 0;
    int32_t spinSpeed = 0;
    int32_t driftSpeed = 0;
};

inline constexpr SceneSettings kFixedSceneSettings{
    .fieldCount = 5,
    .trailsPerField = 5,
    .trailLength = 300,
    .spriteSize = 4,
    .reseedRate = 80,
    .expansionRate = 0,
    .windSpeed = 0,
    .blurAmount = 30,
    .spinSpeed = 50,
    .driftSpeed = 50,
};

inline constexpr const char* kSceneWindowTitle = "Tavrin_VC";

// Receives the window title; the renderer forwards it to SetWindowTextA.
using TitleSink = std::function<void(const char* title)>;

// Assigns the fixed settings, then retitles the window through the sink.
void applySceneSettings(SceneSettings& settings, const TitleSink& setTitle);

// Values computed once from the settings before the first trail step.
struct DerivedValues {
    float expansionFactor = 1.0f;
    float windStep = 0.0f;
};

DerivedValues deriveSceneValues(const SceneSettings& settings);

// Half the side of the glow square drawn for every point.
float spriteHalfSize(int32_t spriteSize);

// The member of SceneSettings named `name` as the code spells it (e.g. "trailLength"), or
// nullptr: the names of the trace tool, whose output is read against the code. The
// XScreenSaver hack names the settings for its users, with ranges, in a table of its own.
int32_t SceneSettings::*sceneSettingNamed(std::string_view name);

}  // namespace halvora
