#pragma once

#include <windows.h>

namespace halvora::renderer {

// Picks the device's best double-buffered RGBA window format by the scene's scoring rule
// (or the system's match for a 24-bit colour, 24-bit depth request when there is none)
// and sets it on the device. False when no format could be set.
bool choosePixelFormat(HDC deviceContext);

// What is asked of ChoosePixelFormat when no format qualifies.
PIXELFORMATDESCRIPTOR fallbackPixelFormatDescriptor();

}  // namespace halvora::renderer
