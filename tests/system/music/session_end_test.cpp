// The end of a saver session with an MP3 playing on a fake media device: the launcher asks the
// music to stop and ends, whether the device answers or never returns from its stop.
#include <gtest/gtest.h>

#include <algorithm>
#include <iostream>
#include <thread>

#include "driver/driver.h"
#include "music_session.h"
#include "support/case_name.h"

using namespace halvora::test;

namespace {

// Looks for an exact match in the commands the device holds at the time of the call, so a test
// waiting for one has to call this again. Order and repeats don't count.
bool got(const FakeMediaDevice& device, const std::string& command) {
    const auto commands = device.commands();
    return std::find(commands.begin(), commands.end(), command) != commands.end();
}

struct EndCase {
    const char* name;
    // Both the behaviour set on the device and the result expected of it: with true, "hanging"
    // must be among the commands; with false, it must be absent.
    bool stopHangs;
};

class SessionEnd : public ::testing::TestWithParam<EndCase> {};

TEST_P(SessionEnd, TheLauncherEndsOnceTheRendererIsGoneWhateverTheMusicDoes) {
    Sandbox sandbox;
    sandbox.copyPrograms();
    FakeMediaDevice device(sandbox.path());
    ASSERT_TRUE(device.installed());
    device.hangOn("stop", GetParam().stopHangs);
    sandbox.writeFile("song.mp3", "played by the fake device");
    writeMusicSettings(sandbox, {2, 0, sandbox.file("song.mp3").string()});

    auto session = MusicSession::start(sandbox);
    HWND renderer = session.waitForRenderer();
    ASSERT_NE(renderer, nullptr);
    // The session must not end before this: without music playing, the stop under test would have
    // nothing to act on.
    ASSERT_TRUE(waitUntil([&] { return got(device, "play"); }, 10s)) << "the music never started";
    session.endRenderer();
    ASSERT_TRUE(waitUntil([&] { return IsWindow(renderer) == FALSE; }, 5s));
    // Taken once the window is gone, so the renderer's own closing time is not counted.
    const auto rendererGone = std::chrono::steady_clock::now();
    const auto exitCode = session.waitForLauncherExit(10s);
    const auto ended = std::chrono::steady_clock::now() - rendererGone;

    EXPECT_EQ(exitCode, 0u) << "the launcher did not end";
    EXPECT_TRUE(got(device, "stop"));
    EXPECT_EQ(got(device, "hanging"), GetParam().stopHangs);
    // The time is only reported; the sole limit on it is the 10 s wait above.
    std::cout << GetParam().name << ": the launcher ended "
              << std::chrono::duration_cast<std::chrono::milliseconds>(ended).count()
              << " ms after the renderer's window was gone\n";
}

// GoogleTest accepts only unique names of letters, digits and underscores here.
INSTANTIATE_TEST_SUITE_P(Table, SessionEnd,
                         ::testing::Values(EndCase{"TheDeviceAnswers", false}, EndCase{"TheStopNeverReturns", true}),
                         NamedBy(&EndCase::name));

}  // namespace
