/*
 * Runs a session from start to end: Load starts the renderer and then the music that
 * settings::BgmKind selects, and timer3 polls until the watch calls the session over. Unloading
 * the host form leads to QueryUnload, which stops the music and ends the process. Steps run
 * separately, so a failure in one leaves the later ones their turn.
 */
#include "session/session_host.h"

#include "music/music_file_type.h"
#include "runtime/steps.h"
#include "settings/settings.h"
#include "startup/command_line.h"
#include "startup/startup.h"
#include "window_titles.h"

namespace halvora::session {

using runtime::RunStep;
using runtime::RunStepsIgnoringErrors;

SessionHost::SessionHost(SessionPlatform& platform, music::SessionMusic& music, SessionTimers timers)
    : platform_(platform), music_(music), timers_(timers) {}

// Worked out anew from BgmFile at each call, so QueryUnload stops what Load started only while
// that setting stays unchanged.
music::MusicFileType SessionHost::fileType() const {
    return music::MusicFileTypeOf(settings::BgmFile, [this](unsigned char byte) { return platform_.IsLeadByte(byte); });
}

void SessionHost::Load() {
    RunStepsIgnoringErrors([&] { rendererPath_ = platform_.ProgramFolder() + kRendererFileName; },
                           [&] {
                               const bool started = platform_.StartRenderer(rendererPath_);
                               watch_.RendererStarted(started, platform_.NowMs());
                           },
                           [&] {
                               if (settings::BgmKind != 1) return;
                               // The inner RunStep lets timer2 start even when opening throws; the
                               // first tick then switches it off again unless CdPlaying is true.
                               RunStep([&] { music_.OpenCd(); });
                               timers_.timer2.SetEnabled(true);
                           },
                           [&] {
                               if (settings::BgmKind != 2) return;
                               switch (fileType()) {
                                   case music::MusicFileType::Wav:
                                       RunStep([&] { music_.PlayWav(settings::BgmFile); });
                                       break;
                                   case music::MusicFileType::Mp3:
                                       RunStep([&] { music_.StartMp3(settings::BgmFile); });
                                       timers_.timer1.SetEnabled(true);
                                       break;
                                   case music::MusicFileType::Other:
                                       break;
                               }
                           });
}

void SessionHost::Timer3Tick() {
    const bool windowFound = platform_.RendererWindowExists();
    // False here can also mean that the window was found and the process was not asked.
    const bool processRunning = !windowFound && platform_.RendererProcessRunning();
    if (!watch_.SessionOver(windowFound, processRunning, platform_.NowMs())) return;
    // Off before the unload, so that no further tick can ask for a second one.
    timers_.timer3.SetEnabled(false);
    platform_.UnloadHost();
}

void SessionHost::Timer2Tick() {
    RunStep([&] { music_.CdStatusStep(); });
    timers_.timer2.SetEnabled(music_.CdPlaying());
}

void SessionHost::Timer1Tick() {
    RunStep([&] { music_.Mp3RepeatCheck(); });
}

void SessionHost::QueryUnload() {
    // The devices answer only the thread that opened them, so the stop runs here, under a
    // deadline that ends the launcher even if it never returns.
    RunStepsIgnoringErrors(
        [&] { platform_.EndWithin(kMusicStopLimitMs); },
        [&] {
            // An enabled timer2 doubles as the mark that a CD needs stopping.
            if (!timers_.timer2.Enabled()) return;
            timers_.timer2.SetEnabled(false);
            music_.StopCd();
        },
        [&] {
            if (settings::BgmKind != 2) return;
            const music::MusicFileType type = fileType();
            if (type == music::MusicFileType::Wav) music_.StopWav();
            if (type == music::MusicFileType::Mp3) music_.StopMp3();
        },
        [&] {
            // Showing raises the display count by one and the new count is saved: from -1 it
            // becomes 0, and the pointer is visible again.
            if (startup::ModeLetter(platform_.ArgumentText()) == L'S')
                startup::SavedCursorCount = platform_.ShowCursor(true);
        });
    // Outside the steps, so it is reached even when a stop throws.
    platform_.EndProgram();
}

}  // namespace halvora::session
