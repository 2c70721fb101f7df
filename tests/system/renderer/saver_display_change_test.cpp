// The renderer while the displays change under it (winenv --displays: DISPLAY1 1280x960 at
// (0, 0), primary, and DISPLAY2 800x600 at (1280, 0), on an Xorg server whose modes programs
// change, the system then telling every window with WM_DISPLAYCHANGE). A white window of
// another program lies beneath, as large as any of the layouts.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <iostream>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

#include "saver_run.h"
#include "support/case_name.h"

using namespace halvora::test;

namespace {

constexpr RECT kEveryLayout{0, 0, 2560, 1200};

RECT virtualScreen() {
    const int left = GetSystemMetrics(SM_XVIRTUALSCREEN);
    const int top = GetSystemMetrics(SM_YVIRTUALSCREEN);
    return {left, top, left + GetSystemMetrics(SM_CXVIRTUALSCREEN), top + GetSystemMetrics(SM_CYVIRTUALSCREEN)};
}

bool sameRect(const RECT& a, const RECT& b) {
    return a.left == b.left && a.top == b.top && a.right == b.right && a.bottom == b.bottom;
}

std::string describe(const RECT& r) {
    std::ostringstream text;
    text << '(' << r.left << ',' << r.top << ")-(" << r.right << ',' << r.bottom << ')';
    return text.str();
}

// Bright enough to be a trail, not the faint floor that the motion blur's fade leaves.
bool isLit(const Rgb& pixel) { return std::max({pixel.r, pixel.g, pixel.b}) >= 64; }

std::size_t litPixels(const RECT& rect) {
    const auto shot = ScreenShot::ofRect(rect);
    std::size_t lit = 0;
    for (int y = 0; y < shot.height(); ++y)
        for (int x = 0; x < shot.width(); ++x)
            if (isLit(shot.at(x, y))) ++lit;
    return lit;
}

// Where the lit pixels of a monitor lie on average over several reads, as a fraction of its
// width and height from its top left corner: the trails swirl about the middle of their view,
// so a picture drawn for another shape (cut into a corner, or spread beyond the monitor) has
// its middle elsewhere.
struct Centre {
    double x = 0;
    double y = 0;
};

Centre litCentre(const RECT& monitor) {
    double sumX = 0;
    double sumY = 0;
    double count = 0;
    for (int read = 0; read < 12; ++read) {
        const auto shot = ScreenShot::ofRect(monitor);
        for (int y = 0; y < shot.height(); ++y)
            for (int x = 0; x < shot.width(); ++x) {
                if (!isLit(shot.at(x, y))) continue;
                sumX += x;
                sumY += y;
                ++count;
            }
        std::this_thread::sleep_for(100ms);
    }
    if (count == 0) return {-1, -1};
    return {sumX / count / (monitor.right - monitor.left), sumY / count / (monitor.bottom - monitor.top)};
}

struct LayoutChange {
    std::string name;
    std::function<bool()> before;  // made before the saver starts
    std::function<bool()> change;  // made while it runs
};

class DisplayChanges : public ::testing::TestWithParam<LayoutChange> {
protected:
    void SetUp() override { ASSERT_TRUE(restoreStartLayout()); }
    void TearDown() override { EXPECT_TRUE(restoreStartLayout()); }
};

// After the change the window covers the new desktop, no white of the window beneath shows,
// and every monitor shows moving trails drawn at its own shape.
TEST_P(DisplayChanges, TheSaverCoversTheNewDesktopWithTrailsOnEveryMonitor) {
    const LayoutChange& c = GetParam();
    ASSERT_TRUE(c.before());
    WhiteWindow beneath(kEveryLayout);
    ASSERT_TRUE(waitUntil([&] { return whitePixels(ScreenShot::ofRect(virtualScreen())) > 0; }, 5s));
    Sandbox sandbox;
    auto run = SaverRun::start(sandbox, {400, 300});
    ASSERT_TRUE(run.waitUntilAnimating());

    const auto changed = std::chrono::steady_clock::now();
    ASSERT_TRUE(c.change());
    const RECT desktop = virtualScreen();
    EXPECT_TRUE(waitUntil([&] { return sameRect(windowRect(run.window()), desktop); }, 5s))
        << "window " << describe(windowRect(run.window())) << ", desktop " << describe(desktop);
    EXPECT_TRUE(waitUntil([&] { return whiteSquares(ScreenShot::ofRect(desktop)) == 0; }, 5s))
        << whiteSquares(ScreenShot::ofRect(desktop)) << " squares of the window beneath show";
    const auto covered = std::chrono::steady_clock::now() - changed;

    std::cout << c.name << ": window " << describe(windowRect(run.window())) << ", covered "
              << std::chrono::duration_cast<std::chrono::milliseconds>(covered).count() << " ms after the change\n";
    std::this_thread::sleep_for(500ms);
    int index = 0;
    for (const RECT& monitor : monitorRects()) {
        std::ostringstream name;
        name << c.name << "_monitor" << index++;
        expectMovingTrailsOn(monitor, sandbox, name.str());
        const Centre centre = litCentre(monitor);
        std::cout << "  " << describe(monitor) << ": " << litPixels(monitor) << " lit pixels, centred at "
                  << centre.x << " across and " << centre.y << " down\n";
        EXPECT_NEAR(centre.x, 0.5, 0.2) << name.str();
        EXPECT_NEAR(centre.y, 0.5, 0.2) << name.str();
    }
    EXPECT_TRUE(run.survives(300ms));
    pressKey(VK_SPACE);
    EXPECT_EQ(run.exitCode(), 0u);
}

bool unchanged() { return true; }

INSTANTIATE_TEST_SUITE_P(
    Table, DisplayChanges,
    ::testing::Values(LayoutChange{"ThePrimaryGrows", unchanged, [] { return setDisplayMode(primaryDisplay, 1600, 1200); }},
                      LayoutChange{"ThePrimaryShrinks", unchanged, [] { return setDisplayMode(primaryDisplay, 512, 384); }},
                      LayoutChange{"AMonitorComesOn", [] { return switchDisplayOff(secondDisplay); },
                                   [] { return switchDisplayOn(secondDisplay, 800, 600, {1280, 0}); }},
                      LayoutChange{"AMonitorGoesAway", unchanged, [] { return switchDisplayOff(secondDisplay); }}),
    NamedBy(&LayoutChange::name));

class CursorOnAMonitorThatGoes : public ::testing::Test {
protected:
    void SetUp() override { ASSERT_TRUE(restoreStartLayout()); }
    void TearDown() override { EXPECT_TRUE(restoreStartLayout()); }
};

// Wine moves the cursor off a display it switches off, before it tells the windows of the
// change: that leap is the system's, not the user's.
TEST_F(CursorOnAMonitorThatGoes, TheSystemsCursorLeapDoesNotEndTheSaverButTheUsersMoveThenDoes) {
    Sandbox sandbox;
    auto run = SaverRun::start(sandbox, {1680, 300});
    ASSERT_TRUE(run.waitUntilAnimating());
    ASSERT_TRUE(switchDisplayOff(secondDisplay));
    POINT cursor{};
    ASSERT_TRUE(waitUntil([&] { return GetCursorPos(&cursor) && cursor.x < 1280; }, 5s))
        << "the cursor stayed at " << cursor.x << "," << cursor.y;
    EXPECT_TRUE(run.survives(1500ms)) << "the system's move of the cursor ended the saver";
    expectMovingTrailsOn({0, 0, 1280, 960}, sandbox, "primary");
    // The cursor now rests at the remaining monitor's edge: the user's hand moves it inwards.
    run.moveCursor(cursor.x - 3, cursor.y + 1);
    EXPECT_TRUE(run.survives(300ms));
    run.moveCursor(cursor.x - 40, cursor.y + 1);
    EXPECT_EQ(run.exitCode(), 0u);
}

// A leap of hundreds of pixels that no display change explains still ends the saver.
TEST_F(CursorOnAMonitorThatGoes, ALeapWithoutADisplayChangeStillEndsTheSaver) {
    Sandbox sandbox;
    auto run = SaverRun::start(sandbox, {400, 300});
    ASSERT_TRUE(run.waitUntilAnimating());
    run.moveCursor(401, 301);
    ASSERT_TRUE(run.survives(300ms));
    run.moveCursor(1000, 700);
    EXPECT_EQ(run.exitCode(), 0u);
}

}  // namespace
