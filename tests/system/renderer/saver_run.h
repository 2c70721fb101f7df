#pragma once
// One run of the renderer under test, from its start to its end: started from a sandbox
// under a resting cursor, its window found by process, its ending observed.
#include <windows.h>

#include <chrono>
#include <optional>
#include <string>

#include "driver/driver.h"

namespace halvora::test {

inline constexpr const wchar_t* kSaverClass = L"WindowsScreenSaverClass";
inline constexpr POINT kRestingCursor{512, 384};

class SaverRun {
public:
    // Starts the renderer copied into `sandbox`; the cursor rests at `cursor` first.
    static SaverRun start(Sandbox& sandbox, POINT cursor = kRestingCursor);

    Process& process() { return process_; }
    // The process's saver window titled "Tavrin_VC" (nullptr if none came within `timeout`).
    HWND waitForWindow(std::chrono::milliseconds timeout = 10s);
    // Waits for the window and for the animation on screen, then lets the report the window
    // gets when it appears under the resting cursor be handled.
    bool waitUntilAnimating(std::chrono::milliseconds timeout = 10s);
    HWND window() const { return window_; }

    // True when the process is still there with its window after `time`.
    bool survives(std::chrono::milliseconds time = 600ms) const;
    std::optional<DWORD> exitCode(std::chrono::milliseconds timeout = 5s) const;

    // Sends WM_CLOSE as another program would; true when the window is still there after it.
    bool ignoresClose();
    // Moves the cursor as the user's mouse does and gives the renderer time to see it.
    void moveCursor(int x, int y) const;

private:
    explicit SaverRun(Process process) : process_(std::move(process)) {}
    Process process_;
    HWND window_ = nullptr;
};

// Enough non-black pixels in several hues to be the light trails.
bool showsAnimation(const ScreenShot& shot);

// The monitor shows trails in several hues that move between two reads (a failure keeps the
// second read in the sandbox as NAME.bmp).
void expectMovingTrailsOn(const RECT& monitor, Sandbox& sandbox, const std::string& name);

}  // namespace halvora::test
