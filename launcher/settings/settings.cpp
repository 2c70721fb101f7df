/*
 * Defines the shared settings; until a load they select no music.
 */
#include "settings/settings.h"

namespace halvora::settings {

std::int16_t BgmKind = 0;
std::int16_t BgmRepeat = 0;
std::string BgmFile;
std::int32_t LastApiResult = 0;

}  // namespace halvora::settings
