/*
 * Checks how the music settings are read from and written to an ini file, and how unusable values
 * are put right while loading. Most tests write a file into a temporary folder, load it and look
 * at the globals BgmKind, BgmRepeat and BgmFile, which take the result. A kind of 2 needs a music
 * file that can be opened and otherwise falls back to 0, whereas a kind of 1 stands without one.
 * The write tests go through WriteIni and compare the bytes on disk, what ReadIni returns and the
 * status in LastApiResult. As the settings are globals, a test that loads twice resets them in
 * between.
 */
#include "settings/settings_file.h"

#include <windows.h>

#include <gtest/gtest.h>

#include "runtime/program_folder.h"
#include "settings/settings.h"
#include "support/fresh_globals.h"
#include "support/temp_folder.h"

namespace halvora::settings {
namespace {

using test::TempFolder;

// One settings file as the dialog's write or a hand edit leaves it (CRLF, no byte-order mark).
std::string IniText(const std::string& kind, const std::string& repeat, const std::string& file) {
    std::string text = "[Section]\r\n";
    // An empty argument leaves its key out altogether instead of writing an empty value, so tests
    // can cover missing keys as well.
    if (!kind.empty()) text += std::string(kKeyBgmKind) + "=" + kind + "\r\n";
    if (!repeat.empty()) text += std::string(kKeyBgmRepeat) + "=" + repeat + "\r\n";
    if (!file.empty()) text += std::string(kKeyBgmFile) + "=" + file + "\r\n";
    return text;
}

// Gives each test its own temporary folder, so a music file exists only if the test has made it.
class SettingsFileTest : public test::WithFreshGlobals {
protected:
    void Load(const std::string& iniBytes) {
        folder.Write("Halvora.ini", iniBytes);
        LoadBgmSettingsFromFile(folder.File("Halvora.ini"));
    }
    std::string MusicFile(const std::string& name) {
        // The content hardly matters: loading tests only whether the file opens for reading, not
        // whether it holds playable sound.
        folder.Write(name, "RIFF");
        return folder.File(name);
    }
    TempFolder folder;
};

TEST_F(SettingsFileTest, TheSettingsFileLiesBesideTheProgram) {
    // The build folder's name is plain ASCII, which every code page spells as it is.
    const std::wstring programFolder = runtime::ProgramFolder();
    EXPECT_EQ(IniPath(), std::string(programFolder.begin(), programFolder.end()) + "\\Halvora.ini");
    EXPECT_EQ(IniFileShown(), programFolder + L"\\Halvora.ini");
}

TEST_F(SettingsFileTest, WithoutAPathNothingIsReadAndNoMusicPlays) {
    // Values other than the expected ones are set first, and the music file really exists, so only
    // the load itself can bring about the zeros and the empty path.
    BgmKind = 2;
    BgmRepeat = 3;
    BgmFile = MusicFile("theme.wav");
    LoadBgmSettingsFromFile(std::nullopt);
    EXPECT_EQ(BgmKind, 0);
    EXPECT_EQ(BgmRepeat, 0);
    EXPECT_EQ(BgmFile, "");
}

TEST_F(SettingsFileTest, NoFileGivesNoMusic) {
    LoadBgmSettingsFromFile(folder.File("Halvora.ini"));
    EXPECT_EQ(BgmKind, 0);
    EXPECT_EQ(BgmRepeat, 0);
    EXPECT_EQ(BgmFile, "");
}

TEST_F(SettingsFileTest, ASoundFileKindWithAMissingFileBecomesNone) {
    // The file is never created, so kind 2 has nothing to play: the kind falls to 0 and the path
    // is cleared with it.
    Load(IniText("2", "", folder.File("gone.mp3")));
    EXPECT_EQ(BgmKind, 0);
    EXPECT_EQ(BgmFile, "");
}

TEST_F(SettingsFileTest, AMusicCdKindWithAMissingFileStaysAndOnlyThePathGoes) {
    // The same missing file costs kind 1 only its path; the repeat value of 4 is kept too.
    Load(IniText("1", "4", folder.File("gone.mp3")));
    EXPECT_EQ(BgmKind, 1);
    EXPECT_EQ(BgmRepeat, 4);
    EXPECT_EQ(BgmFile, "");
}

TEST_F(SettingsFileTest, AnExistingMusicFileIsKept) {
    const std::string music = MusicFile("a b.mp3");
    // The blank in front of the numbers is the form in which the write tests store them, and
    // reading must accept it.
    Load(IniText(" 2", " 0", music));
    EXPECT_EQ(BgmKind, 2);
    EXPECT_EQ(BgmRepeat, 0);
    EXPECT_EQ(BgmFile, music);
}

TEST_F(SettingsFileTest, StoredNumbersAreReadByTheirWholePart) {
    // The whole part is found by rounding down, so -0.5 gives -1 where cutting off the fraction
    // would give 0. 40000 does not fit into 16 bits and gives 0, as text does. Numbers such as 7
    // and -1 come through unchanged, so loading does not limit the kind to known values.
    const struct {
        const char* stored;
        std::int16_t kind;
    } cases[] = {{" 2", 2}, {"2", 2}, {"1.9", 1}, {"-0.5", -1}, {"letters", 0}, {"40000", 0}, {"-1", -1}, {"  7  ", 7}};
    for (const auto& c : cases) {
        test::ResetLauncherGlobals();
        // The music file exists in each case, so a kind of 2 is not turned into 0 for lack of a
        // file. One text serves for both numbers, as they are read by the same rule.
        Load(IniText(c.stored, c.stored, MusicFile("m.wav")));
        EXPECT_EQ(BgmKind, c.kind) << '"' << c.stored << '"';
        EXPECT_EQ(BgmRepeat, c.kind) << '"' << c.stored << '"';
    }
}

TEST_F(SettingsFileTest, ALongValueComesBackAsItsFirst255Bytes) {
    Load(IniText("", "", std::string(300, 'x')));
    EXPECT_EQ(ReadIni(kIniSection, kKeyBgmFile, folder.File("Halvora.ini")), std::string(255, 'x'));
}

TEST_F(SettingsFileTest, AMusicPathCutAt255BytesIsTestedAsCut) {
    const std::string prefix = folder.File("");
    // Keeps the subtraction below from running under zero: even a prefix of 239 bytes leaves 12
    // letters for the name.
    ASSERT_LT(prefix.size(), 240u);
    // Fills the path up to exactly 255 bytes. With a prefix of 50 bytes the name has 201 letters
    // and the 4 bytes of its ending.
    const std::string name = std::string(255 - prefix.size() - 4, 'm') + ".wav";
    const std::string music = MusicFile(name);
    ASSERT_EQ(music.size(), 255u);
    // The cut falls right behind the real name, so the file is found although the stored value
    // names another.
    Load(IniText("2", "", music + "-and-more-that-is-cut-away"));
    EXPECT_EQ(BgmKind, 2);
    EXPECT_EQ(BgmFile, music);

    test::ResetLauncherGlobals();
    // The counterpart: 250 bytes of the real path and the first 5 of the added letters survive the
    // cut. That names no file, so the kind falls to 0.
    Load(IniText("2", "", music.substr(0, 250) + std::string(60, 'z')));
    EXPECT_EQ(BgmKind, 0);
    EXPECT_EQ(BgmFile, "");
}

TEST_F(SettingsFileTest, APathEndingInABackslashIsTestedWithoutIt) {
    const std::string music = MusicFile("a.wav");
    Load(IniText("2", "", music + "\\"));
    EXPECT_EQ(BgmKind, 2);
    // The backslash is left out only for the test of existence; the stored path keeps it.
    EXPECT_EQ(BgmFile, music + "\\");
}

TEST_F(SettingsFileTest, AFolderIsNoMusicFile) {
    Load(IniText("2", "", folder.Path().string()));
    EXPECT_EQ(BgmKind, 0);
    EXPECT_EQ(BgmFile, "");
}

TEST_F(SettingsFileTest, FileExistsOnlyForAFileThatOpensForReading) {
    const std::string music = MusicFile("a.wav");
    EXPECT_TRUE(FileExists(music));
    EXPECT_TRUE(FileExists(music + "\\"));
    // Just one closing backslash is dropped, so with two of them one remains and the path names no
    // file.
    EXPECT_FALSE(FileExists(music + "\\\\"));
    EXPECT_FALSE(FileExists(folder.File("gone.wav")));
    EXPECT_FALSE(FileExists(folder.Path().string()));
    EXPECT_FALSE(FileExists(folder.Path().string() + "\\"));
    EXPECT_FALSE(FileExists(std::string()));
    EXPECT_FALSE(FileExists(std::string("\\")));
    EXPECT_FALSE(FileExists(folder.File("bad<name>.wav")));
    // A file a.wav lies in this folder, so a check that searched by pattern would wrongly find a
    // match.
    EXPECT_FALSE(FileExists(folder.File("*.wav")));
    EXPECT_TRUE(FileExists(folder.Path().wstring() + L"\\a.wav"));
    EXPECT_FALSE(FileExists(folder.Path().wstring()));

    // A share mode of 0 refuses any other opening while this handle is held, so the file is there
    // but cannot be read, and that counts as not existing.
    const HANDLE locked = CreateFileA(music.c_str(), GENERIC_READ, 0, nullptr, OPEN_EXISTING, 0, nullptr);
    ASSERT_NE(locked, INVALID_HANDLE_VALUE);
    EXPECT_FALSE(FileExists(music));
    CloseHandle(locked);
}

TEST_F(SettingsFileTest, WritesTheKeysAsCodePage932Bytes) {
    const std::string ini = folder.File("Halvora.ini");
    EXPECT_TRUE(WriteIni(kIniSection, kKeyBgmKind, " 2", ini));
    // Each write leaves the outcome of its system call in this global; anything but 0 means
    // success.
    EXPECT_NE(LastApiResult, 0);
    WriteIni(kIniSection, kKeyBgmRepeat, " 0", ini);
    const std::string music = MusicFile("a.mp3");
    WriteIni(kIniSection, kKeyBgmFile, music, ini);
    const std::string bytes = folder.Read("Halvora.ini");
    // Wine drops the blank in front of a value; Windows keeps it.
    const std::string blank = bytes.find("= 2") != std::string::npos ? " " : "";
    // Compares the raw file, with the key names spelled as byte values, so that a wrong code page
    // or line ending shows at once.
    EXPECT_EQ(bytes,
              "[Section]\r\n"
              "\x42\x47\x4D\x8B\xE6\x95\xAA=" +
                  blank +
                  "2\r\n"
                  "\x42\x47\x4D\xD8\xCB\xDF\xB0\xC4=" +
                  blank +
                  "0\r\n"
                  "\x42\x47\x4D\xCC\xA7\xB2\xD9=" +
                  music + "\r\n");
    // Only the last character is compared, because the blank before the digit may or may not come
    // back.
    EXPECT_EQ(ReadIni(kIniSection, kKeyBgmKind, ini).back(), '2');
    // Closes the circle: what was written here must load again into the same settings.
    LoadBgmSettingsFromFile(ini);
    EXPECT_EQ(BgmKind, 2);
    EXPECT_EQ(BgmRepeat, 0);
    EXPECT_EQ(BgmFile, music);
}

TEST_F(SettingsFileTest, ALongKeyIsWrittenUnderItsFirst128Characters) {
    const std::string ini = folder.File("Halvora.ini");
    // The running alphabet makes the place of the cut visible: the 128th character is an x, and a
    // cut one place off would end in another letter.
    std::string key;
    for (int i = 0; i < 200; ++i)
        key.push_back(static_cast<char>('a' + i % 26));
    WriteIni(kIniSection, key, "v", ini);
    EXPECT_NE(LastApiResult, 0);
    EXPECT_EQ(folder.Read("Halvora.ini"), "[Section]\r\n" + key.substr(0, 128) + "=v\r\n");
    // The shortened key has to be used for reading, as that is the name in the file.
    EXPECT_EQ(ReadIni(kIniSection, key.substr(0, 128), ini), "v");
}

TEST_F(SettingsFileTest, AnExistingValueIsReplaced) {
    const std::string ini = folder.File("Halvora.ini");
    WriteIni(kIniSection, kKeyBgmFile, "C:\\old.wav", ini);
    // Writing an empty string empties the value; the old path must not remain.
    WriteIni(kIniSection, kKeyBgmFile, "", ini);
    EXPECT_EQ(ReadIni(kIniSection, kKeyBgmFile, ini), "");
    // A section that does not exist reads as an empty string too, so the result alone cannot tell
    // a missing value from an empty one.
    EXPECT_EQ(ReadIni("Other", kKeyBgmFile, ini), "");
}

TEST_F(SettingsFileTest, AFailedWriteSaysSoAndLeavesZeroInLastApiResult) {
    const std::string ini = folder.File("Halvora.ini");
    WriteIni(kIniSection, kKeyBgmKind, " 1", ini);
    // Wine: the read-only attribute does not stop the write as root; a sharing lock does.
    const HANDLE locked = CreateFileA(ini.c_str(), GENERIC_READ, FILE_SHARE_READ, nullptr, OPEN_EXISTING, 0, nullptr);
    ASSERT_NE(locked, INVALID_HANDLE_VALUE);
    // The open handle shares reading but not writing, so the write fails while the check below can
    // still read the file.
    EXPECT_FALSE(WriteIni(kIniSection, kKeyBgmKind, " 2", ini));
    EXPECT_EQ(LastApiResult, 0);
    // The value from the first write must survive the failed one unharmed.
    EXPECT_EQ(ReadIni(kIniSection, kKeyBgmKind, ini).back(), '1');
    CloseHandle(locked);
}

}  // namespace
}  // namespace halvora::settings
