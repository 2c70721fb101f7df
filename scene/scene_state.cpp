/*
 * Builds and takes down a scene's fields and sprite arrays, both sized from `settings`, which must
 * therefore be filled in first.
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
    state.sprites.reserve(scenePointCount(state.settings), spriteHalfSize(state.settings.spriteSize));
}

void destroyScene(SceneState& state) {
    state.fields.clear();
    // `clear` alone keeps the vector's memory; this asks for it to be given back.
    state.fields.shrink_to_fit();
    state.sprites.release();
}

std::size_t scenePointCount(const SceneSettings& settings) {
    // Negative counts become 0 instead of wrapping to huge sizes; the fixed settings give 5 · 5 ·
    // 300 = 7500.
    const auto count = [](int32_t n) { return n > 0 ? static_cast<std::size_t>(n) : std::size_t{0}; };
    return count(settings.fieldCount) * count(settings.trailsPerField) * count(settings.trailLength);
}

}  // namespace halvora
