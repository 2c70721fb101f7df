// The fake media device in place of the MP3s' driver: it answers the MCI commands a music
// player sends as a device that plays, and its stop can be made never to return.
#include <gtest/gtest.h>

#include <windows.h>

#include <mmsystem.h>

#include <atomic>
#include <cctype>
#include <mutex>
#include <memory>
#include <string>
#include <thread>
#include <vector>

#include "driver/driver.h"

using namespace halvora::test;

namespace {

// MCI command strings sent one after another on a thread of their own, which a command that
// hangs keeps for ever (the process's end takes it).
class MciCommands {
public:
    explicit MciCommands(std::vector<std::string> commands) : state_(std::make_shared<State>()) {
        std::thread([state = state_, commands = std::move(commands)] {
            for (const auto& command : commands) {
                char reply[128] = {};
                const MCIERROR error = mciSendStringA(command.c_str(), reply, sizeof reply, nullptr);
                std::lock_guard<std::mutex> lock(state->mutex);
                state->answers.push_back(command + " -> " + std::to_string(error) + " " + reply);
            }
            state->done = true;
        }).detach();
    }

    bool finishWithin(std::chrono::milliseconds timeout) const {
        return waitUntil([&] { return state_->done.load(); }, timeout);
    }
    std::vector<std::string> answers() const {
        std::lock_guard<std::mutex> lock(state_->mutex);
        return state_->answers;
    }

private:
    struct State {
        std::atomic<bool> done{false};
        std::mutex mutex;
        std::vector<std::string> answers;
    };
    std::shared_ptr<State> state_;
};

std::string inSmallLetters(std::string text) {
    for (auto& letter : text)
        letter = static_cast<char>(std::tolower(static_cast<unsigned char>(letter)));
    return text;
}

std::vector<std::string> playAndStop(const Sandbox& sandbox) {
    sandbox.writeFile("song.mp3", "not played");
    return {"open \"" + sandbox.file("song.mp3").string() + "\" type MPEGVideo Alias MP3Play",
            "play MP3Play",
            "status MP3Play mode",
            "stop MP3Play",
            "status MP3Play mode",
            "close MP3Play"};
}

TEST(FakeMediaDevice, AnswersAsADeviceThatPlays) {
    Sandbox sandbox;
    FakeMediaDevice device(sandbox.path());
    ASSERT_TRUE(device.installed());
    MciCommands commands(playAndStop(sandbox));
    ASSERT_TRUE(commands.finishWithin(10s));

    const auto answers = commands.answers();
    ASSERT_EQ(answers.size(), 6u);
    EXPECT_EQ(answers[2], "status MP3Play mode -> 0 playing");
    EXPECT_EQ(answers[4], "status MP3Play mode -> 0 stopped");
    for (const auto& answer : answers)
        EXPECT_NE(answer.find(" -> 0 "), std::string::npos) << answer;
    // Wine's winmm hands the file name on in small letters.
    const std::vector<std::string> got{
        "open " + inSmallLetters(sandbox.file("song.mp3").string()), "play", "status 4", "stop", "status 4", "close"};
    auto commandsGot = device.commands();
    if (!commandsGot.empty()) commandsGot.front() = inSmallLetters(commandsGot.front());
    EXPECT_EQ(commandsGot, got);
}

TEST(FakeMediaDevice, NeverReturnsFromAStopThatHangs) {
    Sandbox sandbox;
    FakeMediaDevice device(sandbox.path());
    ASSERT_TRUE(device.installed());
    device.hangOn("stop", true);
    MciCommands commands(playAndStop(sandbox));

    EXPECT_FALSE(commands.finishWithin(2s));
    EXPECT_EQ(commands.answers().size(), 3u);
    const auto got = device.commands();
    ASSERT_FALSE(got.empty());
    EXPECT_EQ(got.back(), "hanging");
}

}  // namespace
