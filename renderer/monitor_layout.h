#pragma once

#include <cstdint>
#include <vector>

#include "scene/graphics_setup.h"

// Where each monitor's scene is drawn inside the one window that covers the whole desktop.
// Free of the window system, so that the layout can be checked without several monitors.

namespace halvora::renderer {

// A rectangle in screen pixels, y growing downwards; the desktop's origin may be negative.
struct ScreenRect {
    int32_t left = 0;
    int32_t top = 0;
    int32_t right = 0;
    int32_t bottom = 0;
};

struct DisplayMonitor {
    ScreenRect area;
    bool primary = false;
};

// One viewport per monitor, in the OpenGL window coordinates (origin at the bottom left) of a
// window covering `desktop`: the primary monitor's first, then the others in the order given;
// each cut to the window. Without any monitor inside the desktop, one viewport of the whole
// window.
std::vector<ClientRect> monitorViewports(const ScreenRect& desktop, const std::vector<DisplayMonitor>& monitors);

// The seed of the scene on monitor `index` (0 is the primary, whose scene keeps the window's
// seed); every further monitor gets a sequence of its own.
uint32_t monitorSceneSeed(uint32_t windowSeed, std::size_t index);

}  // namespace halvora::renderer
