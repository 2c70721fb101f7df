/*
 * Sends command strings to the media device and turns each outcome into a code and a text.
 * MciQuery and MciPlay both go through MciSend and share MciText, so each call replaces the text
 * left by the one before.
 */
#include "music/mci_command_layer.h"

namespace halvora::music {
namespace {

// The launcher's texts are in code page 932, like every ANSI text it hands the platform.
constexpr const char* kNoCommandText =  // コマンド文字列が指定されていません
    "\x83\x52\x83\x7D\x83\x93\x83\x68\x95\xB6\x8E\x9A\x97\xF1\x82\xAA\x8E\x77\x92\xE8\x82\xB3\x82\xEA\x82\xC4\x82\xA2"
    "\x82\xDC\x82\xB9\x82\xF1";
constexpr const char* kNoErrorText =  // Error (文字列が取れません)
    "Error ("
    "\x95\xB6\x8E\x9A\x97\xF1\x82\xAA\x8E\xE6\x82\xEA\x82\xDC\x82\xB9\x82\xF1"
    ")";

}  // namespace

std::int32_t MciCommandLayer::MciSend(const std::string& command, std::string& replyText) {
    // An empty command is answered here and never reaches the device.
    if (command.empty()) {
        replyText = kNoCommandText;
        return kEmptyCommand;
    }
    const std::int32_t code =
        device_.sendString(command.c_str(), clearedForReply(MciReplyBuffer), sizeOf(MciReplyBuffer));
    lastApiResult_ = code;
    if (code == 0) {
        replyText = replyTextOf(MciReplyBuffer);
        return 0;
    }
    // The device's own wording of the error is preferred; the fixed text stands in when the lookup
    // fails.
    if (device_.errorString(code, MciErrorBuffer.data(), sizeOf(MciErrorBuffer))) {
        replyText = replyTextOf(MciErrorBuffer);
    } else {
        replyText = kNoErrorText;
    }
    return code;
}

std::string MciCommandLayer::MciQuery(const std::string& command) {
    const std::int32_t code = MciSend(command, MciText);
    lastApiResult_ = code;
    // Callers get the code, not the wording: 263 comes back as "Error:263".
    if (code != 0) return "Error:" + std::to_string(code);
    return MciText;
}

// An empty position leaves out its clause: "cdaudio" from "3:00:00:00" gives "play cdaudio from
// 3:00:00:00".
std::int32_t MciCommandLayer::MciPlay(const std::string& device, const std::string& fromPosition,
                                      const std::string& toPosition) {
    std::string command = "play " + device;
    if (!fromPosition.empty()) command += " from " + fromPosition;
    if (!toPosition.empty()) command += " to " + toPosition;
    return MciSend(command, MciText);
}

}  // namespace halvora::music
