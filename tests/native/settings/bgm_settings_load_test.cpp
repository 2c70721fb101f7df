/*
 * Calls LoadBgmSettingsFrom with two callbacks, one giving the stored text of a key and one
 * telling whether a file exists, and then checks BgmKind, BgmRepeat and BgmFile. The load turns
 * the first two into numbers and checks the path, and a sound file kind without a usable file
 * falls back to 0. Text that is no number leaves a setting as it was, so the results depend on the
 * globals being reset first.
 */
#include "settings/bgm_settings_load.h"

#include <gtest/gtest.h>

#include <map>
#include <set>
#include <stdexcept>

#include "settings/settings.h"
#include "support/fresh_globals.h"

namespace halvora::settings {
namespace {

// A store and a disk held in memory: values maps keys to text, files lists the paths that exist,
// and probed records each path asked about, in order.
struct StoredSettings {
    std::map<std::string, std::string> values;
    std::set<std::string> files;
    std::vector<std::string> probed;

    void Load() {
        LoadBgmSettingsFrom(
            [this](const std::string& key) {
                // An absent key reads as empty text, the same as a key stored with nothing in it.
                const auto found = values.find(key);
                return found == values.end() ? std::string() : found->second;
            },
            [this](const std::string& path) {
                probed.push_back(path);
                return files.count(path) > 0;
            });
    }
};

class LoadBgmSettingsTest : public test::WithFreshGlobals {
protected:
    StoredSettings stored;
};

TEST_F(LoadBgmSettingsTest, NothingStoredGivesNoMusic) {
    stored.Load();
    EXPECT_EQ(BgmKind, 0);
    EXPECT_EQ(BgmRepeat, 0);
    EXPECT_EQ(BgmFile, "");
    // With no path stored, the disk is not asked at all.
    EXPECT_TRUE(stored.probed.empty());
}

TEST_F(LoadBgmSettingsTest, StoredNumbersFollowTheFloorAndRangeRule) {
    const struct {
        const char* text;
        std::int16_t value;
    } cases[] = {
        {"2", 2},        {" 2", 2},    {"2 ", 2},        {"1.9", 1},         {"-0.5", -1},
        {"letters", 0},  {"40000", 0}, {"32767", 32767}, {"32767.9", 32767}, {"-32768", -32768},
        {"-32768.5", 0}, {"2x", 0},    {"", 0},          {"5", 5},           {"&H10", 16},
    };
    for (const auto& c : cases) {
        test::ResetLauncherGlobals();
        // The file exists in each row; otherwise the rows giving kind 2 would be turned into 0 by
        // the file check.
        stored.values = {{kKeyBgmKind, c.text}, {kKeyBgmRepeat, c.text}, {kKeyBgmFile, "C:\\m\\a.mp3"}};
        stored.files = {"C:\\m\\a.mp3"};
        stored.Load();
        EXPECT_EQ(BgmKind, c.value) << '"' << c.text << '"';
        EXPECT_EQ(BgmRepeat, c.value) << '"' << c.text << '"';
    }
}

TEST_F(LoadBgmSettingsTest, AValueThatIsNoNumberKeepsTheEarlierSetting) {
    // Starting from 7 tells two cases apart that both read 0 in the table above: refused text
    // keeps the 7, empty text really sets 0.
    std::int16_t setting = 7;
    ApplyStoredNumber("abc", setting);
    EXPECT_EQ(setting, 7);
    ApplyStoredNumber("70000", setting);
    EXPECT_EQ(setting, 7);
    ApplyStoredNumber("", setting);
    EXPECT_EQ(setting, 0);
}

TEST_F(LoadBgmSettingsTest, SoundFileKindWithAMissingFileBecomesNone) {
    stored.values = {{kKeyBgmKind, "2"}, {kKeyBgmFile, "C:\\m\\gone.mp3"}};
    stored.Load();
    EXPECT_EQ(BgmKind, 0);
    EXPECT_EQ(BgmFile, "");
    EXPECT_EQ(stored.probed, std::vector<std::string>{"C:\\m\\gone.mp3"});
}

TEST_F(LoadBgmSettingsTest, MusicCdKindSurvivesAMissingFileWhosePathIsCleared) {
    stored.values = {{kKeyBgmKind, "1"}, {kKeyBgmRepeat, "3"}, {kKeyBgmFile, "C:\\m\\gone.mp3"}};
    stored.Load();
    // Only the sound file kind depends on the file, so a CD keeps its kind although the path is
    // dropped.
    EXPECT_EQ(BgmKind, 1);
    EXPECT_EQ(BgmRepeat, 3);
    EXPECT_EQ(BgmFile, "");
}

TEST_F(LoadBgmSettingsTest, APathWithADoubleQuoteCountsAsMissingEvenWhenTheProbeFindsIt) {
    const std::string path = "C:\\m\\a.mp3\" type waveaudio alias x \"b.mp3";
    stored.values = {{kKeyBgmKind, "2"}, {kKeyBgmFile, path}};
    // The path is listed as existing, so only the quote can be the reason for its refusal.
    stored.files = {path};
    stored.Load();
    EXPECT_EQ(BgmKind, 0);
    EXPECT_EQ(BgmFile, "");
}

TEST_F(LoadBgmSettingsTest, SoundFileKindWithoutAPathBecomesNone) {
    stored.values = {{kKeyBgmKind, "2"}};
    stored.Load();
    EXPECT_EQ(BgmKind, 0);
}

TEST_F(LoadBgmSettingsTest, AnExistingFileIsKeptWhateverTheKind) {
    stored.values = {{kKeyBgmKind, "7"}, {kKeyBgmFile, "C:\\m\\a.wav"}};
    stored.files = {"C:\\m\\a.wav"};
    stored.Load();
    EXPECT_EQ(BgmKind, 7);
    EXPECT_EQ(BgmFile, "C:\\m\\a.wav");
}

TEST_F(LoadBgmSettingsTest, AFailingReadSkipsOnlyItsOwnStep) {
    LoadBgmSettingsFrom(
        [](const std::string& key) -> std::string {
            // The exception must not leave the load: the kind keeps its 0 from the reset, and the
            // two later settings are still read.
            if (key == kKeyBgmKind) throw std::runtime_error("unreadable");
            return key == kKeyBgmRepeat ? "4" : "C:\\m\\a.mp3";
        },
        [](const std::string&) { return true; });
    EXPECT_EQ(BgmKind, 0);
    EXPECT_EQ(BgmRepeat, 4);
    EXPECT_EQ(BgmFile, "C:\\m\\a.mp3");
}

// Each byte is written as an escape, so the encoding of this source file has no influence on the
// comparison.
TEST(SettingsKeys, AreTheCodePage932Bytes) {
    EXPECT_EQ(std::string(kKeyBgmKind), "\x42\x47\x4D\x8B\xE6\x95\xAA");
    EXPECT_EQ(std::string(kKeyBgmRepeat), "\x42\x47\x4D\xD8\xCB\xDF\xB0\xC4");
    EXPECT_EQ(std::string(kKeyBgmFile), "\x42\x47\x4D\xCC\xA7\xB2\xD9");
    EXPECT_EQ(std::string(kIniSection), "Section");
}

}  // namespace
}  // namespace halvora::settings
