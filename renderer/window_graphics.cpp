#include "window_graphics.h"

#include "display_monitors.h"
#include "graphics_state.h"
#include "monitor_layout.h"
#include "wgl_pixel_format.h"
#include "wgl_present.h"
#include "wgl_swap_interval.h"

#include "scene/scene_random.h"

#include <ctime>

namespace halvora::renderer {
namespace {

uint32_t calendarSeconds() { return static_cast<uint32_t>(std::time(nullptr)); }

// A scene for every monitor, each with the window's settings; the primary's draws from the
// window's seed, the others from seeds of their own.
std::vector<SceneView> viewsForMonitors(const RECT& client, const SceneSettings& settings, uint32_t seed) {
    const ScreenRect desktop = virtualScreen();
    std::vector<ClientRect> viewports = monitorViewports(desktop, displayMonitors());
    // One monitor: the view is the client area itself, as it always was.
    if (viewports.size() == 1) viewports.front() = {client.left, client.top, client.right, client.bottom};
    std::vector<SceneView> views(viewports.size());
    for (std::size_t i = 0; i < views.size(); ++i) {
        views[i].viewport = viewports[i];
        views[i].state.settings = settings;
        seedAndDiscard(views[i].state.sceneRandom, monitorSceneSeed(seed, i));
    }
    return views;
}

}  // namespace

void applyWindowSceneSettings(HWND window) {
    applySceneSettings(graphics().sceneSettings, [window](const char* title) { SetWindowTextA(window, title); });
}

void initGraphics(HWND window) {
    GraphicsState& state = graphics();
    const uint32_t seed = calendarSeconds();
    state.deviceContext = GetDC(window);
    choosePixelFormat(state.deviceContext);
    state.renderContext = wglCreateContext(state.deviceContext);
    RECT client{};
    GetClientRect(window, &client);
    wglMakeCurrent(state.deviceContext, state.renderContext);
    syncSwapsToRefresh(state.deviceContext);
    state.openGl.presentFrame = presentOn(state.deviceContext);
    state.sceneViews = viewsForMonitors(client, state.sceneSettings, seed);
    setUpSceneViews(state.openGl, state.sceneViews);
}

void shutdownGraphics(HWND window) {
    GraphicsState& state = graphics();
    destroySceneViews(state.sceneViews);
    ReleaseDC(window, state.deviceContext);
    wglMakeCurrent(nullptr, nullptr);
    wglDeleteContext(state.renderContext);
    state = GraphicsState{};
}

void drawGraphicsFrame() { drawSceneViews(graphics().openGl, graphics().sceneViews); }

}  // namespace halvora::renderer
