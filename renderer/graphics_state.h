#pragma once

#include <windows.h>

#include <cstddef>
#include <cstdint>
#include <vector>

#include "monitor_layout.h"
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
    // True from a set-up whose every step worked until tear-down or until a swap fails; without
    // it nothing is drawn and the window shows its black background.
    bool ready = false;
    bool presentFailed = false;
    std::vector<SceneView> sceneViews;    // the primary monitor's first
    std::vector<ScreenRect> viewMonitors;  // the monitor each view shows, in the same order
    uint32_t windowSeed = 0;
    std::size_t scenesMade = 0;  // every scene made so far gets a sequence of its own
};

GraphicsState& graphics();

}  // namespace halvora::renderer
