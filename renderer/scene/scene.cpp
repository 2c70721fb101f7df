/*
 * Binds the scene functions to one SceneState and one OpenGlBackend, each built on first use and
 * kept for the process. Settings and seed must be in place before graphics set-up, which creates
 * the scene from them.
 */
#include "scene.h"

#include <utility>

#include "frame.h"
#include "graphics_setup.h"
#include "opengl_backend.h"

namespace halvora {
namespace {

OpenGlBackend& openGl() {
    static OpenGlBackend backend;
    return backend;
}

}  // namespace

SceneState& sceneState() {
    static SceneState state;
    return state;
}

void applySceneSettings(const TitleSink& setTitle) { applySceneSettings(sceneState().settings, setTitle); }

void seedSceneRandom(uint32_t seed) { seedAndDiscard(sceneState().sceneRandom, seed); }

void setUpSceneGraphics(int clientLeft, int clientTop, int clientRight, int clientBottom) {
    setUpSceneGraphics(openGl(), sceneState(), ClientRect{clientLeft, clientTop, clientRight, clientBottom});
}

void tearDownScene() { destroyScene(sceneState()); }

void setPresentHook(PresentHook present) { openGl().presentFrame = std::move(present); }

// Two arguments select the template in frame.h, so this does not call itself.
void drawFrame() { drawFrame(openGl(), sceneState()); }

}  // namespace halvora
