/*
 * Polls a CD player built on a scripted MCI device and checks the exact commands it sends. A step
 * asks for the current track, the number of tracks and the mode, then may send a play command,
 * depending on the replies and the repeat setting. Tests set the replies with disc() or noDrive(),
 * run one poll with step() and compare the commands sent since the last look. The player works on
 * the fixture's own lastApiResult and bgmRepeat, so a test can change the repeat setting between
 * steps and read the last result code afterwards.
 */
#include "music/cd_playback.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "scripted_media_device.h"

namespace halvora::music {
namespace {

constexpr std::int32_t kOutOfRange = 282;
constexpr std::int32_t kBadPosition = 257;

// The order counts, because the tests compare whole command lists; a step that fails early sends
// only the first one or two of these.
const std::vector<std::string> kThreeQueries = {"status cdaudio current track", "status cdaudio number of tracks",
                                                "status cdaudio mode"};

std::vector<std::string> queriesThen(std::vector<std::string> more) {
    std::vector<std::string> commands = kThreeQueries;
    commands.insert(commands.end(), more.begin(), more.end());
    return commands;
}

class CdPlaybackTest : public ::testing::Test {
protected:
    // A disc of `tracks` tracks whose head stands in `currentTrack`; track N starts at "0N:00:00:00".
    void disc(const std::string& currentTrack, int tracks, const std::string& mode) {
        // An answer stays in force until another one for the same command replaces it. One disc()
        // therefore serves several steps, and a second call moves the head or changes the mode
        // between them.
        device.answer("status cdaudio current track", {0, currentTrack});
        device.answer("status cdaudio number of tracks", {0, std::to_string(tracks)});
        device.answer("status cdaudio mode", {0, mode});
        for (int track = 1; track <= tracks; ++track) {
            device.answer("status cdaudio position track " + std::to_string(track),
                          {0, std::to_string(track) + ":00:00:00"});
        }
    }
    void noDrive() {
        for (const std::string& command : kThreeQueries)
            device.answer(command, {kNoDevice, ""});
        device.errorText(kNoDevice, "The specified device is not open or is not recognized by MCI.");
    }
    // Taking the commands also empties the device's list, so each result covers one step only.
    std::vector<std::string> step() {
        cd.CdStatusStep();
        return device.takeCommands();
    }

