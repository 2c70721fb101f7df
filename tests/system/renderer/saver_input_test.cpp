// Which input ends the running renderer and which does not, through the system's input
// queue as a user makes it.
#include <gtest/gtest.h>

#include <thread>

#include "saver_run.h"
#include "support/case_name.h"

using namespace halvora::test;

namespace {

constexpr int kX = kRestingCursor.x;
constexpr int kY = kRestingCursor.y;

TEST(SaverInput, IgnoresCloseBeforeAnyInputAndAfterTheAppearanceReport) {
    Sandbox sandbox;
    auto run = SaverRun::start(sandbox);
    ASSERT_NE(run.waitForWindow(), nullptr);
    EXPECT_TRUE(run.ignoresClose());
    // The report of the window appearing under the cursor was the first movement: it
    // did not arm the close.
    ASSERT_TRUE(run.waitUntilAnimating());
    EXPECT_TRUE(run.ignoresClose());
    // The next movement, even one pixel, arms it.
    run.moveCursor(kX + 1, kY);
    ASSERT_TRUE(run.survives(300ms));
    SendMessageTimeoutW(run.window(), WM_CLOSE, 0, 0, SMTO_ABORTIFHUNG, 3000, nullptr);
    EXPECT_EQ(run.exitCode(), 0u);
}

TEST(SaverInput, FirstMovementNeverEndsItEvenAsALargeJump) {
    Sandbox sandbox;
    auto run = SaverRun::start(sandbox);
    // The window takes its title, and its cursor baseline, while it is being created and
    // before it is shown: jump then, so that the report of its appearance is a jump.
    HWND window = nullptr;
    ASSERT_TRUE(waitUntil(
        [&] {
            window = findTopWindow(kSaverClass, kRendererWindowTitle);
            return window != nullptr;
        },
        10s, 1ms));
    const bool jumpedBeforeShown = !IsWindowVisible(window);
    placeCursor(kX + 300, kY + 200);
    ASSERT_TRUE(jumpedBeforeShown) << "the window was already visible when the cursor jumped";
    ASSERT_TRUE(run.waitUntilAnimating());
    EXPECT_TRUE(run.survives());
    EXPECT_TRUE(run.ignoresClose()) << "the first movement armed the close";
    // The baseline stayed where the cursor was at creation: the next movement ends it.
    run.moveCursor(kX + 300, kY + 201);
    EXPECT_EQ(run.exitCode(), 0u);
}

TEST(SaverInput, FourPixelsOfTravelMoveTheBaselineAndFiveEndIt) {
    Sandbox sandbox;
    auto run = SaverRun::start(sandbox);
    ASSERT_TRUE(run.waitUntilAnimating());
    run.moveCursor(kX + 3, kY + 1);
    EXPECT_TRUE(run.survives());
    // 8 pixels from the start but 4 from the new baseline.
    run.moveCursor(kX + 6, kY + 2);
    EXPECT_TRUE(run.survives());
    run.moveCursor(kX + 6 - 2, kY + 2 + 3);
    EXPECT_EQ(run.exitCode(), 0u);
}

TEST(SaverInput, SlowCreepingNeverEndsIt) {
    Sandbox sandbox;
    auto run = SaverRun::start(sandbox, {100, 100});
    ASSERT_TRUE(run.waitUntilAnimating());
    for (int step = 1; step <= 25; ++step)
        run.moveCursor(100 + 3 * step, 100 + (step % 2));
    EXPECT_TRUE(run.survives());
    pressKey(VK_SPACE);
    EXPECT_EQ(run.exitCode(), 0u);
}

struct EndingInput {
    const char* name;
    void (*send)();
};

class SaverEndingInput : public testing::TestWithParam<EndingInput> {};

TEST_P(SaverEndingInput, EndsTheSaverWithExitCodeZero) {
    Sandbox sandbox;
    auto run = SaverRun::start(sandbox);
    ASSERT_TRUE(run.waitUntilAnimating());
    GetParam().send();
    EXPECT_EQ(run.exitCode(), 0u);
    EXPECT_FALSE(IsWindow(run.window()));
}

INSTANTIATE_TEST_SUITE_P(
    Input, SaverEndingInput,
    testing::Values(EndingInput{"Key", [] { pressKey('A'); }}, EndingInput{"Alt", [] { pressKey(VK_MENU); }},
                    EndingInput{"LeftButton", [] { pressButton(MouseButton::Left); }},
                    EndingInput{"RightButton", [] { pressButton(MouseButton::Right); }},
                    EndingInput{"MiddleButton", [] { pressButton(MouseButton::Middle); }},
                    EndingInput{"LosingActivation",
                                [] {
                                    HWND other =
                                        CreateWindowExW(0, L"STATIC", L"elsewhere", WS_POPUP | WS_VISIBLE, 0, 0, 50, 50,
                                                        nullptr, nullptr, GetModuleHandleW(nullptr), nullptr);
                                    SetForegroundWindow(other);
                                    std::this_thread::sleep_for(300ms);
                                    DestroyWindow(other);
                                }}),
    NamedBy(&EndingInput::name));

void sendKey(WORD virtualKey, DWORD flags) {
    INPUT input{};
    input.type = INPUT_KEYBOARD;
    input.ki.wVk = virtualKey;
    input.ki.dwFlags = flags;
    SendInput(1, &input, sizeof input);
}

TEST(SaverInput, ReleasingAKeyOrButtonPressedBeforeTheStartDoesNotEndIt) {
    buttonDown(MouseButton::Left);
    sendKey(VK_SHIFT, 0);
    Sandbox sandbox;
    auto run = SaverRun::start(sandbox);
    const bool animating = run.waitUntilAnimating();
    buttonUp(MouseButton::Left);
    sendKey(VK_SHIFT, KEYEVENTF_KEYUP);
    ASSERT_TRUE(animating);
    EXPECT_TRUE(run.survives());
    pressButton(MouseButton::Right);
    EXPECT_EQ(run.exitCode(), 0u);
}

}  // namespace
