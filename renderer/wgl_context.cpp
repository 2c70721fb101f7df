#include "wgl_context.h"

#include "display_monitors.h"
#include "monitor_layout.h"
#include "wgl_pixel_format.h"
#include "wgl_swap_interval.h"

#include "scene/opengl_backend.h"
#include "scene/scene_random.h"
#include "scene/scene_settings.h"
#include "scene/scene_views.h"

#include <ctime>
#include <functional>
#include <vector>

namespace {

// The graphics of the one window: its device and rendering context from set-up to tear-down,
// the settings applied at its creation, and a scene per monitor.
HDC deviceContext = nullptr;
HGLRC renderContext = nullptr;
halvora::OpenGlBackend openGl;
halvora::SceneSettings sceneSettings;
std::vector<halvora::SceneView> sceneViews;  // the primary monitor's first

using SwapLayerBuffersFn = BOOL(WINAPI*)(HDC, UINT);

// Looked up at run time: an OpenGL library without the layer call swaps with SwapBuffers.
SwapLayerBuffersFn swapLayerBuffers() {
    HMODULE library = GetModuleHandleA("opengl32.dll");
    if (library == nullptr) return nullptr;
    return reinterpret_cast<SwapLayerBuffersFn>(
        reinterpret_cast<void*>(GetProcAddress(library, "wglSwapLayerBuffers")));
}

std::function<void()> presentOn(HDC device) {
    if (SwapLayerBuffersFn swapLayers = swapLayerBuffers())
        return [device, swapLayers] { swapLayers(device, WGL_SWAP_MAIN_PLANE); };
    return [device] { SwapBuffers(device); };
}

uint32_t calendarSeconds() { return static_cast<uint32_t>(std::time(nullptr)); }

// A scene for every monitor, each with the window's settings; the primary's draws from the
// window's seed, the others from seeds of their own.
std::vector<halvora::SceneView> viewsForMonitors(const RECT& client, uint32_t seed) {
    const ScreenRect desktop = virtualScreen();
    std::vector<halvora::ClientRect> viewports = monitorViewports(desktop, displayMonitors());
    // One monitor: the view is the client area itself, as it always was.
    if (viewports.size() == 1) viewports.front() = {client.left, client.top, client.right, client.bottom};
    std::vector<halvora::SceneView> views(viewports.size());
    for (std::size_t i = 0; i < views.size(); ++i) {
        views[i].viewport = viewports[i];
        views[i].state.settings = sceneSettings;
        halvora::seedAndDiscard(views[i].state.sceneRandom, monitorSceneSeed(seed, i));
    }
    return views;
}

}  // namespace

void applyWindowSceneSettings(HWND window) {
    halvora::applySceneSettings(sceneSettings, [window](const char* title) { SetWindowTextA(window, title); });
}

void initGraphics(HWND window) {
    const uint32_t seed = calendarSeconds();
    deviceContext = GetDC(window);
    choosePixelFormat(deviceContext);
    renderContext = wglCreateContext(deviceContext);
    RECT client{};
    GetClientRect(window, &client);
    wglMakeCurrent(deviceContext, renderContext);
    syncSwapsToRefresh(deviceContext);
    openGl.presentFrame = presentOn(deviceContext);
    sceneViews = viewsForMonitors(client, seed);
    halvora::setUpSceneViews(openGl, sceneViews);
}

void shutdownGraphics(HWND window) {
    halvora::destroySceneViews(sceneViews);
    ReleaseDC(window, deviceContext);
    wglMakeCurrent(nullptr, nullptr);
    wglDeleteContext(renderContext);
    deviceContext = nullptr;
    renderContext = nullptr;
    openGl.presentFrame = nullptr;
}

void drawGraphicsFrame() { halvora::drawSceneViews(openGl, sceneViews); }
