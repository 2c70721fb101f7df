/*
 * Finds where each character begins by walking the path from its start, because a trail byte can
 * have the value of a letter and cannot be told apart when reading from the end.
 */
#include "music/music_file_type.h"

#include <vector>

#include "runtime/number_text.h"

namespace halvora::music {
namespace {

std::string_view LastCharacters(std::string_view text, std::size_t count, const IsLeadByte& isLeadByte) {
    std::vector<std::size_t> starts;
    for (std::size_t i = 0; i < text.size(); ++i) {
        starts.push_back(i);
        // A lead byte that ends the text has no partner and counts as a character by itself.
        if (isLeadByte(static_cast<unsigned char>(text[i])) && i + 1 < text.size()) ++i;
    }
    return count >= starts.size() ? text : text.substr(starts[starts.size() - count]);
}

}  // namespace

MusicFileType MusicFileTypeOf(std::string_view bgmFile, const IsLeadByte& isLeadByte) {
    const std::string ending = runtime::UpperCaseAscii(LastCharacters(bgmFile, 3, isLeadByte));
    if (ending == "WAV") return MusicFileType::Wav;
    if (ending == "MP3") return MusicFileType::Mp3;
    return MusicFileType::Other;
}

}  // namespace halvora::music
