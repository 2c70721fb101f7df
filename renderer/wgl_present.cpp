#include "wgl_present.h"

#include "system_libraries/system_library.h"

namespace halvora::renderer {
namespace {

using SwapLayerBuffersFn = BOOL(WINAPI*)(HDC, UINT);

// Looked up at run time: an OpenGL library without the layer call swaps with SwapBuffers.
SwapLayerBuffersFn swapLayerBuffers() {
    return system_libraries::systemFunction<SwapLayerBuffersFn>(L"opengl32.dll", "wglSwapLayerBuffers");
}

}  // namespace

std::function<void()> presentOn(HDC device, bool& failed) {
    if (SwapLayerBuffersFn swapLayers = swapLayerBuffers())
        return [device, swapLayers, &failed] { failed |= swapLayers(device, WGL_SWAP_MAIN_PLANE) == FALSE; };
    return [device, &failed] { failed |= SwapBuffers(device) == FALSE; };
}

}  // namespace halvora::renderer
