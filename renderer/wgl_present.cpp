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

std::function<void()> presentOn(HDC device, bool& failed) {
    if (SwapLayerBuffersFn swapLayers = swapLayerBuffers())
        return [device, swapLayers, &failed] { failed |= swapLayers(device, WGL_SWAP_MAIN_PLANE) == FALSE; };
    return [device, &failed] { failed |= SwapBuffers(device) == FALSE; };
}

}  // namespace halvora::renderer
