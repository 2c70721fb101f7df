#pragma once

#include <windows.h>

#include <functional>

namespace halvora::renderer {

// Shows a finished frame on the device: the main plane's layer swap where the OpenGL library
// offers it, a plain buffer swap otherwise. A swap that fails sets `failed`.
std::function<void()> presentOn(HDC device, bool& failed);

}  // namespace halvora::renderer
