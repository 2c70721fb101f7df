#include "saver_run.h"

#include <gtest/gtest.h>

#include <stop_token>
#include <thread>

namespace halvora::test {

namespace {

// Wine: until a process has used the display, SetCursorPos may move only the server's
// cursor and not the X pointer, and the next program then starts under the old position.
void useTheDisplay() {
    HDC screen = GetDC(nullptr);
    ReleaseDC(nullptr, screen);
}

// Returns once the renderer has handled what was queued for it before.
void letTheRendererCatchUp(HWND window) {
    for (int round = 0; round < 2; ++round)
        SendMessageTimeoutW(window, WM_NULL, 0, 0, SMTO_ABORTIFHUNG, 2000, nullptr);
}

}  // namespace

SaverRun SaverRun::start(Sandbox& sandbox, POINT cursor) {
    const auto program = sandbox.exists("Halvora.dll") ? sandbox.file("Halvora.dll") : sandbox.copyRenderer();
    useTheDisplay();
    restCursorAt(cursor.x, cursor.y);
    return SaverRun(Process::start(program));
}

HWND SaverRun::waitForWindow(std::chrono::milliseconds timeout) {
    waitUntil(
        [&] {
            HWND found = findWindowOfProcess(process_.id(), kSaverClass);
            if (found && windowTitle(found) == kRendererWindowTitle) window_ = found;
            return window_ != nullptr || !process_.running();
        },
        timeout);
    return window_;
}

bool SaverRun::waitUntilAnimating(std::chrono::milliseconds timeout) {
    if (!waitForWindow(timeout)) return false;
    const bool animating = waitUntil([] { return showsAnimation(ScreenShot::ofScreen()); }, timeout, 50ms);
    std::this_thread::sleep_for(300ms);
    return animating;
}

bool SaverRun::survives(std::chrono::milliseconds time) const {
    return !process_.waitForExit(time).has_value() && IsWindow(window_);
}

std::optional<DWORD> SaverRun::exitCode(std::chrono::milliseconds timeout) const {
    return process_.waitForExit(timeout);
}

bool SaverRun::ignoresClose() {
    DWORD_PTR result = 0;
    SendMessageTimeoutW(window_, WM_CLOSE, 0, 0, SMTO_ABORTIFHUNG, 3000, &result);
    return survives(300ms);
}

void SaverRun::moveCursor(int x, int y) const {
    // Wine: the renderer's full-screen window grabs the X pointer, so the position set here
    // reaches it only through the server, which trusts it for about 100 ms and then reads the
    // grabbed pointer again. The renderer reads the position while handling the movement
    // report; under load that can be later than 100 ms, so the position is set again every
    // 20 ms until the report has been handled. Reports waiting in a queue merge into one; let
    // each be seen on its own.
    const std::jthread keepPlaced([x, y](std::stop_token handled) {
        while (!handled.stop_requested()) {
            placeCursor(x, y);
            std::this_thread::sleep_for(20ms);
        }
    });
    std::this_thread::sleep_for(80ms);
    letTheRendererCatchUp(window_);
    std::this_thread::sleep_for(40ms);
}

bool showsAnimation(const ScreenShot& shot) { return shot.countNonBlack() > 2000 && shot.distinctHues(20) >= 3; }

void expectMovingTrailsOn(const RECT& monitor, Sandbox& sandbox, const std::string& name) {
    const auto first = ScreenShot::ofRect(monitor);
    std::this_thread::sleep_for(200ms);
    const auto second = ScreenShot::ofRect(monitor);
    EXPECT_TRUE(showsAnimation(first)) << name;
    EXPECT_TRUE(showsAnimation(second)) << name;
    EXPECT_GT(first.countDifferent(second), 500u) << name;
    if (::testing::Test::HasFailure()) second.saveBmp(sandbox.file(name + ".bmp"));
}

}  // namespace halvora::test
