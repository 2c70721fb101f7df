#include "wgl_context.h"

#include "wgl_pixel_format.h"
#include "wgl_swap_interval.h"

#include "scene/scene.h"

#include <ctime>

namespace {

HDC deviceContext = nullptr;
HGLRC renderContext = nullptr;

using SwapLayerBuffersFn = BOOL(WINAPI*)(HDC, UINT);

// Looked up at run time: an OpenGL library without the layer call swaps with SwapBuffers.
SwapLayerBuffersFn swapLayerBuffers() {
    HMODULE openGl = GetModuleHandleA("opengl32.dll");
    if (openGl == nullptr) return nullptr;
    return reinterpret_cast<SwapLayerBuffersFn>(reinterpret_cast<void*>(GetProcAddress(openGl, "wglSwapLayerBuffers")));
}

halvora::PresentHook presentOn(HDC device) {
    if (SwapLayerBuffersFn swapLayers = swapLayerBuffers())
        return [device, swapLayers] { swapLayers(device, WGL_SWAP_MAIN_PLANE); };
    return [device] { SwapBuffers(device); };
}

uint32_t calendarSeconds() { return static_cast<uint32_t>(std::time(nullptr)); }

}  // namespace

void applyWindowSceneSettings(HWND window) {
    halvora::applySceneSettings([window](const char* title) { SetWindowTextA(window, title); });
}

void initGraphics(HWND window) {
    halvora::seedSceneRandom(calendarSeconds());
    deviceContext = GetDC(window);
    choosePixelFormat(deviceContext);
    renderContext = wglCreateContext(deviceContext);
    RECT client{};
    GetClientRect(window, &client);
    wglMakeCurrent(deviceContext, renderContext);
    syncSwapsToRefresh(deviceContext);
    halvora::setPresentHook(presentOn(deviceContext));
    halvora::setUpSceneGraphics(client.left, client.top, client.right, client.bottom);
}

void shutdownGraphics(HWND window) {
    halvora::tearDownScene();
    ReleaseDC(window, deviceContext);
    wglMakeCurrent(nullptr, nullptr);
    wglDeleteContext(renderContext);
    deviceContext = nullptr;
    renderContext = nullptr;
}

void drawGraphicsFrame() { halvora::drawFrame(); }
