#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

#include "flow_field.h"
#include "glow_image.h"
#include "scene_random.h"
#include "scene_settings.h"
#include "spin.h"
#include "sprite_batch.h"

namespace halvora {

// Everything the animation keeps between frames: one for each scene drawn (the renderer has
// one per monitor, the hack one for its window); tests and tools make their own.
struct SceneState {
    SceneSettings settings;
    DerivedValues derived;
    SceneRandom sceneRandom;
    int32_t nextTrailIndex = 0;
    float brightnessStep = 0.0f;
    GlowImage glowImage{};
    std::vector<FlowField> fields;  // the scene; empty before creation and after destruction
    SpinState spin;
    SpriteBatch sprites;  // every point's sprite of one frame; sized with the scene
};

// Derives the values of the settings, builds fieldCount flow fields in index order and
// sizes the sprite batch for all their points.
void createScene(SceneState& state);
void destroyScene(SceneState& state);

// How many points the scene of these settings remembers: fields × trails × length.
std::size_t scenePointCount(const SceneSettings& settings);

}  // namespace halvora
