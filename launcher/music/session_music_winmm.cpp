// The session's music: the music module over the Windows multimedia library.
#include <memory>

#include "session_music_factory.h"
#include "settings.h"
#include "tavrin_bgm.h"
#include "winmm_media_device.h"

namespace halvora {

std::unique_ptr<SessionMusic> makeSessionMusic() {
    static WinmmMediaDevice device;
    return std::make_unique<TavrinBgm>(device, LastApiResult, BgmRepeat);
}

}  // namespace halvora
