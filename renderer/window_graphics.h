#pragma once

#include <windows.h>

namespace halvora::renderer {

// The scene's fixed settings and the window title, applied while the window is created.
void applyWindowSceneSettings(HWND window);

// OpenGL context, scene resources and a scene per monitor: built once at window creation,
// released once at its destruction. A step that fails leaves nothing of the set-up behind
// and the window black.
void initGraphics(HWND window);
void shutdownGraphics(HWND window);

// True while there is a picture to draw.
bool graphicsReady();

// The monitors changed: the window is moved over the new desktop; a monitor whose rectangle
// stayed keeps its scene, every new or resized one gets a scene of its own, and the scene of a
// monitor that went away is dropped.
void followDisplayChange(HWND window);

// One frame of the animation, presented on the window. A frame that cannot be shown ends the
// drawing for good: the window falls back to black.
void drawGraphicsFrame(HWND window);

}  // namespace halvora::renderer
