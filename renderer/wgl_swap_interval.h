#pragma once

#include <windows.h>

namespace halvora::renderer {

// Ties buffer swaps to the display's refresh where the driver offers WGL_EXT_swap_control,
// so that an animation advancing per frame does not race on a fast GPU. Needs the
// rendering context to be current.
void syncSwapsToRefresh(HDC deviceContext);

}  // namespace halvora::renderer
