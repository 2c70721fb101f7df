// The session host driving the music module, with the media calls answered by a script:
// what a whole session sends, from the host's load to its query-unload.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "music/background_music.h"
#include "scripted_media_device.h"
#include "session/session_host.h"
#include "settings/settings.h"
#include "support/fresh_globals.h"
#include "support/recording_platform.h"

namespace halvora::music {
namespace {


// Joins the real session host and music module, so the tests steer only through the settings, the
// load, the timer ticks and the unload.
class SessionWithMusicTest : public test::WithFreshGlobals {
protected:
    // The order of these members matters: music is built on device, and host on platform and
    // music, so each must be declared before its user.
    ScriptedMediaDevice device;
    Tavrin_BGM music{device, settings::LastApiResult, settings::BgmRepeat};
    test::RecordingPlatform platform{L"/s"};
    session::SessionHost host{platform, music,
                              session::SessionTimers{platform.timer1, platform.timer2, platform.timer3}};
};

TEST_F(SessionWithMusicTest, CdWithoutADriveIsPolledOnceAndGetsNoCommandAtTheEnd) {
    // Kind 1 leads to the CD commands here; kind 2, in the tests below, to a sound file.
    settings::BgmKind = 1;
    for (const char* command : {"open cdaudio", "set cdaudio time format tmsf", "status cdaudio current track"}) {
        device.answer(command, {kNoDevice, ""});
    }
    host.Load();
    // The second command goes out although the first has failed, and the timer still starts. Only
    // the poll finds out that there is no drive.
    EXPECT_EQ(device.takeCommands(), (std::vector<std::string>{"open cdaudio", "set cdaudio time format tmsf"}));
    ASSERT_TRUE(platform.timer2.Enabled());
    host.Timer2Tick();
    EXPECT_EQ(device.takeCommands(), std::vector<std::string>{"status cdaudio current track"});
    // The failed track query switches the timer off, and the unload then sends neither stop nor
    // close.
    EXPECT_FALSE(platform.timer2.Enabled());
    host.QueryUnload();
    EXPECT_TRUE(device.takeCommands().empty());
    EXPECT_TRUE(platform.ended);
}

TEST_F(SessionWithMusicTest, CdThatAnswersIsStoppedAndClosedAtTheEnd) {
    settings::BgmKind = 1;
    settings::BgmRepeat = 2;
    device.answer("status cdaudio current track", {0, "2"});
    device.answer("status cdaudio mode", {0, "playing"});
    host.Load();
    // Drops the commands of the load, so the count below covers the three ticks alone.
    device.takeCommands();
    for (int tick = 0; tick < 3; ++tick)
        host.Timer2Tick();
    EXPECT_EQ(device.takeCommands().size(), 9u);
    EXPECT_TRUE(platform.timer2.Enabled());
    host.QueryUnload();
    EXPECT_EQ(device.takeCommands(), (std::vector<std::string>{"stop cdaudio", "close cdaudio"}));
}

TEST_F(SessionWithMusicTest, Mp3SessionOpensPlaysChecksAndCloses) {
    settings::BgmKind = 2;
    settings::BgmFile = "C:\\My Music\\Tone.MP3";
    // The quotes keep the blank in the path within one argument, and the upper-case extension
    // still selects the MP3 player.
    const std::string open = "open \"C:\\My Music\\Tone.MP3\" type MPEGVideo Alias MP3Play";
    host.Load();
    EXPECT_EQ(device.takeCommands(), (std::vector<std::string>{open, "play MP3Play"}));
    EXPECT_TRUE(platform.timer1.Enabled());
    device.answer("status MP3Play mode", {0, "playing"});
    host.Timer1Tick();
    EXPECT_EQ(device.takeCommands(), std::vector<std::string>{"status MP3Play mode"});
    // Any further tick now finds the tune ended, so it is stopped and played again from 0.
    device.answer("status MP3Play mode", {0, "stopped"});
    host.Timer1Tick();
    EXPECT_EQ(device.takeCommands(),
              (std::vector<std::string>{"status MP3Play mode", "stop MP3Play", "play MP3Play from 0"}));
    host.QueryUnload();
    EXPECT_EQ(device.takeCommands(), (std::vector<std::string>{"stop MP3Play", "close MP3Play"}));
}

TEST_F(SessionWithMusicTest, WavSessionLoopsTheFileAndStopsThePlayer) {
    settings::BgmKind = 2;
    settings::BgmFile = "C:\\Music\\tone.Wav";
    host.Load();
    host.QueryUnload();
    EXPECT_TRUE(device.takeCommands().empty());
    // The second entry, with no name and flags 0, is the stop sent at the unload. The loop flag
    // repeats the file, so no timer is needed.
    EXPECT_EQ(device.soundCalls(), (std::vector<SoundCall>{{"C:\\Music\\tone.Wav", 0x0002000B}, {std::nullopt, 0}}));
    EXPECT_FALSE(platform.timer1.Enabled());
}

}  // namespace
}  // namespace halvora::music
