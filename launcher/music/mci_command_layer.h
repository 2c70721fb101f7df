#pragma once
// The media command layer: sends one command text, fetches its reply and turns a failure
// into a text.
#include <cstdint>
#include <string>

#include "music/fixed_text.h"
#include "music/media_device.h"

namespace halvora::music {

class MciCommandLayer {
public:
    static constexpr std::int32_t kEmptyCommand = -1;

    MciCommandLayer(MediaDevice& device, std::int32_t& lastApiResult)
        : device_(device), lastApiResult_(lastApiResult) {}

    // Sends `command`; `replyText` gets the reply, the platform's error text or a message of
    // this layer. Returns 0, the platform's error code, or kEmptyCommand.
    std::int32_t MciSend(const std::string& command, std::string& replyText);
    // The reply of a query, or "Error:" followed by the code.
    std::string MciQuery(const std::string& command);
    // "play <device> [from <fromPosition>] [to <toPosition>]"; an empty position is left out.
    std::int32_t MciPlay(const std::string& device, const std::string& fromPosition, const std::string& toPosition);

    // The reply or error text of the last command sent by MciQuery or MciPlay.
    const std::string& lastText() const { return MciText; }

private:
    MediaDevice& device_;
    std::int32_t& lastApiResult_;
    FixedText<512> MciReplyBuffer{};
    FixedText<256> MciErrorBuffer{};
    std::string MciText;
};

}  // namespace halvora::music
