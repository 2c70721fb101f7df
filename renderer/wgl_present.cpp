#include "wgl_present.h"

namespace halvora::renderer {
namespace {

using SwapLayerBuffersFn = BOOL(WINAPI*)(HDC, UINT);

// Looked up at run time: an OpenGL library without the layer call swaps with SwapBuffers.
SwapLayerBuffersFn swapLayerBuffers() {
    HMODULE library = GetModuleHandleA("opengl32.dll");
    if (library == nullptr) return nullptr;
    return reinterpret_cast<SwapLayerBuffersFn>(
        reinterpret_cast<void*>(GetProcAddress(library, "wglSwapLayerBuffers")));
}

}  // namespace

std::function<void()> presentOn(HDC device) {
    if (SwapLayerBuffersFn swapLayers = swapLayerBuffers())
        return [device, swapLayers] { swapLayers(device, WGL_SWAP_MAIN_PLANE); };
    return [device] { SwapBuffers(device); };
}

}  // namespace halvora::renderer
