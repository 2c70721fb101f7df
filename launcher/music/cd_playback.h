#pragma once
// Music-CD playback on the "cdaudio" device: opened when the session starts, kept going by a
// status step every 200 ms according to the repeat setting, stopped at the end.
#include <cstdint>

#include "music/fixed_text.h"
#include "music/mci_command_layer.h"
#include "music/media_device.h"

namespace halvora::music {

class CdPlayback {
public:
    // `bgmRepeat` is the module-level repeat setting (0: the whole disc; N: track N), read
    // at every step.
    CdPlayback(MediaDevice& device, MciCommandLayer& mci, std::int32_t& lastApiResult, const std::int16_t& bgmRepeat)
        : device_(device), mci_(mci), lastApiResult_(lastApiResult), bgmRepeat_(bgmRepeat) {}

    void OpenCd();
    // Starts or restarts playback as the repeat setting asks; never throws.
    void CdStatusStep();
    void StopCd();

    // True while the device answered the last step's queries.
    bool playing() const { return CdPlaying; }

private:
    void runStatusStep();
    bool deviceStandsStopped();
    void sendWithoutReply(const char* command);

    MediaDevice& device_;
    MciCommandLayer& mci_;
    std::int32_t& lastApiResult_;
    const std::int16_t& bgmRepeat_;
    bool CdPlaying = false;
    FixedText<256> CdModeBuffer{};
};

}  // namespace halvora::music
