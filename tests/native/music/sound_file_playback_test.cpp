/*
 * Checks the two ways a sound file is played: WAV through the sound player, MP3 through command
 * strings that share the alias MP3Play. A WAV call leaves its result in LastApiResult, while the
 * MP3 commands leave that variable alone whatever they answer. An MP3 is opened and played once,
 * and a repeat check then asks for its mode and restarts it unless it is playing. The tables use a
 * new device for each row, so the recorded calls belong to that row alone.
 */
#include "music/sound_file_playback.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "scripted_media_device.h"

namespace halvora::music {
namespace {

constexpr std::int32_t kCannotOpen = 275;  // file not found
// Only the open names the file; the later commands reach it through the alias.
const std::string kOpenTone = "open \"C:\\Music\\tone.mp3\" type MPEGVideo Alias MP3Play";

class SoundFilePlaybackTest : public ScriptedMediaTest {
protected:
    SoundFilePlayback sound{device, lastApiResult};
};

TEST_F(SoundFilePlaybackTest, WavLoopsAsAFileWithoutTheDefaultSound) {
    device.soundResult(1);
    sound.PlayWav("C:\\My Music\\tone.wav");
    ASSERT_EQ(device.soundCalls().size(), 1u);
    EXPECT_EQ(device.soundCalls()[0].name, std::optional<std::string>("C:\\My Music\\tone.wav"));
    // SND_ASYNC | SND_NODEFAULT | SND_LOOP | SND_FILENAME
    EXPECT_EQ(device.soundCalls()[0].flags, 0x0002000Bu);
    EXPECT_EQ(lastApiResult, 1);
    EXPECT_TRUE(device.takeCalls().empty());
}

TEST_F(SoundFilePlaybackTest, UnplayableWavLeavesTheSoundPlayersResult) {
    device.soundResult(0);
    sound.PlayWav("C:\\Music\\broken.wav");
    EXPECT_EQ(lastApiResult, 0);
}

// PlayWav asks for the device count first and, at 0, returns before the sound call, so there is no
// result to store.
TEST_F(SoundFilePlaybackTest, WithoutAWaveOutDeviceNoSoundCallIsMade) {
    device.waveOutDevices(0);
    sound.PlayWav("C:\\Music\\tone.wav");
    EXPECT_EQ(device.waveOutQueries(), 1u);
    EXPECT_TRUE(device.soundCalls().empty());
    EXPECT_EQ(lastApiResult, kUntouched);
}

// Unlike PlayWav, stopping does not depend on the device count: the call goes out even with 0
// devices. A null name with flags 0 is the stop request.
TEST_F(SoundFilePlaybackTest, StopWavStopsWhateverThePlayerPlays) {
    device.waveOutDevices(0);
    device.soundResult(1);
    sound.StopWav();
    EXPECT_EQ(device.soundCalls(), (std::vector<SoundCall>{{std::nullopt, 0}}));
    EXPECT_EQ(lastApiResult, 1);
}

struct StartCase {
    const char* name;
    std::string file;
    std::int32_t openCode;
    std::vector<MediaCall> calls;
};

// A failed open sends no play. A path containing a quote sends nothing at all, because the quote
// would end the quoted path early and the rest would be read as more of the command.
TEST_F(SoundFilePlaybackTest, StartMp3Table) {
    const std::string openBlanks = "open \"C:\\My Music\\a b.mp3\" type MPEGVideo Alias MP3Play";
    const std::vector<StartCase> cases = {
        {"opens and plays", "C:\\Music\\tone.mp3", 0, {noReply(kOpenTone), noReply("play MP3Play")}},
        {"path with blanks", "C:\\My Music\\a b.mp3", 0, {noReply(openBlanks), noReply("play MP3Play")}},
        {"open fails", "C:\\Music\\tone.mp3", kCannotOpen, {noReply(kOpenTone)}},
        {"path with a quote", "C:\\Music\\x\" type waveaudio alias y.mp3", 0, {}},
    };
    for (const StartCase& c : cases) {
        SCOPED_TRACE(c.name);
        ScriptedMediaDevice fresh;
        std::int32_t result = kUntouched;
        SoundFilePlayback playback(fresh, result);
        fresh.answer("open \"" + c.file + "\" type MPEGVideo Alias MP3Play", {c.openCode, ""});
        // The play fails in the rows that reach it, which shows that its code is not stored
        // either.
        fresh.answer("play MP3Play", {263, ""});
        playback.StartMp3(c.file);
        EXPECT_EQ(fresh.takeCalls(), c.calls);
        EXPECT_EQ(result, kUntouched);  // the sound-file commands keep no code
    }
}

struct CheckCase {
    const char* name;
    MediaAnswer mode;
    bool playing;
    std::vector<std::string> commands;
};

// Only the exact reply "playing" counts as playing. Paused, a shortened "play" and a failed query
// all lead to the same restart.
TEST_F(SoundFilePlaybackTest, RepeatCheckTable) {
    const std::vector<std::string> restart = {"status MP3Play mode", "stop MP3Play", "play MP3Play from 0"};
    const std::vector<CheckCase> cases = {
        {"playing", {0, "playing"}, true, {"status MP3Play mode"}},
        {"stopped", {0, "stopped"}, false, restart},
        {"paused", {0, "paused"}, false, restart},
        {"not ready", {0, "not ready"}, false, restart},
        {"play, cut", {0, "play"}, false, restart},
        {"failed query", {263, ""}, false, restart},
    };
    for (const CheckCase& c : cases) {
        SCOPED_TRACE(c.name);
        ScriptedMediaDevice fresh;
        std::int32_t result = kUntouched;
        SoundFilePlayback playback(fresh, result);
        fresh.answer("status MP3Play mode", c.mode);
        EXPECT_EQ(playback.IsMp3Playing(), c.playing);
        // Taking the calls here empties the record, so the list checked below holds only what
        // Mp3RepeatCheck sends, starting with its own mode query.
        EXPECT_EQ(fresh.takeCalls(), std::vector<MediaCall>{withReply("status MP3Play mode", 30)});
        playback.Mp3RepeatCheck();
        EXPECT_EQ(fresh.takeCommands(), c.commands);
        EXPECT_EQ(result, kUntouched);
    }
}

// The scripted device, like the platform may, leaves the buffer alone when a query fails.
TEST_F(SoundFilePlaybackTest, AFailedQueryAfterPlayingCountsAsEnded) {
    device.answer("status MP3Play mode", {0, "playing"});
    EXPECT_TRUE(sound.IsMp3Playing());
    // A failed query leaves the reply buffer unwritten, so a "playing" kept from the query before
    // would be taken for the answer.
    device.answer("status MP3Play mode", {263, ""});
    EXPECT_FALSE(sound.IsMp3Playing());
    device.answer("status MP3Play mode", {0, "playing"});
    EXPECT_TRUE(sound.IsMp3Playing());
    // The same holds for a query that succeeds without writing a reply.
    device.answer("status MP3Play mode", {0, "", false});
    EXPECT_FALSE(sound.IsMp3Playing());
}

TEST_F(SoundFilePlaybackTest, ASessionWhoseOpenFailedRetriesSilentlyEverySecond) {
    device.answer(kOpenTone, {kCannotOpen, ""});
    for (const char* command : {"status MP3Play mode", "stop MP3Play", "play MP3Play from 0", "close MP3Play"}) {
        device.answer(command, {263, ""});
    }
    sound.StartMp3("C:\\Music\\tone.mp3");
    sound.Mp3RepeatCheck();
    sound.Mp3RepeatCheck();
    sound.StopMp3();
    // The failed open is not remembered: 1 open, 2 checks of 3 commands and 2 commands to stop
    // make 9 calls. Only the mode query passes a reply buffer.
    EXPECT_EQ(device.takeCalls(),
              (std::vector<MediaCall>{noReply(kOpenTone), withReply("status MP3Play mode", 30), noReply("stop MP3Play"),
                                      noReply("play MP3Play from 0"), withReply("status MP3Play mode", 30),
                                      noReply("stop MP3Play"), noReply("play MP3Play from 0"), noReply("stop MP3Play"),
                                      noReply("close MP3Play")}));
    EXPECT_EQ(lastApiResult, kUntouched);
}

// Both commands go out even though nothing was opened.
TEST_F(SoundFilePlaybackTest, StopMp3StopsAndCloses) {
    sound.StopMp3();
    EXPECT_EQ(device.takeCalls(), (std::vector<MediaCall>{noReply("stop MP3Play"), noReply("close MP3Play")}));
}

}  // namespace
}  // namespace halvora::music
