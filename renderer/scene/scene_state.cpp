/*
 * Builds a scene's flow fields from its settings and releases them again.
 */
#include "scene_state.h"

namespace halvora {

void createScene(SceneState& state) {
    state.derived = deriveSceneValues(state.settings);
    state.fields.clear();
    state.fields.reserve(static_cast<std::size_t>(state.settings.fieldCount));
    for (int32_t i = 0; i < state.settings.fieldCount; ++i) {
        state.fields.emplace_back(state.settings, state.sceneRandom, state.nextTrailIndex);
    }
}

void destroyScene(SceneState& state) {
    state.fields.clear();
    // clear() alone keeps the vector's capacity; this asks for the memory back.
    state.fields.shrink_to_fit();
}

}  // namespace halvora
