// The renderer on a desktop of two monitors side by side: a 900x700 primary at (0, 0) and a
// 700x500 monitor at (900, 0), a 1600x700 virtual screen (winenv --monitors, on Xephyr).
#include <gtest/gtest.h>

#include <thread>

#include "saver_run.h"

using namespace halvora::test;

namespace {

constexpr RECT kPrimary{0, 0, 900, 700};
constexpr RECT kSecond{900, 0, 1600, 500};

class TwoMonitors : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_EQ(GetSystemMetrics(SM_CMONITORS), 2) << "this test needs the two-monitor desktop";
        ASSERT_EQ(GetSystemMetrics(SM_CXVIRTUALSCREEN), 1600);
        ASSERT_EQ(GetSystemMetrics(SM_CYVIRTUALSCREEN), 700);
    }
};

TEST_F(TwoMonitors, OneWindowCoversBothAndEachShowsItsOwnMovingTrails) {
    Sandbox sandbox;
    auto run = SaverRun::start(sandbox, {450, 350});
    ASSERT_TRUE(run.waitUntilAnimating());
    const RECT rect = windowRect(run.window());
    EXPECT_EQ(rect.left, 0);
    EXPECT_EQ(rect.top, 0);
    EXPECT_EQ(rect.right, 1600);
    EXPECT_EQ(rect.bottom, 700);
    expectMovingTrailsOn(kPrimary, sandbox, "primary");
    expectMovingTrailsOn(kSecond, sandbox, "second");
    // Each monitor has a scene of its own, not one picture stretched across both.
    const auto primary = ScreenShot::ofRect({200, 100, 900, 600});
    const auto second = ScreenShot::ofRect({900, 0, 1600, 500});
    EXPECT_GT(primary.countDifferent(second), 10000u);
    pressKey(VK_SPACE);
    EXPECT_EQ(run.exitCode(), 0u);
}

TEST_F(TwoMonitors, AWindowOnTheSecondMonitorIsHidden) {
    const RECT area{1100, 100, 1400, 300};
    WhiteWindow other(area);
    ASSERT_TRUE(waitUntil([&] { return whitePixels(ScreenShot::ofRect(area)) > 50000; }, 5s))
        << "the other program's window never showed";
    Sandbox sandbox;
    auto run = SaverRun::start(sandbox, {450, 350});
    ASSERT_TRUE(run.waitUntilAnimating());
    // The brightest trails add up to white too; the window would be 60,000 white pixels.
    EXPECT_LT(whitePixels(ScreenShot::ofRect(area)), 600u);
    pressKey(VK_SPACE);
    EXPECT_EQ(run.exitCode(), 0u);
}

TEST_F(TwoMonitors, MovingTheMouseOnTheSecondMonitorEndsTheSaver) {
    Sandbox sandbox;
    restCursorAt(1250, 250);
    auto run = SaverRun::start(sandbox, {1250, 250});
    ASSERT_TRUE(run.waitUntilAnimating());
    // The first report only arms the rule; the second, 40 pixels further, ends it.
    moveCursorTo(1252, 251);
    std::this_thread::sleep_for(150ms);
    ASSERT_TRUE(run.survives(300ms));
    moveCursorTo(1290, 251);
    EXPECT_EQ(run.exitCode(), 0u);
}

TEST_F(TwoMonitors, AKeyEndsTheSaver) {
    Sandbox sandbox;
    auto run = SaverRun::start(sandbox, {450, 350});
    ASSERT_TRUE(run.waitUntilAnimating());
    ASSERT_TRUE(run.survives(300ms));
    pressKey('A');
    EXPECT_EQ(run.exitCode(), 0u);
}

}  // namespace
