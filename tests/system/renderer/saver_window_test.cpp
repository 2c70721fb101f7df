// The renderer's window, its animation, its system commands and how it meets other
// saver windows, driven through the real Halvora.dll.
#include <gtest/gtest.h>

#include <thread>

#include "saver_run.h"

using namespace halvora::test;

namespace {

TEST(SaverWindow, CoversTheScreenTopmostAndAnimatesWithinTwoSeconds) {
    Sandbox sandbox;
    auto run = SaverRun::start(sandbox);
    // The clock starts once the process has been launched, so the two seconds checked further down
    // cover the creation of the window as well as the first frames.
    const auto started = std::chrono::steady_clock::now();
    HWND window = run.waitForWindow();
    ASSERT_NE(window, nullptr);
    EXPECT_EQ(windowClass(window), kSaverClass);
    EXPECT_EQ(GetAncestor(window, GA_PARENT), GetDesktopWindow());
    // The title is set while the window is being created, before it is shown.
    ASSERT_TRUE(waitUntil([&] { return IsWindowVisible(window) != FALSE; }, 5s));

    const LONG_PTR style = windowStyle(window);
    // Each bit is compared on its own, so a failure prints the one missing style in hex instead of
    // a whole mask.
    for (LONG_PTR bit :
         {LONG_PTR{WS_POPUP}, LONG_PTR{WS_VISIBLE}, LONG_PTR{WS_CLIPSIBLINGS}, LONG_PTR{WS_CLIPCHILDREN}})
        EXPECT_EQ(style & bit, bit) << std::hex << bit;
    // WS_CAPTION is itself two bits, WS_BORDER and WS_DLGFRAME; comparing the masked value with
    // zero therefore also rejects a window that has only a thin border.
    EXPECT_EQ(style & (WS_CAPTION | WS_THICKFRAME | WS_CHILD), 0);
    EXPECT_EQ(windowExStyle(window) & WS_EX_TOPMOST, WS_EX_TOPMOST);

    const RECT rect = windowRect(window);
    EXPECT_EQ(rect.left, 0);
    EXPECT_EQ(rect.top, 0);
    EXPECT_EQ(rect.right, GetSystemMetrics(SM_CXSCREEN));
    EXPECT_EQ(rect.bottom, GetSystemMetrics(SM_CYSCREEN));

    // Its own device context, redrawn on resizing (Wine: other fields of another process's
    // class read as 0); the thread drawing it runs at the lowest priority.
    EXPECT_EQ(GetClassLongPtrW(window, GCL_STYLE), LONG_PTR{CS_OWNDC | CS_HREDRAW | CS_VREDRAW});
    HANDLE thread = OpenThread(THREAD_QUERY_INFORMATION, FALSE, GetWindowThreadProcessId(window, nullptr));
    ASSERT_NE(thread, nullptr);
    EXPECT_EQ(GetThreadPriority(thread), THREAD_PRIORITY_LOWEST);
    CloseHandle(thread);

    // There is no sleep in the loop, as taking a screenshot paces it. If the steps above have
    // already used up the two seconds, the body never runs and the assertion fails.
    const auto deadline = started + 2s;
    bool animating = false;
    while (!animating && std::chrono::steady_clock::now() < deadline)
        animating = showsAnimation(ScreenShot::ofScreen());
    ASSERT_TRUE(animating) << "no light trails on screen within 2 s of the start";

    // One shot with light trails could be a still picture. Two shots 150 ms apart that differ in
    // more than 500 pixels show that it moves.
    const auto first = ScreenShot::ofScreen();
    std::this_thread::sleep_for(150ms);
    const auto second = ScreenShot::ofScreen();
    EXPECT_TRUE(showsAnimation(second));
    EXPECT_GT(first.countDifferent(second), 500u);
    if (HasFailure()) second.saveBmp(sandbox.file("screen.bmp"));

    // No cursor shows over the window. Wine: the answer is that of the foreground thread.
    CURSORINFO cursor{};
    // GetCursorInfo fails unless the size field is filled in before the call.
    cursor.cbSize = sizeof cursor;
    ASSERT_TRUE(GetCursorInfo(&cursor));
    EXPECT_EQ(cursor.hCursor, nullptr);

    // The renderer must still be running here; otherwise the exit code read after the key press
    // could belong to an earlier end.
    EXPECT_TRUE(run.survives());
    pressKey(VK_SPACE);
    EXPECT_EQ(run.exitCode(), 0u);
}

TEST(SaverWindow, SwallowsScreenSaveAndWindowSwitchingCommands) {
    Sandbox sandbox;
    auto run = SaverRun::start(sandbox);
    ASSERT_TRUE(run.waitUntilAnimating());
    // A small movement arms the close, so a command with default handling would end it.
    run.moveCursor(kRestingCursor.x + 1, kRestingCursor.y);
    ASSERT_TRUE(run.survives(300ms));

    for (WPARAM command : {WPARAM{SC_SCREENSAVE}, WPARAM{SC_NEXTWINDOW}, WPARAM{SC_PREVWINDOW}}) {
        // Starts at 1 so that the 0 expected below must have been written by the window's answer.
        DWORD_PTR result = 1;
        // The time limit keeps a hung renderer from blocking the test. A return of zero means
        // failure or timeout, in which case `result` holds no answer, so this is asserted before
        // `result` is read.
        ASSERT_NE(SendMessageTimeoutW(run.window(), WM_SYSCOMMAND, command, 0, SMTO_ABORTIFHUNG, 3000, &result), 0);
        EXPECT_EQ(result, 0u) << std::hex << command;
        // An answer of 0 alone does not show that the command was swallowed, since a window may
        // answer and then close; hence the further 300 ms.
        EXPECT_TRUE(run.survives(300ms)) << std::hex << command;
    }

    // Any other system command gets the default handling: SC_CLOSE closes the window.
    PostMessageW(run.window(), WM_SYSCOMMAND, SC_CLOSE, 0);
    EXPECT_EQ(run.exitCode(), 0u);
}

TEST(SaverWindow, CarriesIconResource7002AsOne32By32ImageWith16Colours) {
    Sandbox sandbox;
    const auto program = sandbox.copyRenderer();
    // Mapped as data, the program's resources can be read without running any of its code.
    HMODULE image = LoadLibraryExW(program.c_str(), nullptr, LOAD_LIBRARY_AS_DATAFILE | LOAD_LIBRARY_AS_IMAGE_RESOURCE);
    ASSERT_NE(image, nullptr);
    const auto group = iconGroup(image, MAKEINTRESOURCEW(7002));
    ASSERT_TRUE(group.has_value());
    EXPECT_EQ(group->type, 1);
    // An assertion that ends the test, because entries[0] is read below.
    ASSERT_EQ(group->entries.size(), 1u);
    EXPECT_EQ(group->entries[0].width, 32);
    EXPECT_EQ(group->entries[0].height, 32);
    EXPECT_EQ(group->entries[0].colourCount, 16);
    // Four bits per pixel allow 2^4 = 16 colours, so this agrees with the colour count above.
    EXPECT_EQ(group->entries[0].bitCount, 4);
    // Loaded without LR_SHARED, the icon belongs to the test, which destroys it before freeing the
    // module.
    HICON icon = static_cast<HICON>(LoadImageW(image, MAKEINTRESOURCEW(7002), IMAGE_ICON, 32, 32, 0));
    EXPECT_NE(icon, nullptr);
    DestroyIcon(icon);
    FreeLibrary(image);
}

// The class's own window, titled as another saver's window is before it renames itself.
class OtherSaverWindow {
public:
    // Window classes registered this way are local to the process, so using the renderer's class
    // name here does not collide with the class the renderer registers for itself.
    OtherSaverWindow() {
        WNDCLASSW windowClass{};
        windowClass.lpfnWndProc = DefWindowProcW;
        windowClass.hInstance = GetModuleHandleW(nullptr);
        windowClass.lpszClassName = kSaverClass;
        RegisterClassW(&windowClass);
        window_ = CreateWindowExW(0, kSaverClass, L"Screensaver", WS_POPUP | WS_VISIBLE, 10, 10, 200, 150, nullptr,
                                  nullptr, windowClass.hInstance, nullptr);
    }
    // The window goes first: a class cannot be unregistered while one of its windows exists.
    // Unregistering leaves the name free for the next instance in this process.
    ~OtherSaverWindow() {
        DestroyWindow(window_);
        UnregisterClassW(kSaverClass, GetModuleHandleW(nullptr));
    }
    HWND window() const { return window_; }

private:
    HWND window_ = nullptr;
};

// Holds the foreground before the renderer starts, so that the other saver's window coming to the
// front is a visible change. STATIC is a system class and needs no registration.
class PlainWindow {
public:
    PlainWindow() {
        window_ = CreateWindowExW(0, L"STATIC", L"elsewhere", WS_POPUP | WS_VISIBLE, 300, 300, 100, 100, nullptr,
                                  nullptr, GetModuleHandleW(nullptr), nullptr);
    }
    ~PlainWindow() { DestroyWindow(window_); }
    HWND window() const { return window_; }

private:
    HWND window_ = nullptr;
};

// Returns as soon as the queue is empty. PeekMessageW also delivers messages that other threads
// have sent to this thread's windows, so activation changes made by the renderer take effect here.
void pumpMessages() {
    MSG message;
    while (PeekMessageW(&message, nullptr, 0, 0, PM_REMOVE))
        DispatchMessageW(&message);
}

TEST(SaverWindow, BringsAnotherSaversWindowToTheFrontAndOpensNoneOfItsOwn) {
    OtherSaverWindow other;
    ASSERT_NE(other.window(), nullptr);
    PlainWindow front;
    SetForegroundWindow(front.window());
    pumpMessages();
    // Without this precondition the other saver's window might already be in front, and the final
    // check would pass with the renderer doing nothing.
    ASSERT_EQ(GetForegroundWindow(), front.window());

    Sandbox sandbox;
    auto run = SaverRun::start(sandbox);
    bool ownWindowSeen = false;
    const bool ended = waitUntil(
        [&] {
            // Polled every millisecond, and the flag stays set once raised, so a window that is
            // open only briefly can still be noticed.
            if (findWindowOfProcess(run.process().id()) != nullptr) ownWindowSeen = true;
            return !run.process().running();
        },
        10s, 1ms);
    ASSERT_TRUE(ended);
    EXPECT_EQ(run.exitCode(), 0u);
    EXPECT_FALSE(ownWindowSeen);
    pumpMessages();
    EXPECT_EQ(GetForegroundWindow(), other.window());
    EXPECT_EQ(findTopWindow(nullptr, kRendererWindowTitle), nullptr);
}

// The first renderer's window has the same class as OtherSaverWindow above, yet the expected
// outcome is the opposite: the newcomer opens a window of its own instead of raising the one it
// finds.
TEST(SaverWindow, ASecondRendererOpensItsOwnWindow) {
    Sandbox sandbox;
    auto first = SaverRun::start(sandbox);
    ASSERT_TRUE(first.waitUntilAnimating());

    auto second = SaverRun::start(sandbox);
    HWND secondWindow = second.waitForWindow();
    ASSERT_NE(secondWindow, nullptr);
    EXPECT_NE(secondWindow, first.window());
    EXPECT_EQ(windowClass(secondWindow), kSaverClass);
    // The new window takes the activation, which ends the first renderer.
    EXPECT_EQ(first.exitCode(), 0u);
    ASSERT_TRUE(second.waitUntilAnimating());
    pressKey(VK_SPACE);
    EXPECT_EQ(second.exitCode(), 0u);
}

}  // namespace
