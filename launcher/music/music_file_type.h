#pragma once
// The file-type rule of the sound-file music: the last three characters of the path, upper-cased.
#include <functional>
#include <string_view>

namespace halvora::music {

enum class MusicFileType { Wav, Mp3, Other };

// Tells the first byte of a double-byte character of the system's ANSI code page.
using IsLeadByte = std::function<bool(unsigned char byte)>;

// Characters, not bytes: in a double-byte code page "\x83WAV" ends in the characters
// "\x83W", "A", "V", which is no "WAV".
MusicFileType MusicFileTypeOf(std::string_view bgmFile, const IsLeadByte& isLeadByte);

}  // namespace halvora::music
