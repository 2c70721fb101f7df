// The built hack on a private Xvfb screen, driven as XScreenSaver and a user would: it
// draws into windows of another client (this test), into XScreenSaver's window and the
// root window, into a window of its own, follows resizing, and ends as it should.

#include <X11/keysym.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <csignal>
#include <cstdio>
#include <string>
#include <vector>

#include "child_process.h"
#include "support/case_name.h"
#include "test_display.h"
#include "trail_expectations.h"
#include "xvfb_server.h"

namespace halvora::test {
namespace {

using std::chrono::milliseconds;

constexpr int kScreenWidth = 800;
constexpr int kScreenHeight = 600;

class HackOnXvfb : public ::testing::Test {
protected:
    void SetUp() override {
        std::string error;
        server = XvfbServer::start(kScreenWidth, kScreenHeight, error);
        ASSERT_TRUE(server) << error;
        screen = TestDisplay::open(server->display(), error);
        ASSERT_TRUE(screen) << error;
    }

    // The hack with these arguments; `environment` changes this process's environment.
    std::unique_ptr<ChildProcess> startHackProcess(std::vector<std::string> args,
                                                   std::vector<std::string> environment = {}) {
        args.insert(args.begin(), HALVORA_HACK);
        environment.push_back("DISPLAY=" + server->display());
        std::string error;
        auto started = ChildProcess::start(args, environmentWith(environment), error);
        EXPECT_TRUE(started) << error;
        return started;
    }

    void startHack(std::vector<std::string> args, std::vector<std::string> environment = {}) {
        hack = startHackProcess(std::move(args), std::move(environment));
        ASSERT_TRUE(hack);
    }

    void expectTrailsIn(Window window) { test::expectTrailsIn(*screen, window, *hack); }
    void expectMovingTrailsIn(Window window) { test::expectMovingTrailsIn(*screen, window, *hack); }

    void expectCleanEndWithin(milliseconds timeout) {
        const auto status = hack->waitForExit(timeout);
        ASSERT_TRUE(status) << "still running after " << timeout.count() << " ms";
        EXPECT_EQ(*status, 0) << hack->standardError();
    }

    // Two instances started in one instant, as a screen locker starts one for each monitor: how
    // much of their light the two windows share a while later. Each picture follows from the
    // frames drawn so far, and on a busy machine one instance may fall some frames behind the
    // other, so both are read over a second and a half and the best match of any two readings
    // counts.
    double sharedLightOfTwoStartedTogether(const std::vector<std::string>& options) {
        const Window left = screen->createWindow(0, 0, 320, 240);
        const Window right = screen->createWindow(400, 0, 320, 240);
        std::vector<std::string> first{"-window-id", windowIdText(left)};
        std::vector<std::string> second{"-window-id", windowIdText(right)};
        first.insert(first.end(), options.begin(), options.end());
        second.insert(second.end(), options.begin(), options.end());
        const auto one = startHackProcess(first);
        const auto other = startHackProcess(second);
        if (!one || !other) {
            return -1;
        }
        const bool bothLit = waitUntil(
            [&] { return litPixels(screen->read(left)) > kSomeTrails && litPixels(screen->read(right)) > kSomeTrails; },
            milliseconds{10000});
        EXPECT_TRUE(bothLit) << one->standardError() << other->standardError();
        std::this_thread::sleep_for(milliseconds{1000});
        std::vector<Picture> lefts;
        std::vector<Picture> rights;
        for (int reading = 0; reading < 30; ++reading) {
            lefts.push_back(screen->read(left));
            rights.push_back(screen->read(right));
            std::this_thread::sleep_for(milliseconds{50});
        }
        double best = 0;
        for (const Picture& a : lefts)
            for (const Picture& b : rights) best = std::max(best, sharedLitBlocks(a, b, 8));
        return best;
    }

