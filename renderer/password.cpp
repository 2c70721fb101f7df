/*
 * Decides whether the saver may close, asking the password component only on the Windows 95/98
 * family. Where the system, the library or its entry point is not there to ask, the answer is
 * TRUE.
 */
#include "password.h"

#include "shell_state.h"

namespace halvora::renderer {
namespace {

using VerifyScreenSavePwdFn = BOOL(WINAPI*)(HWND);

bool runsOnWindows9x() {
    OSVERSIONINFOA version{};
    // GetVersionExA needs the size filled in first; if it fails, the zeroed platform id does not
    // match the 9x value.
    version.dwOSVersionInfoSize = sizeof version;
    GetVersionExA(&version);
    return version.dwPlatformId == VER_PLATFORM_WIN32_WINDOWS;
}

BOOL askComponent(VerifyScreenSavePwdFn verify, HWND window) {
    BOOL previouslyRunning = FALSE;
    SystemParametersInfoA(SPI_SETSCREENSAVERRUNNING, TRUE, &previouslyRunning, 0);
    shell().passwordDialogActive = true;
    const BOOL allowed = verify(window);
    shell().passwordDialogActive = false;
    SystemParametersInfoA(SPI_SETSCREENSAVERRUNNING, FALSE, &previouslyRunning, 0);
    return allowed;
}

}  // namespace

BOOL verifyPassword(HWND window) {
    if (!runsOnWindows9x()) return TRUE;

    HMODULE library = LoadLibraryA("PASSWORD.CPL");
    if (library == nullptr) return TRUE;

    auto verify = reinterpret_cast<VerifyScreenSavePwdFn>(
        reinterpret_cast<void*>(GetProcAddress(library, "VerifyScreenSavePwd")));
    if (verify == nullptr) {
        FreeLibrary(library);
        return TRUE;
    }

    const BOOL allowed = askComponent(verify, window);
    // `verify` points into the library, so it is released only after the call has returned.
    FreeLibrary(library);
    return allowed;
}

}  // namespace halvora::renderer
