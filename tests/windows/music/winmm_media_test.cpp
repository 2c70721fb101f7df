// The music module over Wine's real media devices: the MPEG device, the sound player, and a
// machine without a CD drive.
#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <thread>

#include "driver/driver.h"
#include "music/cd_playback.h"
#include "music/mci_command_layer.h"
#include "music/sound_file_playback.h"
#include "music/winmm_media_device.h"

#include <mmsystem.h>

using namespace halvora::music;
using namespace halvora::test;
using namespace std::chrono_literals;

namespace {

class WinmmMedia : public ::testing::Test {
protected:
    // The order of the members matters: the device and the two result variables are bound into the
    // objects below them, so they must be constructed first and destroyed last.
    WinmmMediaDevice device;
    // A recognisable starting value, which shows whether a call wrote a result at all.
    std::int32_t lastApiResult = 12345;
    std::int16_t bgmRepeat = 0;
    MciCommandLayer mci{device, lastApiResult};
    CdPlayback cd{device, mci, lastApiResult, bgmRepeat};
    SoundFilePlayback sound{device, lastApiResult};
    Sandbox sandbox;
};

TEST_F(WinmmMedia, CdQueriesFailWithThePlatformsCodeAndText) {
    cd.OpenCd();
    EXPECT_NE(lastApiResult, 0);
    const std::string reply = mci.MciQuery("status cdaudio current track");
    // The reply carries the same number as the shared result: a code of 263 would give
    // "Error:263".
    EXPECT_EQ(reply, "Error:" + std::to_string(lastApiResult));
    EXPECT_GT(lastApiResult, 0);
    EXPECT_FALSE(mci.lastText().empty());
    // rfind with position 0 matches only at the start, so this rejects a text that begins with
    // "Error (".
    EXPECT_NE(mci.lastText().rfind("Error (", 0), 0u) << "the platform has a text for " << lastApiResult;
    cd.CdStatusStep();
    EXPECT_FALSE(cd.playing());
}

TEST_F(WinmmMedia, Mp3InAFolderWithBlanksPlaysEndsAndPlaysAgain) {
    std::filesystem::create_directory(sandbox.file("My Music"));
    // Blanks in both folder and file name matter because MCI command strings are split at blanks.
    const auto file = sandbox.copyIn(mediaFixture("tone.mp3"), "My Music\\a tone.mp3");
    sound.StartMp3(file.string());
    EXPECT_TRUE(waitUntil([&] { return sound.IsMp3Playing(); }, 2s, 50ms));
    // The tone lasts two seconds; then the device stands stopped.
    EXPECT_TRUE(waitUntil([&] { return !sound.IsMp3Playing(); }, 4s, 100ms));
    // The tone has ended by itself, so this check has to start it again.
    sound.Mp3RepeatCheck();
    EXPECT_TRUE(sound.IsMp3Playing());
    sound.StopMp3();
    EXPECT_FALSE(sound.IsMp3Playing());
    // Playing an MP3 leaves the shared result untouched.
    EXPECT_EQ(lastApiResult, 12345);
}

TEST_F(WinmmMedia, Mp3ThatIsNoAudioNeverPlays) {
    sandbox.writeFile("noise.mp3", "text, not sound");
    sound.StartMp3(sandbox.file("noise.mp3").string());
    EXPECT_FALSE(sound.IsMp3Playing());
    // The repeat check must not start a file that never played.
    sound.Mp3RepeatCheck();
    EXPECT_FALSE(sound.IsMp3Playing());
    sound.StopMp3();
}

TEST_F(WinmmMedia, WavPlayerTakesTheFileAndStops) {
    const auto file = sandbox.copyIn(mediaFixture("tone.wav"), "tone.wav");
    ASSERT_GT(waveOutGetNumDevs(), 0u) << "no sound server: the player would not be asked";
    lastApiResult = 0;
    sound.PlayWav(file.string());
    // For the WAV calls non-zero means success, the reverse of the CD codes above. Setting 0
    // before each call shows that this call wrote it.
    EXPECT_NE(lastApiResult, 0);
    lastApiResult = 0;
    sound.StopWav();
    EXPECT_NE(lastApiResult, 0);
}

}  // namespace
