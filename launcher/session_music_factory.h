#pragma once
// The one place where the session host gets its music: the music module's implementation when
// it is linked in, otherwise one that plays nothing (music_none.cpp).
#include <memory>

#include "session_music.h"

namespace halvora {

std::unique_ptr<SessionMusic> makeSessionMusic();

}  // namespace halvora
