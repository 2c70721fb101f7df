#include "scripted_media_device.h"

#include <algorithm>
#include <cstring>
#include <utility>

namespace halvora::test {
namespace {

// Like the platform: the text cut to the buffer, NUL-terminated. The rest of the stated
// size is written too, so a buffer smaller than its stated size shows up under ASan.
void fill(char* buffer, std::uint32_t size, const std::string& text) {
    if (!buffer || size == 0) return;
    std::memset(buffer, 0, size);
    std::memcpy(buffer, text.data(), std::min<std::size_t>(text.size(), size - 1));
}

}  // namespace

std::vector<std::string> ScriptedMediaDevice::takeCommands() {
    std::vector<std::string> commands;
    for (const MediaCall& call : takeCalls()) commands.push_back(call.command);
    return commands;
}

std::int32_t ScriptedMediaDevice::sendString(const char* command, char* reply, std::uint32_t replySize) {
    calls_.push_back({command, reply != nullptr, replySize});
    MediaAnswer answer;
    if (auto found = answers_.find(command); found != answers_.end()) answer = found->second;
    fill(reply, replySize, answer.code == 0 ? answer.reply : std::string());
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

}  // namespace halvora::test