    std::unique_ptr<XvfbServer> server;
    std::unique_ptr<TestDisplay> screen;
    std::unique_ptr<ChildProcess> hack;
};

TEST_F(HackOnXvfb, DrawsLitMovingTrailsIntoAWindowOfAnotherClient) {
    const Window window = screen->createWindow(100, 50, 400, 300);
    startHack({"-window-id", windowIdText(window)});
    expectMovingTrailsIn(window);
    // Only into that window: the screen around it stays black.
    const Picture whole = screen->read(screen->root());
    EXPECT_EQ(litPixels(whole, {0, 0, kScreenWidth, 50}), 0);
    EXPECT_EQ(litPixels(whole, {500, 0, kScreenWidth, kScreenHeight}), 0);
    EXPECT_TRUE(hack->running());
}

TEST_F(HackOnXvfb, RootDrawsIntoTheWindowThatXScreenSaverNames) {
    const Window window = screen->createWindow(0, 0, 320, 240);
    startHack({"-root"}, {"XSCREENSAVER_WINDOW=" + windowIdText(window)});
    expectMovingTrailsIn(window);
    const Picture whole = screen->read(screen->root());
    EXPECT_EQ(litPixels(whole, {320, 0, kScreenWidth, kScreenHeight}), 0);
}

TEST_F(HackOnXvfb, RootWithoutXScreenSaversWindowDrawsIntoTheRootWindow) {
    startHack({"--root"}, {"XSCREENSAVER_WINDOW="});
    expectMovingTrailsIn(screen->root());
}

TEST_F(HackOnXvfb, KeepsDrawingOverTheWholeWindowAtItsNewSize) {
    const Window window = screen->createWindow(0, 0, 320, 240);
    startHack({"-window-id", windowIdText(window), "-size", "12"});
    ASSERT_NO_FATAL_FAILURE(expectTrailsIn(window));
    screen->resize(window, 640, 400);
    // Drawing left at the old size would fill only the old viewport, the lower left
    // 320x240 of the window: trails right of it and above it show the new size.
    int right = 0;
    int above = 0;
    waitUntil(
        [&] {
            const Picture picture = screen->read(window);
            if (picture.width == 640) {
                right += litPixels(picture, {330, 0, 640, 400});
                above += litPixels(picture, {0, 0, 640, 150});
            }
            return right > kSomeTrails && above > kSomeTrails;
        },
        milliseconds{10000});
    EXPECT_GT(right, kSomeTrails);
    EXPECT_GT(above, kSomeTrails);
    expectMovingTrailsIn(window);
}

class HackStopSignal : public HackOnXvfb, public ::testing::WithParamInterface<int> {};

TEST_P(HackStopSignal, EndsItWithinASecondWithStatusZero) {
    const Window window = screen->createWindow(0, 0, 320, 240);
    startHack({"-window-id", windowIdText(window)});
    ASSERT_NO_FATAL_FAILURE(expectTrailsIn(window));
    hack->signal(GetParam());
    expectCleanEndWithin(milliseconds{1000});
}

std::string signalName(int signal) { return signal == SIGTERM ? "SIGTERM" : "SIGINT"; }

INSTANTIATE_TEST_SUITE_P(TermAndInt, HackStopSignal, ::testing::Values(SIGTERM, SIGINT), NamedBy(signalName));

// The window destroyed at another moment of the drawing each time (between frames, in the
// middle of one, while the frame is shown), the hack drawing as fast as it goes.
TEST_F(HackOnXvfb, EndsWithStatusZeroEveryTimeItsWindowGoesAway) {
    for (int round = 0; round < 10; ++round) {
        SCOPED_TRACE("round " + std::to_string(round));
        const Window window = screen->createWindow(0, 0, 640, 480);
        startHack({"-window-id", windowIdText(window), "-delay", "0"});
        ASSERT_NO_FATAL_FAILURE(expectTrailsIn(window));
        std::this_thread::sleep_for(milliseconds{round * 7});
        screen->destroy(window);
        ASSERT_NO_FATAL_FAILURE(expectCleanEndWithin(milliseconds{2000}));
        EXPECT_EQ(hack->standardError(), "");
    }
}

// Measured here: 0.13 to 0.30 for two seeds of their own, 0.96 to 1 for one seed; a seed from
// the clock's whole seconds gave both instances one seed.
constexpr double kMostLightOfTwoPictures = 0.6;
constexpr double kLeastLightOfOnePicture = 0.8;

TEST_F(HackOnXvfb, TwoInstancesStartedInOneInstantDrawPicturesOfTheirOwn) {
    // Twenty frames a second: only the seed tells them apart.
    EXPECT_LT(sharedLightOfTwoStartedTogether({"-delay", "50000"}), kMostLightOfTwoPictures);
}

TEST_F(HackOnXvfb, TwoInstancesGivenOneSeedDrawOnePicture) {
    EXPECT_GT(sharedLightOfTwoStartedTogether({"-delay", "50000", "-seed", "7"}), kLeastLightOfOnePicture);
}

TEST(HackWithoutGlx, SaysTheServerHasNoOpenGl) {
    std::string error;
    const auto server = XvfbServer::start(kScreenWidth, kScreenHeight, error, {"-extension", "GLX"});
    ASSERT_TRUE(server) << error;
    const auto hack =
        ChildProcess::start({HALVORA_HACK, "-root"}, environmentWith({"DISPLAY=" + server->display()}), error);
    ASSERT_TRUE(hack) << error;
    EXPECT_EQ(hack->waitForExit(milliseconds{5000}), 1);
    EXPECT_EQ(hack->standardError(), "halvora: the X server has no OpenGL (GLX)\n");
}

TEST_F(HackOnXvfb, RefusesAWindowThatDoesNotExist) {
    startHack({"-window-id", "0x7654321"});
    const auto status = hack->waitForExit(milliseconds{5000});
    ASSERT_TRUE(status);
    EXPECT_EQ(*status, 1);
    EXPECT_EQ(hack->standardError(), "halvora: there is no window 0x7654321\n");
}

TEST_F(HackOnXvfb, ShowsTheFrameRateInTheLowerLeftCorner) {
    const Window window = screen->createWindow(0, 0, 400, 300);
    startHack({"-window-id", windowIdText(window), "-fps", "-size", "20"});
    ASSERT_NO_FATAL_FAILURE(expectTrailsIn(window));
    // White text on its own black box, whatever the trails do around it.
    const auto corner = [&](const Picture& picture, bool white) {
        int count = 0;
        for (int y = 280; y < 300; ++y) {
            for (int x = 0; x < 50; ++x) {
                const auto& p = picture.at(x, y);
                const bool isWhite = p[0] > 200 && p[1] > 200 && p[2] > 200;
                count += (white ? isWhite : (!isWhite && (p[0] > 40 || p[1] > 40 || p[2] > 40))) ? 1 : 0;
            }
        }
        return count;
    };
    const bool shown = waitUntil([&] { return corner(screen->read(window), true) > 20; }, milliseconds{5000});
    EXPECT_TRUE(shown);
    EXPECT_EQ(corner(screen->read(window), false), 0);
}

enum class OwnWindowEnd { close, q, escape };

class HackOwnWindow : public HackOnXvfb, public ::testing::WithParamInterface<OwnWindowEnd> {};

TEST_P(HackOwnWindow, Is640By480TitledHalvoraAndEndsWhenAsked) {
    startHack({});
    std::optional<Window> window;
    ASSERT_TRUE(waitUntil([&] { return (window = screen->findViewable("Halvora")).has_value(); }, milliseconds{10000}))
        << hack->standardError();
    EXPECT_EQ(screen->sizeOf(*window), (std::array<int, 2>{640, 480}));
    expectMovingTrailsIn(*window);
    switch (GetParam()) {
        case OwnWindowEnd::close:
            screen->sendClose(*window);
            break;
        case OwnWindowEnd::q:
            screen->sendKey(*window, XK_q);
            break;
        case OwnWindowEnd::escape:
            screen->sendKey(*window, XK_Escape);
            break;
    }
    expectCleanEndWithin(milliseconds{2000});
    EXPECT_FALSE(screen->sizeOf(*window)) << "the window is left behind";
}

const char* endLabel(OwnWindowEnd end) {
    constexpr const char* kNames[] = {"close", "q", "Escape"};
    return kNames[static_cast<int>(end)];
}

// How GoogleTest shows the case beside its name.
void PrintTo(OwnWindowEnd end, std::ostream* out) { *out << endLabel(end); }

INSTANTIATE_TEST_SUITE_P(CloseQAndEscape, HackOwnWindow,
                         ::testing::Values(OwnWindowEnd::close, OwnWindowEnd::q, OwnWindowEnd::escape),
                         NamedBy(endLabel));

TEST_F(HackOnXvfb, OwnWindowKeepsRunningOnOtherKeys) {
    startHack({});
    std::optional<Window> window;
    ASSERT_TRUE(waitUntil([&] { return (window = screen->findViewable("Halvora")).has_value(); }, milliseconds{10000}));
    screen->sendKey(*window, XK_space);
    screen->sendKey(*window, XK_a);
    EXPECT_FALSE(hack->waitForExit(milliseconds{500}));
}

struct BadCommand {
    std::string name;
    std::vector<std::string> args;
    std::string environment;
    std::string firstLine;
};

void PrintTo(const BadCommand& command, std::ostream* out) { *out << command.name; }

class HackBadCommand : public ::testing::TestWithParam<BadCommand> {};

// A display that cannot exist: had the hack tried to open anything, it would say so.
TEST_P(HackBadCommand, IsRefusedWithAMessageAndTheUsageBeforeAnythingOpens) {
    std::vector<std::string> args = GetParam().args;
    args.insert(args.begin(), HALVORA_HACK);
    std::vector<std::string> environment{"DISPLAY=:65000"};
    if (!GetParam().environment.empty()) {
        environment.push_back(GetParam().environment);
    }
    std::string error;
    const auto hack = ChildProcess::start(args, environmentWith(environment), error);
    ASSERT_TRUE(hack) << error;
    const auto status = hack->waitForExit(milliseconds{5000});
    ASSERT_TRUE(status);
    EXPECT_EQ(*status, 1);
    const std::string errors = hack->standardError();
    EXPECT_EQ(errors.substr(0, errors.find('\n') + 1), GetParam().firstLine);
    EXPECT_NE(errors.find("\nusage: halvora "), std::string::npos) << errors;
    EXPECT_EQ(hack->standardOutput(), "");
}

INSTANTIATE_TEST_SUITE_P(
    Table, HackBadCommand,
    ::testing::Values(
        BadCommand{"UnknownOption", {"-bogus"}, "", "halvora: unknown option '-bogus'\n"},
        BadCommand{"ValueOutOfRange", {"-root", "-fields", "11"}, "", "halvora: -fields takes 1 to 10, not '11'\n"},
        BadCommand{"ValueNotANumber", {"--blur", "much"}, "", "halvora: --blur takes a whole number, not 'much'\n"},
        BadCommand{"ValueMissing", {"-length"}, "", "halvora: -length needs a value\n"},
        BadCommand{"XScreenSaverWindowNotAnId",
                   {"-root"},
                   "XSCREENSAVER_WINDOW=nowhere",
                   "halvora: XSCREENSAVER_WINDOW is not a window id: 'nowhere'\n"}),
    NamedBy(&BadCommand::name));

TEST(HackHelp, PrintsTheUsageAndEnds) {
    std::string error;
    const auto hack = ChildProcess::start({HALVORA_HACK, "-help"}, environmentWith({"DISPLAY=:65000"}), error);
    ASSERT_TRUE(hack) << error;
    EXPECT_EQ(hack->waitForExit(milliseconds{5000}), 0);
    EXPECT_TRUE(hack->standardOutput().starts_with("usage: halvora ")) << hack->standardOutput();
    EXPECT_EQ(hack->standardError(), "");
}

}  // namespace
}  // namespace halvora::test
