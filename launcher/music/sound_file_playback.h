#pragma once
// Sound-file playback: a WAV file looped by the sound player, or an MP3 file on the MPEG
// device under the alias "MP3Play", started again by a check once a second.
#include <cstdint>
#include <string>

#include "music/fixed_text.h"
#include "music/media_device.h"

namespace halvora::music {

class SoundFilePlayback {
public:
    SoundFilePlayback(MediaDevice& device, std::int32_t& lastApiResult)
        : device_(device), lastApiResult_(lastApiResult) {}

    void PlayWav(const std::string& file);
    void StopWav();
    void StartMp3(const std::string& file);
    bool IsMp3Playing();
    void Mp3RepeatCheck();
    void StopMp3();

private:
    void sendWithoutReply(const char* command);

    MediaDevice& device_;
    std::int32_t& lastApiResult_;
    FixedText<30> Mp3ModeBuffer{};
};

}  // namespace halvora::music
