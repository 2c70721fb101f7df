#pragma once

#include <vector>

#include "monitor_layout.h"

namespace halvora::renderer {

// The desktop the saver covers: the virtual screen, which spans every monitor (its origin may
// be negative).
ScreenRect virtualScreen();

// Every monitor of the desktop, as the system lists them, in screen pixels.
std::vector<DisplayMonitor> displayMonitors();

}  // namespace halvora::renderer
