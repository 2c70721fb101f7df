#include "saver_window.h"
#include "shell_state.h"

#include <windows.h>

// The command line is never read: the renderer has a single mode.
int WINAPI WinMain(HINSTANCE instance, HINSTANCE, LPSTR, int) {
    halvora::renderer::shell().instanceHandle = instance;
    return halvora::renderer::runSaverWindow();
}
