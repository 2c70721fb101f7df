/*
 * Puts a generator at a reproducible point of its sequence: equal seeds leave equal states.
 */
#include "scene_random.h"

namespace halvora {

void seedAndDiscard(SceneRandom& random, uint32_t seed) {
    random.seed(seed);
    for (int i = 0; i < 20; ++i) {
        random.draw();
    }
}

}  // namespace halvora
