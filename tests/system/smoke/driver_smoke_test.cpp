// The driver itself, against a program every Wine prefix has: if these fail, every other
// system test's failures mean nothing.
#include <gtest/gtest.h>

#include "driver/driver.h"

using namespace halvora::test;

namespace {

// The system directory normally comes without a trailing backslash; the path operator adds the
// separator.
std::filesystem::path systemProgram(const wchar_t* name) {
    wchar_t folder[MAX_PATH] = {};
    GetSystemDirectoryW(folder, MAX_PATH);
    return std::filesystem::path(folder) / name;
}

}  // namespace

TEST(DriverSmoke, FindsAProgramsWindowClosesItAndReadsItsExitCode) {
    Sandbox sandbox;
    auto program = sandbox.copyIn(systemProgram(L"notepad.exe"), "probe.exe");
    auto process = Process::start(program);
    HWND window = nullptr;
    // The assignment inside the condition keeps the handle that ended the wait, so `window` is not
    // null once this assertion has passed.
    ASSERT_TRUE(waitUntil([&] { return (window = findWindowOfProcess(process.id(), L"Notepad")) != nullptr; }, 15s));
    EXPECT_TRUE(IsWindow(window));
    // Posted, not sent, so the test does not wait inside Notepad's window procedure; the wait with
    // a time limit follows.
    PostMessageW(window, WM_CLOSE, 0, 0);
    auto code = process.waitForExit(10s);
    ASSERT_TRUE(code.has_value());
    EXPECT_EQ(*code, 0u);
}

TEST(DriverSmoke, SandboxKillsWhatItStartedAndRemovesItsFolder) {
    // Both values are declared outside the inner block because they are needed after the sandbox
    // has gone: its destructor runs at the closing brace, and only then can the folder's absence
    // be checked.
    std::filesystem::path folder;
    DWORD processId = 0;
    {
        Sandbox sandbox;
        folder = sandbox.path();
        auto program = sandbox.copyIn(systemProgram(L"notepad.exe"), "probe.exe");
        auto process = Process::start(program);
        processId = process.id();
        ASSERT_TRUE(waitUntil([&] { return findWindowOfProcess(processId) != nullptr; }, 15s));
        sandbox.writeFile("note.txt", "abc\r\n");
        EXPECT_EQ(sandbox.readFile("note.txt"), "abc\r\n");
        sandbox.killProcessesInside();
        // Any exit code will do, as the process was killed and did not end by itself.
        EXPECT_TRUE(process.waitForExit(5s).has_value());
    }
    EXPECT_FALSE(std::filesystem::exists(folder));
}

TEST(DriverSmoke, ScreenReadSeesWhatAWindowPaints) {
    // A topmost window of our own, filled by its class brush with one known colour.
    HBRUSH brush = CreateSolidBrush(RGB(200, 40, 10));
    WNDCLASSW windowClass{};
    windowClass.lpfnWndProc = DefWindowProcW;
    windowClass.hInstance = GetModuleHandleW(nullptr);
    windowClass.hbrBackground = brush;
    windowClass.lpszClassName = L"HalvoraDriverProbe";
    RegisterClassW(&windowClass);
    HWND window = CreateWindowExW(WS_EX_TOPMOST, L"HalvoraDriverProbe", L"probe", WS_POPUP | WS_VISIBLE, 100, 120, 64,
                                  48, nullptr, nullptr, windowClass.hInstance, nullptr);
    ASSERT_NE(window, nullptr);
    UpdateWindow(window);
    bool painted = waitUntil(
        [] {
            MSG message;
            while (PeekMessageW(&message, nullptr, 0, 0, PM_REMOVE))
                DispatchMessageW(&message);
            // The window covers 100..164 by 120..168, so (32, 24) in this shot is its centre.
            return ScreenShot::ofRect({100, 120, 164, 168}).at(32, 24) == Rgb{200, 40, 10};
        },
        5s, 20ms);
    // Ten pixels wider than the window on each side. The window's first pixel is therefore at (10,
    // 10) and its last at (10 + 63, 10 + 47) = (73, 57), the two corners checked below.
    auto shot = ScreenShot::ofRect({90, 110, 174, 178});
    // Cleaned up before the assertions, so that a failure does not leave a topmost window over the
    // screen for later tests.
    DestroyWindow(window);
    DeleteObject(brush);
    ASSERT_TRUE(painted);
    EXPECT_EQ(shot.at(10, 10), (Rgb{200, 40, 10}));
    EXPECT_EQ(shot.at(73, 57), (Rgb{200, 40, 10}));
    EXPECT_EQ(shot.distinctHues(100), 1);
    // A lower limit only, because the margin around the window may hold non-black pixels too.
    EXPECT_EQ(shot.countNonBlack() >= 64u * 48u, true);
}
