// The renderer on a screen without OpenGL (winenv --no-glx: an X server without GLX, so no
// pixel format can be set and no context made): its window still covers the desktop in black,
// rests without drawing, and input still ends it.
#include <gtest/gtest.h>

#include <iostream>
#include <thread>

#include "saver_run.h"

using namespace halvora::test;

namespace {

// What the renderer meets here: a window's device context with no pixel format to offer.
bool screenOffersOpenGl() {
    HDC screen = GetDC(nullptr);
    const int formats = DescribePixelFormat(screen, 1, 0, nullptr);
    ReleaseDC(nullptr, screen);
    return formats > 0;
}

TEST(FailingGraphics, TheWindowCoversTheDesktopInBlackAndAKeyStillEndsIt) {
    ASSERT_FALSE(screenOffersOpenGl()) << "this test needs a screen without OpenGL";
    const RECT area{300, 200, 700, 500};
    WhiteWindow other(area);
    ASSERT_TRUE(waitUntil([&] { return whitePixels(ScreenShot::ofRect(area)) == 120000; }, 5s))
        << "the other program's window never showed";

    Sandbox sandbox;
    auto run = SaverRun::start(sandbox);
    ASSERT_NE(run.waitForWindow(), nullptr);
    const RECT rect = windowRect(run.window());
    EXPECT_EQ(rect.left, 0);
    EXPECT_EQ(rect.top, 0);
    EXPECT_EQ(rect.right, GetSystemMetrics(SM_CXSCREEN));
    EXPECT_EQ(rect.bottom, GetSystemMetrics(SM_CYSCREEN));
    EXPECT_TRUE(waitUntil([] { return ScreenShot::ofScreen().countNonBlack() == 0; }, 5s))
        << "the screen is not black all over";
    // With nothing to draw it waits for messages alone.
    const auto unixProcess = unixProcessId(run.process().id());
    ASSERT_TRUE(unixProcess.has_value());
    const auto before = unixProcessorTime(*unixProcess);
    std::this_thread::sleep_for(3s);
    const auto after = unixProcessorTime(*unixProcess);
    ASSERT_TRUE(before && after);
    std::cout << "processor time in 3 s without OpenGL: " << (*after - *before).count() << " ms\n";
    EXPECT_LE(*after - *before, 20ms);
    EXPECT_TRUE(run.survives(300ms));

    pressKey('A');
    EXPECT_EQ(run.exitCode(), 0u);
}

}  // namespace
