#pragma once
// The file-type rule of the sound-file music: the last three characters of the path, upper-cased.
#include <string_view>

namespace halvora {

enum class MusicFileType { Wav, Mp3, Other };

MusicFileType MusicFileTypeOf(std::string_view bgmFile);

}  // namespace halvora
