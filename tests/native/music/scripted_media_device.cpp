#include "scripted_media_device.h"

#include <algorithm>
#include <cstring>
#include <utility>

namespace halvora::music {
namespace {

// The least the platform promises: the text up to the stated size, its NUL only where there
// is room, and anything after it. The whole stated size is written, so a buffer smaller than
// its stated size shows up under ASan.
void fill(char* buffer, std::uint32_t size, const std::string& text) {
    if (!buffer || size == 0) return;
    std::memset(buffer, '#', size);
    const std::size_t length = std::min<std::size_t>(text.size(), size);
    std::memcpy(buffer, text.data(), length);
    if (length < size) buffer[length] = '\0';
}

}  // namespace

std::vector<std::string> ScriptedMediaDevice::takeCommands() {
    std::vector<std::string> commands;
    for (const MediaCall& call : takeCalls())
        commands.push_back(call.command);
    return commands;
}

std::int32_t ScriptedMediaDevice::sendString(const char* command, char* reply, std::uint32_t replySize) {
    calls_.push_back({command, reply != nullptr, replySize});
    if (throwsOn_ == command) throw NotAStandardException{};
    MediaAnswer answer;
    if (auto found = answers_.find(command); found != answers_.end()) answer = found->second;
    // A failed command may leave the reply buffer as it was.
    if (answer.code == 0 && answer.writesReply) fill(reply, replySize, answer.reply);
    return answer.code;
}

bool ScriptedMediaDevice::errorString(std::int32_t code, char* buffer, std::uint32_t size) {
    errorStringSizes_.push_back(size);
    auto found = errorTexts_.find(code);
    if (found == errorTexts_.end()) return false;  // the buffer stays as it was
    fill(buffer, size, found->second);
    return true;
}

std::int32_t ScriptedMediaDevice::playSound(const char* name, std::uint32_t flags) {
    soundCalls_.push_back({name ? std::optional<std::string>(name) : std::nullopt, flags});
    return soundResult_;
}

std::uint32_t ScriptedMediaDevice::waveOutDeviceCount() {
    ++waveOutQueries_;
    return waveOutDevices_;
}

}  // namespace halvora::music
