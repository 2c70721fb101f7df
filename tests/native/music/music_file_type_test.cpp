/*
 * Checks that a file's type comes from its last three characters, where the lead-byte test passed
 * in decides which bytes form one character.
 */
#include "music/music_file_type.h"

#include <gtest/gtest.h>

namespace halvora::music {
namespace {

bool NoLeadBytes(unsigned char) { return false; }
// Code page 932: lead bytes 0x81-0x9F and 0xE0-0xFC.
bool Cp932LeadByte(unsigned char byte) { return (byte >= 0x81 && byte <= 0x9F) || (byte >= 0xE0 && byte <= 0xFC); }

// The dot plays no part: "amp3" and a bare "wav" match, "a.wave" ends in "ave", and "av" is too
// short.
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
        EXPECT_EQ(MusicFileTypeOf(c.file, NoLeadBytes), c.type) << c.file;
        // These names are plain ASCII, below any lead byte, so both readings must agree.
        EXPECT_EQ(MusicFileTypeOf(c.file, Cp932LeadByte), c.type) << c.file;
    }
}

TEST(MusicFileType, CountsADoubleByteCharacterAsOne) {
    // "\x83W" and "\x83m" are single characters whose second byte looks like a letter.
    EXPECT_EQ(MusicFileTypeOf("C:\\x\x83WAV", Cp932LeadByte), MusicFileType::Other);
    // Read in pairs, the last three characters are "\x83m", "p" and "3", so the name does not end
    // in "mp3".
    EXPECT_EQ(MusicFileTypeOf("C:\\x\x83mp3", Cp932LeadByte), MusicFileType::Other);
    EXPECT_EQ(MusicFileTypeOf("C:\\\x83\x83.wav", Cp932LeadByte), MusicFileType::Wav);
    // With no lead bytes 0x83 stands alone, and W, A and V are three characters again.
    EXPECT_EQ(MusicFileTypeOf("C:\\x\x83WAV", NoLeadBytes), MusicFileType::Wav);
}

}  // namespace
}  // namespace halvora::music
