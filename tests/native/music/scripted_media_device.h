#pragma once
// A media device that answers from a script and records every call, for the music tests.
#include <gtest/gtest.h>

#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "music/media_device.h"

namespace halvora::music {

// What "open cdaudio" answers on a machine without a CD drive.
inline constexpr std::int32_t kNoDevice = 266;

struct MediaCall {
    std::string command;
    bool hasReplyBuffer = false;
    std::uint32_t replySize = 0;
    bool operator==(const MediaCall&) const = default;
};

// A call with a reply buffer, and one without.
inline MediaCall withReply(std::string command, std::uint32_t size) { return {std::move(command), true, size}; }
inline MediaCall noReply(std::string command) { return {std::move(command), false, 0}; }

struct MediaAnswer {
    std::int32_t code = 0;
    std::string reply;
    // A success may also leave the reply buffer as it was.
    bool writesReply = true;
};

// Thrown by a scripted command: a run-time error that is no std::exception.
struct NotAStandardException {};

struct SoundCall {
    std::optional<std::string> name;
    std::uint32_t flags = 0;
    bool operator==(const SoundCall&) const = default;
};

class ScriptedMediaDevice final : public MediaDevice {
public:
    // Every later command of this text gets this answer; an unscripted command succeeds
    // with an empty reply.
    void answer(const std::string& command, MediaAnswer reply) { answers_[command] = std::move(reply); }
    // Every later command of this text throws NotAStandardException.
    void throwOn(std::string command) { throwsOn_ = std::move(command); }
    void errorText(std::int32_t code, std::string text) { errorTexts_[code] = std::move(text); }
    void soundResult(std::int32_t result) { soundResult_ = result; }
    void waveOutDevices(std::uint32_t count) { waveOutDevices_ = count; }

    std::vector<MediaCall> takeCalls() { return std::exchange(calls_, {}); }
    std::vector<std::string> takeCommands();
    const std::vector<SoundCall>& soundCalls() const { return soundCalls_; }
    std::uint32_t waveOutQueries() const { return waveOutQueries_; }
    const std::vector<std::uint32_t>& errorStringSizes() const { return errorStringSizes_; }

    std::int32_t sendString(const char* command, char* reply, std::uint32_t replySize) override;
    bool errorString(std::int32_t code, char* buffer, std::uint32_t size) override;
    std::int32_t playSound(const char* name, std::uint32_t flags) override;
    std::uint32_t waveOutDeviceCount() override;

private:
    std::map<std::string, MediaAnswer> answers_;
    std::optional<std::string> throwsOn_;
    std::map<std::int32_t, std::string> errorTexts_;
    std::int32_t soundResult_ = 1;
    std::uint32_t waveOutDevices_ = 2;
    std::vector<MediaCall> calls_;
    std::vector<SoundCall> soundCalls_;
    std::vector<std::uint32_t> errorStringSizes_;
    std::uint32_t waveOutQueries_ = 0;
};

// A LastApiResult that no media call gives: finding it again shows that a call left it alone.
inline constexpr std::int32_t kUntouched = 12345;

// The scripted device, and the LastApiResult that the code under test writes into.
class ScriptedMediaTest : public ::testing::Test {
protected:
    ScriptedMediaDevice device;
    std::int32_t lastApiResult = kUntouched;
};

}  // namespace halvora::music
