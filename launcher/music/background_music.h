#pragma once
// Tavrin_BGM, the music module: the session's background music over the media control
// interface and the sound player, as the session host drives it.
#include <cstdint>
#include <string>

#include "music/cd_playback.h"
#include "music/mci_command_layer.h"
#include "music/media_device.h"
#include "music/session_music.h"
#include "music/sound_file_playback.h"

namespace halvora::music {

class Tavrin_BGM final : public SessionMusic {
public:
    // `lastApiResult` receives the codes and results of the media calls; `bgmRepeat` is the
    // repeat setting, read at every CD step. Both outlive the module.
    Tavrin_BGM(MediaDevice& device, std::int32_t& lastApiResult, const std::int16_t& bgmRepeat)
        : mci_(device, lastApiResult), cd_(device, mci_, lastApiResult, bgmRepeat), soundFile_(device, lastApiResult) {}

    void OpenCd() override { cd_.OpenCd(); }
    void CdStatusStep() override { cd_.CdStatusStep(); }
    bool CdPlaying() const override { return cd_.playing(); }
    void StopCd() override { cd_.StopCd(); }

    void PlayWav(const std::string& file) override { soundFile_.PlayWav(file); }
    void StopWav() override { soundFile_.StopWav(); }
    void StartMp3(const std::string& file) override { soundFile_.StartMp3(file); }
    void Mp3RepeatCheck() override { soundFile_.Mp3RepeatCheck(); }
    void StopMp3() override { soundFile_.StopMp3(); }

private:
    MciCommandLayer mci_;
    CdPlayback cd_;
    SoundFilePlayback soundFile_;
};

}  // namespace halvora::music
