#pragma once

namespace halvora::renderer {

// Registers the saver class, opens the full-screen window and runs the message loop with
// idle drawing. Returns the exit code: WM_QUIT's wParam, or 0 when another saver window
// was brought to the front instead.
int runSaverWindow();

}  // namespace halvora::renderer
