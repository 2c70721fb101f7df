#pragma once
// The one place where the session host gets its music; the music module implements it
// (music/session_music_winmm.cpp).
#include <memory>

#include "session_music.h"

namespace halvora {

std::unique_ptr<SessionMusic> makeSessionMusic();

}  // namespace halvora
