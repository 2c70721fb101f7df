// The renderer while nobody can see it: the displays switched off by the power plan, the
// session locked or its console taken away. Wine sends none of these notifications; the test
// delivers them as Windows does and reads the renderer's processor time from the Unix side.
#include <gtest/gtest.h>

#include <functional>
#include <iostream>
#include <thread>

#include "saver_run.h"
#include "support/case_name.h"

using namespace halvora::test;

namespace {

// Both measurements use this one span, so their processor times compare directly. The message the
// test prints spells it out as 3 s and has to change with it.
constexpr auto kMeasured = 3s;

struct Unseen {
    const char* name;
    std::function<bool(HWND)> hide;
    std::function<bool(HWND)> show;
    bool rests;  // false: still seen, the saver keeps drawing
};

// The lambda keeps a reference to the GUID, not a copy, so the setting passed in must outlive the
// table, as the Windows GUID constants do; a temporary would dangle.
std::function<bool(HWND)> display(const GUID& setting, DisplayState state) {
    return [&setting, state](HWND window) { return sendDisplayState(window, setting, state); };
}

std::function<bool(HWND)> session(WPARAM event) {
    return [event](HWND window) { return sendSessionChange(window, event); };
}

std::chrono::milliseconds processorTimeOver(int unixProcess, std::chrono::milliseconds span) {
    const auto before = unixProcessorTime(unixProcess);
    std::this_thread::sleep_for(span);
    const auto after = unixProcessorTime(unixProcess);
    return before && after ? *after - *before : std::chrono::milliseconds::max();
}

class WhileUnseen : public ::testing::TestWithParam<Unseen> {};

TEST_P(WhileUnseen, TheSaverRestsDrawsOnWhenSeenAgainAndInputStillEndsIt) {
    const Unseen& c = GetParam();
    Sandbox sandbox;
    auto run = SaverRun::start(sandbox);
    ASSERT_TRUE(run.waitUntilAnimating());
    const auto unixProcess = unixProcessId(run.process().id());
    ASSERT_TRUE(unixProcess.has_value());
    const RECT screen{0, 0, GetSystemMetrics(SM_CXSCREEN), GetSystemMetrics(SM_CYSCREEN)};

    // The baseline has to be taken before the first notice, while the renderer still draws for a
    // visible screen.
    const auto drawing = processorTimeOver(*unixProcess, kMeasured);
    ASSERT_TRUE(c.hide(run.window()));
    // Gives the renderer time to handle the notice and finish a frame already under way, which
    // would otherwise count as a change between the two shots.
    std::this_thread::sleep_for(200ms);
    const auto before = ScreenShot::ofRect(screen);
    const auto unseen = processorTimeOver(*unixProcess, kMeasured);
    const auto after = ScreenShot::ofRect(screen);
    std::cout << c.name << ": processor time in 3 s " << drawing.count() << " ms while seen, " << unseen.count()
              << " ms after the notice\n";
    if (c.rests) {
        // One differing pixel is enough to fail here.
        EXPECT_EQ(before.countDifferent(after), 0u) << "the picture went on changing";
        // Less than a tenth of the baseline: if drawing took 900 ms, the unseen span must stay
        // below 90 ms.
        EXPECT_LT(unseen * 10, drawing);
    } else {
        EXPECT_GT(before.countDifferent(after), 500u) << "the picture stood still";
        // More than half of the baseline: with 900 ms while seen, over 450 ms is required.
        EXPECT_GT(unseen * 2, drawing);
    }

    ASSERT_TRUE(c.show(run.window()));
    expectMovingTrailsOn(screen, sandbox, c.name);
    // Input ends the saver at once in every state.
    ASSERT_TRUE(c.hide(run.window()));
    // The key arrives while the state is hidden again, not after the return to view tested above.
    pressKey(VK_SPACE);
    // A timeout yields an empty optional, which never equals 0, so a saver that keeps running
    // fails here too.
    EXPECT_EQ(run.exitCode(), 0u);
}

INSTANTIATE_TEST_SUITE_P(
    Table, WhileUnseen,
    ::testing::Values(
        Unseen{"TheDisplaysOff", display(GUID_CONSOLE_DISPLAY_STATE, DisplayState::Off),
               display(GUID_CONSOLE_DISPLAY_STATE, DisplayState::On), true},
        Unseen{"TheSessionsDisplaysOff", display(GUID_SESSION_DISPLAY_STATUS, DisplayState::Off),
               display(GUID_SESSION_DISPLAY_STATUS, DisplayState::On), true},
        Unseen{"TheDisplaysDimmed", display(GUID_CONSOLE_DISPLAY_STATE, DisplayState::Dimmed),
               display(GUID_CONSOLE_DISPLAY_STATE, DisplayState::On), false},
        Unseen{"TheSessionLocked", session(WTS_SESSION_LOCK), session(WTS_SESSION_UNLOCK), true},
        Unseen{"TheConsoleDisconnected", session(WTS_CONSOLE_DISCONNECT), session(WTS_CONSOLE_CONNECT), true}),
    NamedBy(&Unseen::name));

}  // namespace
