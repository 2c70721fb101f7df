#include "saver_window.h"
#include "shell_state.h"
#include "system_libraries/system_library.h"

#include <windows.h>

// The command line is never read: the renderer has a single mode.
int WINAPI WinMain(HINSTANCE instance, HINSTANCE, LPSTR, int) {
    // A drive without media must never raise the system's own error box over the desktop.
    SetErrorMode(SEM_FAILCRITICALERRORS | SEM_NOOPENFILEERRORBOX);
    halvora::system_libraries::restrictLibrarySearchToSystemFolder();
    halvora::renderer::shell().instanceHandle = instance;
    return halvora::renderer::runSaverWindow();
}
