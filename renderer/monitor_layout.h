#pragma once

#include <cstdint>
#include <optional>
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
    bool operator==(const ScreenRect&) const = default;
};

struct DisplayMonitor {
    ScreenRect area;
    bool primary = false;
};

// One monitor's scene: the monitor it shows, in screen pixels, and its viewport in the
// OpenGL window coordinates (origin at the bottom left) of the window covering the desktop.
struct MonitorView {
    ScreenRect monitor;
    ClientRect viewport;
};

// One view per monitor of a window covering `desktop`: the primary monitor's first, then the
// others in the order given; each viewport cut to the window. Without any monitor inside the
// desktop, one view of the whole window, showing the desktop itself.
std::vector<MonitorView> monitorViews(const ScreenRect& desktop, const std::vector<DisplayMonitor>& monitors);

// The monitor of each view, in the views' order.
std::vector<ScreenRect> monitorsOf(const std::vector<MonitorView>& views);

// After the desktop changed: for each view of the new layout, the view of the old one whose
// monitor had exactly the same rectangle (its scene carries on as it was), or none (a monitor
// that is new or changed its shape gets a new scene). An old view that no new one keeps has
// lost its monitor.
std::vector<std::optional<std::size_t>> keptViews(const std::vector<ScreenRect>& before,
                                                  const std::vector<MonitorView>& after);

// The seed of the window's scene number `index` (0 is the primary's at start, which keeps the
// window's seed); every further scene, on another monitor or made after a display change, gets
// a sequence of its own.
uint32_t monitorSceneSeed(uint32_t windowSeed, std::size_t index);

}  // namespace halvora::renderer
