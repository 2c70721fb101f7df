#include "saver_window.h"

#include "display_monitors.h"
#include "frame_timer.h"
#include "resource_ids.h"
#include "shell_state.h"
#include "window_graphics.h"
#include "window_layers.h"

#include "scene/frame_pacer.h"

namespace halvora::renderer {
namespace {

constexpr const char* saverClassName = "WindowsScreenSaverClass";
constexpr const char* initialTitle = "Screensaver";

WNDCLASSA saverClass() {
    WNDCLASSA windowClass{};
    windowClass.style = CS_OWNDC | CS_HREDRAW | CS_VREDRAW;
    windowClass.lpfnWndProc = saverWindowProc;
    windowClass.hInstance = shell().instanceHandle;
    windowClass.hIcon = LoadIconA(shell().instanceHandle, MAKEINTRESOURCEA(SAVER_ICON_ID));
    windowClass.hCursor = nullptr;
    windowClass.hbrBackground = static_cast<HBRUSH>(GetStockObject(BLACK_BRUSH));
    windowClass.lpszClassName = saverClassName;
    return windowClass;
}

// Another screen saver's window still carrying the class's initial title: hand over to it.
bool deferredToOtherSaver() {
    HWND other = FindWindowA(saverClassName, initialTitle);
    if (other == nullptr || !IsWindow(other)) return false;
    SetForegroundWindow(other);
    return true;
}

// One window over the whole desktop, every monitor included.
HWND createSaverWindow(const ScreenRect& desktop) {
    return CreateWindowExA(WS_EX_TOPMOST, saverClassName, initialTitle,
                           WS_POPUP | WS_VISIBLE | WS_CLIPSIBLINGS | WS_CLIPCHILDREN, desktop.left, desktop.top,
                           desktop.right - desktop.left, desktop.bottom - desktop.top, nullptr, nullptr,
                           shell().instanceHandle, nullptr);
}

// Frames are drawn while the animation runs, no password dialog is open, there is a picture
// to draw and someone can see it.
bool framesWanted() {
    return shell().animationRunning && !shell().passwordDialogActive && graphicsReady() && shell().visibility.seen();
}

// Messages always come first; while the queue is empty the loop draws a frame whenever one is
// due and otherwise waits for the next tick or the next message, whichever comes first. With
// no frames wanted it waits for messages alone; frames then go on from where the scene was.
int runMessageLoop() {
    FramePacer pacer(kSaverFramePeriod);
    FrameTimer timer;
    MSG message{};
    for (;;) {
        while (!PeekMessageA(&message, nullptr, 0, 0, PM_NOREMOVE)) {
            if (!framesWanted()) {
                FrameTimer::waitForMessage();
                continue;
            }
            const auto wait = pacer.waitBeforeFrame(FrameTimer::now());
            if (wait > FramePacer::Duration::zero()) {
                timer.waitOrMessage(wait);
                continue;
            }
            pacer.frameStarted(FrameTimer::now());
            drawGraphicsFrame(shell().saverWindow);
            Sleep(0);
        }
        if (GetMessageA(&message, nullptr, 0, 0) == 0) return static_cast<int>(message.wParam);
        TranslateMessage(&message);
        DispatchMessageA(&message);
    }
}

}  // namespace

int runSaverWindow() {
    const WNDCLASSA windowClass = saverClass();
    const ScreenRect desktop = virtualScreen();

    if (deferredToOtherSaver()) return 0;
    if (RegisterClassA(&windowClass) == 0) return 1;

    shell().saverWindow = createSaverWindow(desktop);
    if (shell().saverWindow == nullptr) return 1;
    SetForegroundWindow(shell().saverWindow);
    return runMessageLoop();
}

}  // namespace halvora::renderer
