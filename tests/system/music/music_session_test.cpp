// Saver sessions of the built programs with background music, heard on the PulseAudio null
// sink and followed through the media-control commands the launcher sends.
#include <gtest/gtest.h>

#include <algorithm>
#include <iostream>
#include <thread>

#include "driver/driver.h"
#include "music_session.h"
#include "sink_recording.h"

using namespace halvora::test;

namespace {

constexpr double kToneSeconds = 2.0;

// A session with the given settings: the sink recorded from before the launcher starts until
// a while after it ended. `playFor` is how long the renderer runs.
struct RecordedSession {
    std::vector<std::string> commands;
    // What the sink carried, and the same with the gaps of Wine's underflows closed: the sound
    // as the launcher played it.
    std::vector<SoundSpan> recorded;
    std::vector<double> underflows;  // seconds into the recording
    std::vector<SoundSpan> sound;
    double endedAt = 0;  // seconds into the recording when the launcher had ended
    double recordingLength = 0;
    std::optional<std::uint32_t> exitCode;
    int streamsWhilePlaying = -1;
    int streamsAfterEnd = -1;
    std::string summary() const {
        std::string text = "sound:";
        for (const SoundSpan& span : recorded)
            text += " [" + std::to_string(span.start) + ", " + std::to_string(span.end) + "]";
        text += "\nunderflows at:";
        for (double at : underflows)
            text.append(" ").append(std::to_string(at));
        text += "\nended at " + std::to_string(endedAt) + " of " + std::to_string(recordingLength) + "\ncommands:";
        for (const std::string& command : commands)
            text += "\n  " + command;
        return text;
    }
};

// The playback streams the sink had at the first look that found any, looking for `span` (0
// when none was seen). The music starts some time after the renderer's window appears (later
// the busier the machine), so one look at a fixed moment could come before it.
int streamsSeenWithin(const Sandbox& sandbox, std::chrono::milliseconds span) {
    const auto until = std::chrono::steady_clock::now() + span;
    int streams = 0;
    while (std::chrono::steady_clock::now() < until) {
        if (streams == 0) streams = sinkInputCount(sandbox.path());
        std::this_thread::sleep_for(100ms);
    }
    return streams;
}

RecordedSession runSession(Sandbox& sandbox, const MusicSettings& settings, std::chrono::milliseconds playFor) {
    sandbox.copyPrograms();
    writeMusicSettings(sandbox, settings);
    restCursorAt(512, 384);
    RecordedSession result;
    SinkRecording recording = SinkRecording::start(sandbox.path());
    MusicSession session = MusicSession::start(sandbox);
    EXPECT_NE(session.waitForRenderer(), nullptr) << "the renderer's window did not appear";
    result.streamsWhilePlaying = streamsSeenWithin(sandbox, playFor);
    session.endRenderer();
    result.exitCode = session.waitForLauncherExit();
    result.endedAt = recording.elapsed();
    result.streamsAfterEnd = sinkInputCount(sandbox.path());
    std::this_thread::sleep_for(1500ms);
    recording.stop();
    result.recordingLength = double(recording.samples().size()) / SinkRecording::kRate;
    result.recorded = recording.soundSpans();
    for (std::uint64_t tick : session.underflowTicks())
        result.underflows.push_back(recording.secondsAtTick(tick));
    result.sound = withUnderflowsBridged(result.recorded, result.underflows);
    result.commands = session.mediaCommands();
    std::cout << result.summary() << "\n";
    return result;
}

bool silentAfter(const RecordedSession& run, double from) {
    return std::none_of(run.sound.begin(), run.sound.end(), [&](const SoundSpan& span) { return span.end > from; });
}

// Whole rounds of the tone: spans about as long as the file.
std::vector<SoundSpan> wholeRounds(const std::vector<SoundSpan>& spans) {
    std::vector<SoundSpan> rounds;
    for (const SoundSpan& span : spans) {
        if (span.length() > kToneSeconds - 0.3 && span.length() < kToneSeconds + 0.5) rounds.push_back(span);
    }
    return rounds;
}

TEST(MusicSession, Mp3PlaysAgainAfterItsEndAndStopsWithTheRenderer) {
    Sandbox sandbox;
    const auto file = sandbox.copyIn(mediaFixture("tone.mp3"), "tone.mp3");
    const RecordedSession run = runSession(sandbox, {2, 0, file.string()}, 8s);
    SCOPED_TRACE(run.summary());

    EXPECT_EQ(run.exitCode, std::optional<std::uint32_t>(0));
    const auto rounds = wholeRounds(run.sound);
    ASSERT_GE(rounds.size(), 2u);
    for (std::size_t i = 0; i + 1 < run.sound.size(); ++i) {
        const double pause = run.sound[i + 1].start - run.sound[i].end;
        EXPECT_LT(pause, 1.5) << "round " << i + 2 << " started late";
    }
    EXPECT_GE(run.streamsWhilePlaying, 1);
    EXPECT_EQ(run.streamsAfterEnd, 0);
    EXPECT_TRUE(silentAfter(run, run.endedAt + 0.2));

    const std::string open = "open \"" + file.string() + "\" type MPEGVideo Alias MP3Play";
    const auto texts = withoutSizes(run.commands);
    ASSERT_GE(texts.size(), 4u);
    EXPECT_EQ(run.commands[0], open + "|0");
    EXPECT_EQ(run.commands[1], "play MP3Play|0");
    EXPECT_GE(countOf(run.commands, "status MP3Play mode"), 6u);
    EXPECT_GE(countOf(run.commands, "play MP3Play from 0"), 2u);
    EXPECT_EQ(std::vector<std::string>(run.commands.end() - 2, run.commands.end()),
              (std::vector<std::string>{"stop MP3Play|0", "close MP3Play|0"}));
    for (const std::string& command : run.commands) {
        if (command.rfind("status MP3Play mode", 0) == 0) {
            EXPECT_EQ(command, "status MP3Play mode|30");
        }
    }
}

TEST(MusicSession, Mp3InAFolderWithBlanksPlays) {
    Sandbox sandbox;
    std::filesystem::create_directory(sandbox.file("My Music"));
    const auto file = sandbox.copyIn(mediaFixture("tone.mp3"), "My Music\\two second tone.mp3");
    const RecordedSession run = runSession(sandbox, {2, 0, file.string()}, 3s);
    SCOPED_TRACE(run.summary());

    EXPECT_EQ(run.exitCode, std::optional<std::uint32_t>(0));
    EXPECT_EQ(wholeRounds(run.sound).size(), 1u);
    ASSERT_FALSE(run.commands.empty());
    EXPECT_EQ(run.commands[0], "open \"" + file.string() + "\" type MPEGVideo Alias MP3Play|0");
    EXPECT_EQ(run.streamsAfterEnd, 0);
}

TEST(MusicSession, WavLoopsWithoutMediaCommandsAndStopsWithTheRenderer) {
    Sandbox sandbox;
    const auto file = sandbox.copyIn(mediaFixture("tone.wav"), "tone.wav");
    const RecordedSession run = runSession(sandbox, {2, 0, file.string()}, 6s);
    SCOPED_TRACE(run.summary());

    EXPECT_EQ(run.exitCode, std::optional<std::uint32_t>(0));
    // The player loops the two-second file with no pause: one stretch of sound that lasts
    // until the session ends.
    ASSERT_EQ(run.sound.size(), 1u);
    EXPECT_GT(run.sound[0].length(), 2.5 * kToneSeconds);
    EXPECT_LT(run.sound[0].end, run.endedAt + 0.2);
    EXPECT_TRUE(run.commands.empty());
    EXPECT_GE(run.streamsWhilePlaying, 1);
    EXPECT_EQ(run.streamsAfterEnd, 0);
}

TEST(MusicSession, WavThatCannotBePlayedPlaysNothing) {
    Sandbox sandbox;
    sandbox.writeFile("broken.wav", "this is no sound at all");
    const RecordedSession run = runSession(sandbox, {2, 0, sandbox.file("broken.wav").string()}, 2s);
    SCOPED_TRACE(run.summary());
    EXPECT_EQ(run.exitCode, std::optional<std::uint32_t>(0));
    EXPECT_TRUE(run.sound.empty());
}

TEST(MusicSession, PathWithADoubleQuoteNamesNoFileAndSendsNoCommand) {
    Sandbox sandbox;
    sandbox.copyIn(mediaFixture("tone.mp3"), "tone.mp3");
    // Unquoted, the rest of this path would become words of the open command.
    const std::string path = sandbox.file("tone.mp3").string() + "\" type MPEGVideo Alias x.mp3";
    const RecordedSession run = runSession(sandbox, {2, 0, path}, 2s);
    SCOPED_TRACE(run.summary());
    EXPECT_EQ(run.exitCode, std::optional<std::uint32_t>(0));
    EXPECT_TRUE(run.commands.empty());
    EXPECT_TRUE(run.sound.empty());
}

TEST(MusicSession, CdWithoutADriveStopsPollingAfterTheFirstTickAndSendsNothingAtTheEnd) {
    Sandbox sandbox;
    const RecordedSession run = runSession(sandbox, {1, 3, ""}, 3s);
    SCOPED_TRACE(run.summary());

    EXPECT_EQ(run.exitCode, std::optional<std::uint32_t>(0));
    // Three seconds of a 200 ms timer would be fifteen steps; only the first one ran.
    EXPECT_EQ(run.commands, (std::vector<std::string>{"open cdaudio|0", "set cdaudio time format tmsf|0",
                                                      "status cdaudio current track|512"}));
    EXPECT_TRUE(run.sound.empty());
}

TEST(MusicSession, Mp3ThatIsNoAudioRunsSilentlyAndEndsNormally) {
    Sandbox sandbox;
    sandbox.writeFile("noise.mp3", "this file holds text, not sound\r\n");
    const auto file = sandbox.file("noise.mp3");
    const RecordedSession run = runSession(sandbox, {2, 0, file.string()}, 3s);
    SCOPED_TRACE(run.summary());

    EXPECT_EQ(run.exitCode, std::optional<std::uint32_t>(0));
    EXPECT_TRUE(run.sound.empty());
    ASSERT_FALSE(run.commands.empty());
    EXPECT_EQ(run.commands[0], "open \"" + file.string() + "\" type MPEGVideo Alias MP3Play|0");
    EXPECT_EQ(countOf(run.commands, "play MP3Play"), 0u);
    // Every second the check finds nothing playing and tries again, without effect.
    EXPECT_GE(countOf(run.commands, "play MP3Play from 0"), 2u);
    EXPECT_EQ(run.commands.back(), "close MP3Play|0");
}

}  // namespace
