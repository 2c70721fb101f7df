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

ClientRect clientRectOf(HWND window) {
    RECT client{};
    GetClientRect(window, &client);
    return {client.left, client.top, client.right, client.bottom};
}

// The views of the desktop as it is now, the primary monitor's first. One monitor: the view is
// the client area itself, as it always was.
std::vector<MonitorView> currentLayout(HWND window) {
    std::vector<MonitorView> layout = monitorViews(virtualScreen(), displayMonitors());
    if (layout.size() == 1) layout.front().viewport = clientRectOf(window);
    return layout;
}

// A view with the window's settings and a generator of its own; its scene is not made yet.
SceneView newSceneView(GraphicsState& state, const ClientRect& viewport) {
    SceneView view;
    view.viewport = viewport;
    view.state.settings = state.sceneSettings;
    seedAndDiscard(view.state.sceneRandom, monitorSceneSeed(state.windowSeed, state.scenesMade++));
    return view;
}

// Device context, pixel format and a rendering context made current; false at the first step
// that fails.
bool makeRenderContext(HWND window, GraphicsState& state) {
    state.deviceContext = GetDC(window);
    if (state.deviceContext == nullptr || !choosePixelFormat(state.deviceContext)) return false;
    state.renderContext = wglCreateContext(state.deviceContext);
    return state.renderContext != nullptr && wglMakeCurrent(state.deviceContext, state.renderContext) != FALSE;
}

// Whatever of the graphics exists, released; the settings stay for the window's life.
void releaseGraphics(HWND window, GraphicsState& state) {
    destroySceneViews(state.sceneViews);
    if (state.deviceContext != nullptr) ReleaseDC(window, state.deviceContext);
    if (state.renderContext != nullptr) {
        wglMakeCurrent(nullptr, nullptr);
        wglDeleteContext(state.renderContext);
    }
    const SceneSettings settings = state.sceneSettings;
    state = GraphicsState{};
    state.sceneSettings = settings;
}

// A swap failed: no more frames, and the class's black brush paints the whole window again.
void abandonGraphics(HWND window) {
    releaseGraphics(window, graphics());
    InvalidateRect(window, nullptr, TRUE);
}

}  // namespace

void applyWindowSceneSettings(HWND window) {
    applySceneSettings(graphics().sceneSettings, [window](const char* title) { SetWindowTextA(window, title); });
}

void initGraphics(HWND window) {
    GraphicsState& state = graphics();
    state.windowSeed = calendarSeconds();
    if (!makeRenderContext(window, state)) {
        releaseGraphics(window, state);
        return;
    }
    syncSwapsToRefresh(state.deviceContext);
    state.openGl.presentFrame = presentOn(state.deviceContext, state.presentFailed);
    const std::vector<MonitorView> layout = currentLayout(window);
    for (const MonitorView& view : layout)
        state.sceneViews.push_back(newSceneView(state, view.viewport));
    state.viewMonitors = monitorsOf(layout);
    setUpSceneViews(state.openGl, state.sceneViews);
    state.ready = true;
}

void shutdownGraphics(HWND window) { releaseGraphics(window, graphics()); }

bool graphicsReady() { return graphics().ready; }

void followDisplayChange(HWND window) {
    const ScreenRect desktop = virtualScreen();
    SetWindowPos(window, HWND_TOPMOST, desktop.left, desktop.top, desktop.right - desktop.left,
                 desktop.bottom - desktop.top, SWP_NOACTIVATE | SWP_NOOWNERZORDER);
    GraphicsState& state = graphics();
    if (!state.ready) return;

    const std::vector<MonitorView> layout = currentLayout(window);
    const std::vector<std::optional<std::size_t>> kept = keptViews(state.viewMonitors, layout);
    std::vector<SceneView> views;
    std::vector<bool> carriedOn(state.sceneViews.size(), false);
    for (std::size_t i = 0; i < layout.size(); ++i) {
        if (kept[i]) {
            views.push_back(std::move(state.sceneViews[*kept[i]]));
            views.back().viewport = layout[i].viewport;
            carriedOn[*kept[i]] = true;
        } else {
            views.push_back(newSceneView(state, layout[i].viewport));
            createViewScene(views.back());
        }
    }
    for (std::size_t j = 0; j < state.sceneViews.size(); ++j)
        if (!carriedOn[j]) destroyScene(state.sceneViews[j].state);
    state.sceneViews = std::move(views);
    state.viewMonitors = monitorsOf(layout);
    startViewsAfresh(state.openGl, state.sceneViews, clientRectOf(window));
    if (state.presentFailed) abandonGraphics(window);
}

void drawGraphicsFrame(HWND window) {
    drawSceneViews(graphics().openGl, graphics().sceneViews);
    if (graphics().presentFailed) abandonGraphics(window);
}

}  // namespace halvora::renderer
