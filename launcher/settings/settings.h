#pragma once
// The launcher's module-level settings and shared values. They live for the whole process and
// are touched only by the user-interface thread.
#include <cstdint>
#include <string>

namespace halvora::settings {

// Music source: 0 none, 1 music CD, 2 sound file (MP3 or WAV). Other values stay as read and
// play nothing.
extern std::int16_t BgmKind;
// CD track to repeat; 0 plays the disc and starts it again whenever it stands stopped.
extern std::int16_t BgmRepeat;
// Path of the MP3 or WAV file.
extern std::string BgmFile;
// Receives the results of platform and media-control calls; nothing reads it later.
extern std::int32_t LastApiResult;

// The settings file's section and key names, as code page 932 bytes on every system.
inline constexpr char kIniSection[] = "Section";
inline constexpr char kKeyBgmKind[] = "BGM\x8B\xE6\x95\xAA";        // BGM区分
inline constexpr char kKeyBgmRepeat[] = "BGM\xD8\xCB\xDF\xB0\xC4";  // BGMﾘﾋﾟｰﾄ
inline constexpr char kKeyBgmFile[] = "BGM\xCC\xA7\xB2\xD9";        // BGMﾌｧｲﾙ

}  // namespace halvora::settings
