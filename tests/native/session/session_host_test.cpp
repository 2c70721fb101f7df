/*
 * Runs the real startup and session host against a platform that writes down what it is asked to
 * do, so that the tests can compare whole sequences of calls. Time and events are driven by hand:
 * a test sets the clock and the state of the renderer's window or process, then calls a timer's
 * tick itself. The music settings are globals read while the host loads, so they have to be set
 * before the session starts. From then on the watch tick, Timer3Tick, decides whether the session
 * goes on or ends.
 */
#include "session/session_host.h"

#include <gtest/gtest.h>

#include <algorithm>

#include "settings/settings.h"
#include "startup/startup.h"
#include "support/fresh_globals.h"
#include "support/recording_platform.h"

namespace halvora::session {
namespace {

using test::Calls;
using test::RecordingPlatform;

class SessionHostTest : public test::WithFreshGlobals {
protected:
    // Runs startup with the platform's arguments, which loads the host.
    static void StartSession(RecordingPlatform& platform) {
        platform.RunMainHere();
        // ASSERT_NE returns from the function it stands in, which is why this helper returns void.
        ASSERT_NE(platform.host, nullptr);
    }
    // A session with that music, and the record cleared after its load, so that a test sees
    // the running host only.
    static void StartSessionWithMusic(RecordingPlatform& platform, std::int16_t kind, const char* file = "") {
        settings::BgmKind = kind;
        settings::BgmFile = file;
        StartSession(platform);
        platform.calls.clear();
    }
    // The calls after the first occurrence of the marker. A missing marker gives an empty list,
    // which cannot pass for any of the load lists below, since they all begin with StartRenderer.
    static Calls After(const Calls& calls, const std::string& marker) {
        const auto found = std::find(calls.begin(), calls.end(), marker);
        return found == calls.end() ? Calls{} : Calls(found + 1, calls.end());
    }
    // The renderer's window appears, then goes; returns the calls from the tick that saw it gone.
    static Calls EndByRendererExit(RecordingPlatform& platform) {
        // This tick lets the host see the window. Had it not, the missing window at the next tick
        // would count as one still to come, and the session would go on waiting.
        platform.host->Timer3Tick();
        platform.rendererWindow = false;
        const std::size_t before = platform.calls.size();
        platform.host->Timer3Tick();
        return Calls(platform.calls.begin() + static_cast<std::ptrdiff_t>(before), platform.calls.end());
    }
};

TEST_F(SessionHostTest, LoadStartsTheRendererFirstThenTheMusicOfTheKind) {
    const struct {
        std::int16_t kind;
        const char* file;
        Calls load;
    } cases[] = {
        {0, "", {"StartRenderer C:\\Saver\\Halvora.dll"}},
        {1, "", {"StartRenderer C:\\Saver\\Halvora.dll", "OpenCd", "Timer2 on"}},
        {2, "C:\\m\\a.wav", {"StartRenderer C:\\Saver\\Halvora.dll", "PlayWav C:\\m\\a.wav"}},
        {2, "C:\\m\\a.WAV", {"StartRenderer C:\\Saver\\Halvora.dll", "PlayWav C:\\m\\a.WAV"}},
        {2, "C:\\m\\a.Wav", {"StartRenderer C:\\Saver\\Halvora.dll", "PlayWav C:\\m\\a.Wav"}},
        {2, "C:\\m\\a.mp3", {"StartRenderer C:\\Saver\\Halvora.dll", "StartMp3 C:\\m\\a.mp3", "Timer1 on"}},
        {2, "C:\\m\\a.mP3", {"StartRenderer C:\\Saver\\Halvora.dll", "StartMp3 C:\\m\\a.mP3", "Timer1 on"}},
        {2, "C:\\m\\a.mid", {"StartRenderer C:\\Saver\\Halvora.dll"}},
        {2, "C:\\m\\a.wave", {"StartRenderer C:\\Saver\\Halvora.dll"}},
        {7, "C:\\m\\a.mp3", {"StartRenderer C:\\Saver\\Halvora.dll"}},
        {-1, "", {"StartRenderer C:\\Saver\\Halvora.dll"}},
    };
    for (const auto& c : cases) {
        // The fixture's fresh globals serve a whole test, so each case in the loop needs its own
        // reset. It comes before the settings, which it would otherwise wipe out.
        test::ResetLauncherGlobals();
        settings::BgmKind = c.kind;
        settings::BgmFile = c.file;
        RecordingPlatform platform(L"/s");
        StartSession(platform);
        // Cutting at LoadSessionHost drops what startup did earlier, such as hiding the cursor in
        // an /s run.
        EXPECT_EQ(After(platform.calls, "LoadSessionHost"), c.load) << c.kind << ' ' << c.file;
        EXPECT_EQ(platform.host->RendererPath(), L"C:\\Saver\\Halvora.dll");
        // Checked on the timer itself, because the expected lists hold no call for switching it
        // on.
        EXPECT_TRUE(platform.timer3.Enabled());
    }
}

TEST_F(SessionHostTest, TheSessionGoesOnWhileTheRendererWindowExists) {
    RecordingPlatform platform(L"/s");
    StartSessionWithMusic(platform, 2, "C:\\m\\a.mp3");
    for (int tick = 0; tick < 100; ++tick) {
        platform.nowMs += 50;
        platform.host->Timer3Tick();
        if (tick % 20 == 0) platform.host->Timer1Tick();
    }
    EXPECT_FALSE(platform.ended);
    // Of the ticks 0 to 99, those at 0, 20, 40, 60 and 80 also tick Timer1, which makes five
    // checks. The hundred watch ticks add nothing to the record while the window exists.
    EXPECT_EQ(platform.calls, Calls(5, "Mp3RepeatCheck"));
    EXPECT_TRUE(platform.timer1.Enabled());
}

TEST_F(SessionHostTest, TheRendererClosingEndsTheSessionAtTheNextWatchTick) {
    // The steps common to all endings keep their order, and the music adds its own between the
    // deadline and the cursor. Just the music that was started is stopped, so the .mid case has no
    // stop call, and the cursor is shown again only where the arguments had it hidden.
    const struct {
        std::int16_t kind;
        const char* file;
        const wchar_t* arguments;
        Calls ending;
    } cases[] = {
        {0, "", L"/s", {"Timer3 off", "UnloadHost", "EndWithin 500", "ShowCursor(TRUE)", "EndProgram"}},
        {0, "", L"", {"Timer3 off", "UnloadHost", "EndWithin 500", "EndProgram"}},
        {1, "", L"/s", {"Timer3 off", "UnloadHost", "EndWithin 500", "Timer2 off", "StopCd", "ShowCursor(TRUE)", "EndProgram"}},
        {2, "C:\\m\\a.wav", L"-s", {"Timer3 off", "UnloadHost", "EndWithin 500", "StopWav", "ShowCursor(TRUE)", "EndProgram"}},
        {2, "C:\\m\\a.mp3", L"", {"Timer3 off", "UnloadHost", "EndWithin 500", "StopMp3", "EndProgram"}},
        {2, "C:\\m\\a.mid", L"/S", {"Timer3 off", "UnloadHost", "EndWithin 500", "ShowCursor(TRUE)", "EndProgram"}},
    };
    for (const auto& c : cases) {
        test::ResetLauncherGlobals();
        settings::BgmKind = c.kind;
        settings::BgmFile = c.file;
        RecordingPlatform platform(c.arguments);
        StartSession(platform);
        EXPECT_EQ(EndByRendererExit(platform), c.ending) << c.kind << ' ' << c.file;
        EXPECT_TRUE(platform.ended);
    }
}

TEST_F(SessionHostTest, ACdThatDoesNotAnswerStopsItsTimerAndGetsNoCommandAtTheEnd) {
    RecordingPlatform platform(L"/s");
    StartSessionWithMusic(platform, 1);
    // Set after the load, so the CD was opened normally and falls silent later.
    platform.music.cdAnswers = false;
    platform.host->Timer2Tick();
    EXPECT_EQ(platform.calls, (Calls{"CdStatusStep", "Timer2 off"}));
    // Compared with the ending of an answering CD, Timer2 off and StopCd are missing: the host
    // remembers the failure and leaves the device alone.
    EXPECT_EQ(EndByRendererExit(platform), (Calls{"Timer3 off", "UnloadHost", "EndWithin 500", "ShowCursor(TRUE)", "EndProgram"}));
}

TEST_F(SessionHostTest, ACdThatAnswersKeepsItsTimerTicking) {
    RecordingPlatform platform(L"/s");
    StartSessionWithMusic(platform, 1);
    platform.host->Timer2Tick();
    platform.host->Timer2Tick();
    // Timer2 is switched on again after each answered step, so an answer is what keeps the polling
    // alive.
    EXPECT_EQ(platform.calls, (Calls{"CdStatusStep", "Timer2 on", "CdStatusStep", "Timer2 on"}));
    EXPECT_TRUE(platform.timer2.Enabled());
}

TEST_F(SessionHostTest, AnotherCloseRequestEndsTheSessionTheSameWay) {
    RecordingPlatform platform(L"/s");
    StartSessionWithMusic(platform, 2, "C:\\m\\a.mp3");
    // This way in does not pass through the watch tick, so Timer3 off and UnloadHost are not
    // recorded; the rest of the ending is the same.
    platform.host->QueryUnload();
    // The deadline stands before the first command to a device, which might never return.
    EXPECT_EQ(platform.calls, (Calls{"EndWithin 500", "StopMp3", "ShowCursor(TRUE)", "EndProgram"}));
}

TEST_F(SessionHostTest, TheCursorIsHiddenOnceAndShownOnceInAnSRunOnly) {
    const struct {
        const wchar_t* arguments;
        long hides;
        long shows;
    } cases[] = {{L"/s", 1, 1}, {L"/S", 1, 1}, {L"-s", 1, 1}, {L"", 0, 0}};
    for (const auto& c : cases) {
        test::ResetLauncherGlobals();
        RecordingPlatform platform(c.arguments);
        StartSession(platform);
        EndByRendererExit(platform);
        // Captures the platform by reference and counts over the whole run, startup included,
        // because the record is not cleared here.
        const auto count = [&](const char* call) {
            return std::count(platform.calls.begin(), platform.calls.end(), call);
        };
        EXPECT_EQ(count("ShowCursor(FALSE)"), c.hides) << RecordingPlatform::Narrow(c.arguments);
        EXPECT_EQ(count("ShowCursor(TRUE)"), c.shows) << RecordingPlatform::Narrow(c.arguments);
        EXPECT_EQ(startup::SavedCursorCount, 0);
        EXPECT_EQ(platform.calls.back(), "EndProgram");
    }
}

TEST_F(SessionHostTest, ALateRendererWindowStillGetsItsChance) {
    RecordingPlatform platform(L"/s");
    platform.rendererWindow = false;
    StartSession(platform);
    // The clock reaches 40 * 50 = 2000 ms. A window that has not yet appeared is no reason to end
    // while the process runs and the readiness limit has not passed.
    for (int tick = 1; tick <= 40; ++tick) {  // 2 s without a window, the process running
        platform.nowMs = static_cast<std::uint64_t>(tick) * 50;
        platform.host->Timer3Tick();
    }
    EXPECT_FALSE(platform.ended);
    platform.rendererWindow = true;
    platform.host->Timer3Tick();
    // Now that the window has been seen once, a single tick without it is enough to end the
    // session.
    platform.rendererWindow = false;
    platform.host->Timer3Tick();
    EXPECT_TRUE(platform.ended);
}

TEST_F(SessionHostTest, ARendererThatNeverShowsAWindowEndsTheSessionWithinTheLimit) {
    RecordingPlatform platform(L"/s");
    platform.rendererWindow = false;
    StartSession(platform);
    std::uint64_t endedAt = 0;
    // The bound of 400 ticks, 20 s on the test's clock, keeps the loop finite if the host never
    // ends the session.
    for (int tick = 1; tick <= 400 && !platform.ended; ++tick) {
        platform.nowMs = static_cast<std::uint64_t>(tick) * 50;
        platform.host->Timer3Tick();
        if (platform.ended) endedAt = platform.nowMs;
    }
    EXPECT_TRUE(platform.ended);
    // The limit is noticed at a tick, not at the instant it passes, so the end may come up to one
    // timer interval late but not early.
    EXPECT_GE(endedAt, kRendererReadinessLimitMs);
    EXPECT_LE(endedAt, kRendererReadinessLimitMs + kTimer3IntervalMs);
}

TEST_F(SessionHostTest, ARendererThatCannotStartOrEndsAtOnceEndsTheSessionAtTheFirstTick) {
    for (const bool starts : {false, true}) {
        RecordingPlatform platform(L"/s");
        platform.rendererStarts = starts;
        platform.rendererWindow = false;
        // With no process left, no window can follow, so the host does not wait for the readiness
        // limit. The two passes cover a start that fails and a process that is already gone after
        // a start that worked.
        platform.rendererProcess = false;
        StartSession(platform);
        platform.nowMs = 50;
        platform.host->Timer3Tick();
        EXPECT_TRUE(platform.ended) << starts;
        // Even a session that never showed anything has hidden the cursor at startup, so it has to
        // give it back exactly once.
        EXPECT_EQ(std::count(platform.calls.begin(), platform.calls.end(), "ShowCursor(TRUE)"), 1);
    }
}

}  // namespace
}  // namespace halvora::session
