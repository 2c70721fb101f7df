#pragma once

// The renderer's entry points into the light-trail scene. They act on one record that
// lives for the whole process; every call runs on the renderer's thread.

#include <cstdint>
#include <functional>

#include "scene_settings.h"
#include "scene_state.h"

namespace halvora {

// The process's scene record.
SceneState& sceneState();

// Assigns the fixed settings to the process's record and retitles the window
// "Tavrin_VC" through the sink, as its last step.
void applySceneSettings(const TitleSink& setTitle);

// Seeds the scene's generator and makes the 20 discarded draws. The renderer passes
// the calendar time in whole seconds.
void seedSceneRandom(uint32_t seed);

// Graphics set-up from the viewport to the creation of the scene; the rendering
// context must be current. Arguments are the window's client rectangle.
void setUpSceneGraphics(int clientLeft, int clientTop, int clientRight, int clientBottom);

// Destroys the scene, if it exists. The display list and the texture go with the context.
void tearDownScene();

// Shows the finished frame, e.g. wglSwapLayerBuffers(deviceContext, WGL_SWAP_MAIN_PLANE).
using PresentHook = std::function<void()>;
void setPresentHook(PresentHook present);

// One frame through OpenGL; ends with glFlush and then the present hook.
void drawFrame();

}  // namespace halvora
