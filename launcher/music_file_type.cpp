#include "music_file_type.h"

#include "number_text.h"

namespace halvora {

MusicFileType MusicFileTypeOf(std::string_view bgmFile) {
    // Byte-wise is character-wise here: in a double-byte code page a trail byte is never
    // "3", and the byte before a trailing "V" could only be a lead byte, which "A" is not.
    const std::string ending = runtime::UpperCaseAscii(runtime::RightChars(bgmFile, 3));
    if (ending == "WAV") return MusicFileType::Wav;
    if (ending == "MP3") return MusicFileType::Mp3;
    return MusicFileType::Other;
}

}  // namespace halvora