    // The order of these members matters: mci and cd are built from the ones above them and keep
    // using them, so those must be constructed first and destroyed last.
    ScriptedMediaDevice device;
    std::int32_t lastApiResult = 0;
    std::int16_t bgmRepeat = 0;
    MciCommandLayer mci{device, lastApiResult};
    CdPlayback cd{device, mci, lastApiResult, bgmRepeat};
};

TEST_F(CdPlaybackTest, OpenAndStopSendTheirCommandsWithoutReplyBuffers) {
    device.answer("open cdaudio", {kNoDevice, ""});
    device.answer("set cdaudio time format tmsf", {263, ""});
    cd.OpenCd();
    // The open command has failed, yet the time format is still sent, and the result left behind
    // is that of the last command.
    EXPECT_EQ(lastApiResult, 263);
    device.answer("close cdaudio", {0, ""});
    cd.StopCd();
    EXPECT_EQ(lastApiResult, 0);
    EXPECT_EQ(device.takeCalls(),
              (std::vector<MediaCall>{noReply("open cdaudio"), noReply("set cdaudio time format tmsf"),
                                      noReply("stop cdaudio"), noReply("close cdaudio")}));
}

TEST_F(CdPlaybackTest, StepUsesTheReplyBufferOf512ForQueriesAnd255ForTheMode) {
    disc("1", 10, "stopped");
    cd.CdStatusStep();
    // takeCalls() also reports the size of the reply buffer. The play command passes one of 512
    // although nothing here reads its reply, unlike the commands of OpenCd and StopCd, which pass
    // none.
    EXPECT_EQ(device.takeCalls(),
              (std::vector<MediaCall>{withReply("status cdaudio current track", 512),
                                      withReply("status cdaudio number of tracks", 512),
                                      withReply("status cdaudio mode", 255), withReply("play cdaudio", 512)}));
    EXPECT_TRUE(cd.playing());
}

// commands is the full list expected from one step, the three queries included; the disc has ten
// tracks in each case.
struct StepCase {
    const char* name;
    std::int16_t repeat;
    std::string currentTrack;
    std::string mode;
    std::vector<std::string> commands;
    bool playing;
};

TEST_F(CdPlaybackTest, StepTable) {
    // With repeat 0 a play is sent only when the mode begins with "stopped". With repeat 3 it is
    // sent when the disc has stopped or when the current track is not 3, even if paused. The track
    // reply is compared as a number: " 3 " and "3.0" are track 3, "3.5" is not, and "abc" ends
    // polling, though with repeat 0 it has no effect. The mode needs the whole word at its start,
    // so "stopped." counts and "stop" does not.
    const std::vector<StepCase> cases = {
        {"repeat 0, stopped disc", 0, "1", "stopped", queriesThen({"play cdaudio"}), true},
        {"repeat 0, playing disc", 0, "5", "playing", kThreeQueries, true},
        {"repeat 0, paused", 0, "5", "paused", kThreeQueries, true},
        {"repeat 0, track reply no number", 0, "abc", "stopped", queriesThen({"play cdaudio"}), true},
        {"repeat 3, stopped on track 1", 3, "1", "stopped",
         queriesThen({"status cdaudio position track 3", "play cdaudio from 3:00:00:00"}), true},
        {"repeat 3, track 3 plays", 3, "3", "playing", kThreeQueries, true},
        {"repeat 3, track 4 plays", 3, "4", "playing",
         queriesThen({"status cdaudio position track 3", "play cdaudio from 3:00:00:00"}), true},
        {"repeat 3, stopped on track 3", 3, "3", "stopped",
         queriesThen({"status cdaudio position track 3", "play cdaudio from 3:00:00:00"}), true},
        {"repeat 3, paused on track 3", 3, "3", "paused", kThreeQueries, true},
        {"repeat 3, paused on track 5", 3, "5", "paused",
         queriesThen({"status cdaudio position track 3", "play cdaudio from 3:00:00:00"}), true},
        {"repeat 3, track reply with blanks", 3, " 3 ", "playing", kThreeQueries, true},
        {"repeat 3, track reply no number", 3, "abc", "playing", kThreeQueries, false},
        {"repeat 3, empty track reply", 3, "", "playing", kThreeQueries, false},
        {"repeat 3, track reply 3.0", 3, "3.0", "playing", kThreeQueries, true},
        {"repeat 3, track reply 3.5", 3, "3.5", "playing",
         queriesThen({"status cdaudio position track 3", "play cdaudio from 3:00:00:00"}), true},
        {"repeat 3, stopped at the end of a disc whose mode text is longer", 3, "10", "stopped.",
         queriesThen({"status cdaudio position track 3", "play cdaudio from 3:00:00:00"}), true},
        {"repeat 3, mode text shorter than stopped", 3, "3", "stop", kThreeQueries, true},
    };
    for (const StepCase& c : cases) {
        SCOPED_TRACE(c.name);
        // Each row gets its own device, layer and player, so no answer, command or playing flag
        // carries over from the row before.
        ScriptedMediaDevice fresh;
        std::int32_t result = 0;
        std::int16_t repeat = c.repeat;
        MciCommandLayer layer(fresh, result);
        CdPlayback playback(fresh, layer, result, repeat);
        fresh.answer("status cdaudio current track", {0, c.currentTrack});
        fresh.answer("status cdaudio number of tracks", {0, "10"});
        fresh.answer("status cdaudio mode", {0, c.mode});
        fresh.answer("status cdaudio position track 3", {0, "3:00:00:00"});
        playback.CdStatusStep();
        EXPECT_EQ(fresh.takeCommands(), c.commands);
        EXPECT_EQ(playback.playing(), c.playing);
    }
}

TEST_F(CdPlaybackTest, RepeatZeroPlaysWhenStoppedAndThenOnlyQueries) {
    disc("1", 10, "stopped");
    EXPECT_EQ(step(), queriesThen({"play cdaudio"}));
    disc("1", 10, "playing");
    EXPECT_EQ(step(), kThreeQueries);
    EXPECT_EQ(step(), kThreeQueries);
    disc("10", 10, "stopped");  // the end of the disc
    EXPECT_EQ(step(), queriesThen({"play cdaudio"}));
    EXPECT_TRUE(cd.playing());
}

TEST_F(CdPlaybackTest, RepeatThreeGoesBackToTrackThreeWhenTheDiscRunsIntoTrackFour) {
    bgmRepeat = 3;
    // The position reply is pasted into the play command as its start: the answer "3:00:00:00"
    // becomes "play cdaudio from 3:00:00:00".
    const auto restart = queriesThen({"status cdaudio position track 3", "play cdaudio from 3:00:00:00"});
    disc("1", 10, "stopped");
    EXPECT_EQ(step(), restart);
    disc("3", 10, "playing");
    EXPECT_EQ(step(), kThreeQueries);
    // The disc is never seen stopped here; the changed track number alone tells that track 3 is
    // over.
    disc("4", 10, "playing");
    EXPECT_EQ(step(), restart);
    disc("3", 10, "playing");
    EXPECT_EQ(step(), kThreeQueries);
    EXPECT_TRUE(cd.playing());
}

TEST_F(CdPlaybackTest, RepeatTwelveOnTenTracksKeepsSendingARejectedPlayAndKeepsPolling) {
    bgmRepeat = 12;
    disc("1", 10, "stopped");
    device.answer("status cdaudio position track 12", {kOutOfRange, ""});
    device.errorText(kOutOfRange, "The specified parameter is out of range for the specified command.");
    // A failed position query yields the text "Error:282", which goes into the play command like a
    // position. That play fails too, but the playing flag stays set, so each tick sends the same
    // five commands again. The result left at the end is the play's 257, not the query's 282.
    device.answer("play cdaudio from Error:282", {kBadPosition, ""});
    for (int tick = 0; tick < 3; ++tick) {
        SCOPED_TRACE(tick);
        EXPECT_EQ(step(), queriesThen({"status cdaudio position track 12", "play cdaudio from Error:282"}));
        EXPECT_TRUE(cd.playing());
        EXPECT_EQ(lastApiResult, kBadPosition);
    }
}

TEST_F(CdPlaybackTest, NegativeRepeatAsksForItsTrackInDecimal) {
    bgmRepeat = -2;
    disc("1", 10, "playing");
    device.answer("status cdaudio position track -2", {kOutOfRange, ""});
    // A negative setting takes the same path as a positive one: current track 1 is not -2, so the
    // step asks for that track's position.
    EXPECT_EQ(step(), queriesThen({"status cdaudio position track -2", "play cdaudio from Error:282"}));
    EXPECT_TRUE(cd.playing());
}

TEST_F(CdPlaybackTest, NoDiscEndsPollingAtTheFirstQuery) {
    noDrive();
    // The first failure ends the step, so the other two queries are not sent.
    EXPECT_EQ(step(), std::vector<std::string>{"status cdaudio current track"});
    EXPECT_FALSE(cd.playing());
    EXPECT_EQ(lastApiResult, kNoDevice);
}

TEST_F(CdPlaybackTest, FailingTrackCountEndsPolling) {
    disc("1", 10, "stopped");
    // Replaces one of the answers that disc() has just set.
    device.answer("status cdaudio number of tracks", {kNoDevice, ""});
    EXPECT_EQ(step(), (std::vector<std::string>{"status cdaudio current track", "status cdaudio number of tracks"}));
    EXPECT_FALSE(cd.playing());
}

TEST_F(CdPlaybackTest, DiscTakenOutEndsPolling) {
    disc("2", 10, "playing");
    EXPECT_EQ(step(), kThreeQueries);
    EXPECT_TRUE(cd.playing());
    noDrive();
    EXPECT_EQ(step(), std::vector<std::string>{"status cdaudio current track"});
    EXPECT_FALSE(cd.playing());
}

TEST_F(CdPlaybackTest, AFailedModeQueryAfterAStoppedOneDoesNotCountAsStopped) {
    disc("1", 10, "stopped");
    EXPECT_EQ(step(), queriesThen({"play cdaudio"}));
    // The first step has read "stopped". If that text outlived the failed query, this step would
    // send another play. Unlike a failure of the first two queries, this one leaves the playing
    // flag set.
    device.answer("status cdaudio mode", {kNoDevice, ""});
    EXPECT_EQ(step(), kThreeQueries);
    EXPECT_TRUE(cd.playing());
}

TEST_F(CdPlaybackTest, AnyRunTimeErrorInTheStepEndsPolling) {
    for (const std::string& failing : {std::string("status cdaudio current track"), std::string("status cdaudio mode"),
                                       std::string("play cdaudio")}) {
        SCOPED_TRACE(failing);
        ScriptedMediaDevice fresh;
        std::int32_t result = 0;
        std::int16_t repeat = 0;
        MciCommandLayer layer(fresh, result);
        CdPlayback playback(fresh, layer, result, repeat);
        // The mode has to be "stopped", or the play command that the last round makes throw would
        // never be sent.
        fresh.answer("status cdaudio mode", {0, "stopped"});
        fresh.throwOn(failing);
        // The exception must not leave the step; its only trace is the cleared playing flag.
        EXPECT_NO_THROW(playback.CdStatusStep());
        EXPECT_FALSE(playback.playing());
    }
}

TEST_F(CdPlaybackTest, AnErrorWordInASuccessfulReplyCountsAsFailure) {
    disc("1", 10, "stopped");
    // The result code is 0, but "terror" contains "error": the reply text is searched as well, and
    // a match inside a longer word is enough.
    device.answer("status cdaudio number of tracks", {0, "terror"});
    step();
    EXPECT_FALSE(cd.playing());
}

TEST_F(CdPlaybackTest, EachStepSetsThePlayingFlagAfresh) {
    bgmRepeat = 3;
    // "x" is no number, which ends polling when a repeat track is set. The good step after it
    // shows that the cleared flag does not stick.
    disc("x", 10, "playing");
    step();
    EXPECT_FALSE(cd.playing());
    disc("3", 10, "playing");
    step();
    EXPECT_TRUE(cd.playing());
}

TEST_F(CdPlaybackTest, TheRepeatSettingIsReadAtEveryStep) {
    disc("3", 10, "playing");
    bgmRepeat = 3;
    EXPECT_EQ(step(), kThreeQueries);
    bgmRepeat = 5;
    // Track 3 still plays, but it is no longer the track to repeat, so the very next step jumps to
    // track 5.
    EXPECT_EQ(step(), queriesThen({"status cdaudio position track 5", "play cdaudio from 5:00:00:00"}));
}

}  // namespace
}  // namespace halvora::music
