// The session's music: the music module over the Windows multimedia library.
#include <memory>

#include "music/background_music.h"
#include "music/session_music.h"
#include "music/winmm_media_device.h"
#include "settings/settings.h"

namespace halvora::music {

std::unique_ptr<SessionMusic> makeSessionMusic() {
    static WinmmMediaDevice device;
    return std::make_unique<Tavrin_BGM>(device, settings::LastApiResult, settings::BgmRepeat);
}

}  // namespace halvora::music
