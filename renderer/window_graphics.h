#pragma once

#include <windows.h>

namespace halvora::renderer {

// The scene's fixed settings and the window title, applied while the window is created.
void applyWindowSceneSettings(HWND window);

// OpenGL context, scene resources and a scene per monitor: built once at window creation,
// released once at its destruction.
void initGraphics(HWND window);
void shutdownGraphics(HWND window);

// One frame of the animation, presented on the window.
void drawGraphicsFrame();

}  // namespace halvora::renderer
