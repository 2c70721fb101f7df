// A whole saver session under Wine: Halvora.scr starts Halvora.dll, watches its window and
// ends with it.
#include <gtest/gtest.h>

#include <algorithm>
#include <iostream>
#include <optional>
#include <string>
#include <vector>

#include "launcher_session.h"

namespace halvora::test {
namespace {

// What a session that shows no renderer looks like from outside, for the failure's message.
std::string sessionState(const Process& launcher) {
    // A zero timeout only asks: an empty result means that the launcher still runs.
    const std::optional<DWORD> exit = launcher.waitForExit(0ms);
    std::string state = exit ? "the launcher ended with exit code " + std::to_string(*exit) : "the launcher runs";
    const HWND host = findTopWindow(nullptr, kHostTitle);
    if (host == nullptr) return state + ", no session host window";
    DWORD hostProcess = 0;
    GetWindowThreadProcessId(host, &hostProcess);
    // Tells this launcher's host window from one left by another session, which would point to a
    // different cause for the failure.
    return state + ", a session host window of " + (hostProcess == launcher.id() ? "this" : "another") + " process";
}

// Runs one full session for each spelling of the request, including no argument at all, each in a
// fresh sandbox. The host window must belong to the launcher, stay hidden and be gone once the
// process has ended.
TEST(LauncherSession, EachSaverRequestRunsASessionThatEndsWithTheRenderer) {
    for (const wchar_t* arguments : {L"/s", L"/S", L"-s", L""}) {
        const std::string shown(arguments, arguments + wcslen(arguments));
        Sandbox sandbox;
        sandbox.copyPrograms();
        const Process launcher = Process::start(sandbox.file("Halvora.scr"), arguments);
        ASSERT_NE(waitForWindow(nullptr, kRendererWindowTitle, 20s), nullptr) << shown;

        const HWND host = findTopWindow(nullptr, kHostTitle);
        ASSERT_NE(host, nullptr) << shown;
        DWORD hostProcess = 0;
        GetWindowThreadProcessId(host, &hostProcess);
        EXPECT_EQ(hostProcess, launcher.id()) << shown;
        EXPECT_FALSE(IsWindowVisible(host)) << shown;
        EXPECT_EQ(windowStyle(host) & (WS_BORDER | WS_CAPTION | WS_THICKFRAME | WS_DLGFRAME), 0) << shown;
        EXPECT_EQ(windowExStyle(host) & WS_EX_APPWINDOW, 0) << shown;
        // An owned window gets no taskbar button of its own, which goes with the missing
        // WS_EX_APPWINDOW checked above.
        EXPECT_NE(GetWindow(host, GW_OWNER), nullptr) << "owned by the hidden application window: " << shown;

        // The session goes on while the renderer's window is there.
        Sleep(500);
        EXPECT_TRUE(launcher.running()) << shown;

        EndRendererByClick();
        // Asserts only that the window vanished and the launcher ended in time, in that order; the
        // length of the delay is left to the next test.
        ASSERT_TRUE(LauncherEndAfterRendererWindow(launcher, 15s).has_value()) << shown;
        // 99 stands for no exit code, so a launcher that is still running fails the comparison
        // with 0.
        EXPECT_EQ(launcher.waitForExit(1s).value_or(99), 0u) << shown;
        EXPECT_EQ(findTopWindow(nullptr, kHostTitle), nullptr) << shown;
    }
}

// Reports the delay but sets no limit on it; the test fails only when a run shows no renderer or
// the launcher does not end within 15 seconds.
TEST(LauncherSession, MeasuresHowSoonTheLauncherEndsAfterTheRendererWindowVanished) {
    std::vector<long long> delays;
    for (int run = 0; run < 7; ++run) {
        Sandbox sandbox;
        sandbox.copyPrograms();
        const Process launcher = Process::start(sandbox.file("Halvora.scr"), L"/s");
        ASSERT_NE(waitForWindow(nullptr, kRendererWindowTitle, 20s), nullptr)
            << "run " << run << ": " << sessionState(launcher);
        Sleep(300);
        EndRendererByClick();
        const auto delay = LauncherEndAfterRendererWindow(launcher, 15s);
        ASSERT_TRUE(delay.has_value()) << "run " << run;
        delays.push_back(delay->count());
    }
    std::sort(delays.begin(), delays.end());
    // With seven sorted runs the index is 7 / 2 = 3, the fourth smallest value. The delays are in
    // microseconds, so 2500 is printed as 2.5 ms.
    const double medianMs = static_cast<double>(delays[delays.size() / 2]) / 1000.0;
    const double worstMs = static_cast<double>(delays.back()) / 1000.0;
    std::cout << "launcher end after the renderer window vanished: median " << medianMs << " ms, worst " << worstMs
              << " ms over " << delays.size() << " runs\n";
    RecordProperty("median_ms", std::to_string(medianMs));
    RecordProperty("worst_ms", std::to_string(worstMs));
}

// The renderer's file exists here but cannot be started, unlike a missing file, for which the
// launcher shows its message box.
TEST(LauncherSession, ARendererThatIsNoProgramEndsTheSessionWithoutAMessage) {
    Sandbox sandbox;
    sandbox.copyLauncher();
    sandbox.writeFile("Halvora.dll", "This is a text file, not a program.\r\n");
    const Process launcher = Process::start(sandbox.file("Halvora.scr"), L"/s");
    bool messageShown = false;
    const bool ended = waitUntil(
        [&] {
            // Looked for on every poll and remembered, since a box that appeared and closed again
            // would be gone by the time the launcher has ended.
            messageShown = messageShown || FindMessageBox(launcher.id()) != nullptr;
            return !launcher.running();
        },
        15s);
    ASSERT_TRUE(ended);
    EXPECT_FALSE(messageShown);
    EXPECT_EQ(launcher.waitForExit(1s).value_or(99), 0u);
}

// An "S" session whose renderer is the stand-in, showing its window after `windowDelayMs`
// ("-1": never).
Process StartStandInSession(Sandbox& sandbox, const std::string& windowDelayMs) {
    sandbox.copyLauncher();
    sandbox.copyIn(RendererStandIn(), "Halvora.dll");
    sandbox.writeFile("stand_in.txt", windowDelayMs);
    return Process::start(sandbox.file("Halvora.scr"), L"/s");
}

TEST(LauncherSession, ARendererWindowThatComesLateStillKeepsTheSession) {
    Sandbox sandbox;
    const Process launcher = StartStandInSession(sandbox, "3000");
    const HWND window = waitForWindow(nullptr, kRendererWindowTitle, 15s);
    ASSERT_NE(window, nullptr);
    EXPECT_TRUE(launcher.running());
    Sleep(500);
    EXPECT_TRUE(launcher.running());
    PostMessageW(window, WM_CLOSE, 0, 0);
    ASSERT_TRUE(LauncherEndAfterRendererWindow(launcher, 10s).has_value());
}

// As the system does at logoff: every top-level window of the process is asked, then told.
void EndTheWindowsSessionFor(DWORD processId) {
    // Windows are collected first and messaged afterwards, because handling the messages may
    // destroy windows while the enumeration is still going on.
    struct Search {
        DWORD processId;
        std::vector<HWND> windows;
    } search{processId, {}};
    EnumWindows(
        [](HWND window, LPARAM found) -> BOOL {
            auto* into = reinterpret_cast<Search*>(found);
            DWORD owner = 0;
            GetWindowThreadProcessId(window, &owner);
            if (owner == into->processId) into->windows.push_back(window);
            return TRUE;
        },
        reinterpret_cast<LPARAM>(&search));
    DWORD_PTR answer = 0;
    // Every window is asked before the first is told, in two separate passes. The answers are not
    // looked at, and the two-second timeout keeps a hung window from blocking the test.
    for (HWND window : search.windows)
        SendMessageTimeoutW(window, WM_QUERYENDSESSION, 0, ENDSESSION_LOGOFF, SMTO_ABORTIFHUNG, 2000, &answer);
    for (HWND window : search.windows)
        SendMessageTimeoutW(window, WM_ENDSESSION, TRUE, ENDSESSION_LOGOFF, SMTO_ABORTIFHUNG, 2000, &answer);
}

TEST(LauncherSession, TheEndOfTheWindowsSessionEndsTheSessionWhileTheRendererStillRuns) {
    Sandbox sandbox;
    const Process launcher = StartStandInSession(sandbox, "0");
    const HWND renderer = waitForWindow(nullptr, kRendererWindowTitle, 15s);
    ASSERT_NE(renderer, nullptr);
    // Lets the launcher settle into its message loop first, so that the messages meet a session
    // that is fully under way.
    ASSERT_TRUE(launcher.waitForIdle(5s));
    EXPECT_TRUE(launcher.running());

    EndTheWindowsSessionFor(launcher.id());
    EXPECT_EQ(launcher.waitForExit(5s).value_or(99), 0u) << "the host's query-unload ends the launcher";
    EXPECT_TRUE(IsWindow(renderer)) << "the session ended by the system, not by the watch";
    EXPECT_EQ(findTopWindow(nullptr, kHostTitle), nullptr);
    PostMessageW(renderer, WM_CLOSE, 0, 0);
    sandbox.killProcessesInside();
}

TEST(LauncherSession, ARendererThatNeverShowsAWindowEndsTheSessionInBoundedTime) {
    Sandbox sandbox;
    const auto started = std::chrono::steady_clock::now();
    const Process launcher = StartStandInSession(sandbox, "-1");
    // The host gives the started renderer its time to show a window before it gives up.
    Sleep(2000);
    EXPECT_TRUE(launcher.running());
    ASSERT_TRUE(launcher.waitForExit(20s).has_value());
    const auto took = std::chrono::steady_clock::now() - started;
    std::cout << "session without a renderer window ended after "
              << std::chrono::duration_cast<std::chrono::milliseconds>(took).count() << " ms\n";
    EXPECT_EQ(FindMessageBox(launcher.id()), nullptr);
    sandbox.killProcessesInside();
}

}  // namespace
}  // namespace halvora::test
