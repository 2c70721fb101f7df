#pragma once

#include <cstdint>
#include <vector>

#include "flow_field.h"
#include "glow_image.h"
#include "scene_random.h"
#include "scene_settings.h"
#include "spin.h"

namespace halvora {

// Everything the animation keeps between frames; the renderer holds one for the
// whole process (sceneState() in scene.h), tests and tools make their own.
struct SceneState {
    SceneSettings settings;
    DerivedValues derived;
    SceneRandom sceneRandom;
    int32_t nextTrailIndex = 0;
    float brightnessStep = 0.0f;
    GlowImage glowImage{};
    std::vector<FlowField> fields;  // the scene; empty before creation and after destruction
    SpinState spin;
};

// Derives the values of the settings and builds fieldCount flow fields in index order.
void createScene(SceneState& state);
void destroyScene(SceneState& state);

}  // namespace halvora
