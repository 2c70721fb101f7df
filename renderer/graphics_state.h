#pragma once

#include <windows.h>

#include <vector>

#include "scene/opengl_backend.h"
#include "scene/scene_settings.h"
#include "scene/scene_views.h"

namespace halvora::renderer {

// The saver window's graphics, one set per process like the shell's state: the scene settings
// applied while the window is created, and from graphics set-up to tear-down the window's
// device context, the rendering context current on it, the OpenGL table that draws and
// presents through them, and a scene per monitor.
struct GraphicsState {
    SceneSettings sceneSettings;
    HDC deviceContext = nullptr;
    HGLRC renderContext = nullptr;
    OpenGlBackend openGl;
    std::vector<SceneView> sceneViews;  // the primary monitor's first
};

GraphicsState& graphics();

}  // namespace halvora::renderer
