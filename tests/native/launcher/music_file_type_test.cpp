/*
 * Checks that a music file's type comes from the last three characters of its name alone. No dot
 * is needed, so "amp3" counts as Mp3, while "a.wave" ends in "ave" and is Other. Names shorter
 * than three characters, the empty one included, must give Other too.
 */
#include "music_file_type.h"

#include <gtest/gtest.h>

namespace halvora {
namespace {

TEST(MusicFileType, IsTheLastThreeCharactersInAnyCase) {
    const struct {
        const char* file;
        MusicFileType type;
    } cases[] = {
        {"C:\\m\\a.wav", MusicFileType::Wav},   {"C:\\m\\a.WAV", MusicFileType::Wav},
        {"C:\\m\\a.Wav", MusicFileType::Wav},   {"C:\\m\\a.mp3", MusicFileType::Mp3},
        {"C:\\m\\a.MP3", MusicFileType::Mp3},   {"C:\\m\\a.Mp3", MusicFileType::Mp3},
        {"C:\\m\\a.mid", MusicFileType::Other}, {"C:\\m\\a.wave", MusicFileType::Other},
        {"C:\\m\\amp3", MusicFileType::Mp3},    {"wav", MusicFileType::Wav},
        {"av", MusicFileType::Other},           {"", MusicFileType::Other},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(MusicFileTypeOf(c.file), c.type) << c.file;
    }
}

}  // namespace
}  // namespace halvora
