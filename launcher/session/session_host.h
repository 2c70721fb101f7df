#pragma once
// The session host Tavrin_S: its load handler starts the renderer and the music, its three
// timers keep the music going and watch the renderer's window, and its query-unload handler
// stops the music, shows the cursor again in an "S" run and ends the launcher. Portable: the
// form (session_form.h) supplies the platform and the timers.
#include <cstdint>
#include <string>

#include "music/music_file_type.h"
#include "music/session_music.h"
#include "runtime/timer_switch.h"
#include "session/renderer_watch.h"

namespace halvora::session {

inline constexpr unsigned kTimer1IntervalMs = 1000;  // MP3 repeat check
inline constexpr unsigned kTimer2IntervalMs = 200;   // CD status step
inline constexpr unsigned kTimer3IntervalMs = 50;    // renderer watch

// How long the end waits for the music to answer its stop. Windows locks a password-protected
// session only once the launcher has ended, so a sound device that went away during the
// session (its command never returns) must not keep the desktop on view.
inline constexpr std::uint32_t kMusicStopLimitMs = 500;

class SessionPlatform {
public:
    virtual ~SessionPlatform() = default;
    virtual std::wstring ProgramFolder() = 0;
    virtual std::wstring ArgumentText() = 0;
    // Runs the file as a program: no arguments, a normal focused window, no wait. True when
    // the process started.
    virtual bool StartRenderer(const std::wstring& path) = 0;
    // A top-level window of any class titled "Tavrin_VC".
    virtual bool RendererWindowExists() = 0;
    // The started renderer's process has not ended yet.
    virtual bool RendererProcessRunning() = 0;
    virtual std::uint64_t NowMs() = 0;
    virtual std::int32_t ShowCursor(bool show) = 0;
    // The first byte of a double-byte character in the system's ANSI code page.
    virtual bool IsLeadByte(unsigned char byte) = 0;
    // Asks the host form to unload, which runs its query-unload handler.
    virtual void UnloadHost() = 0;
    // From now on the launcher ends by itself after `limitMs` at the latest, without waiting
    // for anything still running in it (a music command that never answered): the system closes
    // its devices with the process.
    virtual void EndWithin(std::uint32_t limitMs) = 0;
    // Ends the launcher at once; the real one never returns.
    virtual void EndProgram() = 0;
};

struct SessionTimers {
    runtime::TimerSwitch& timer1;  // MP3 repeat, 1000 ms, off at load
    runtime::TimerSwitch& timer2;  // CD status, 200 ms, off at load
    runtime::TimerSwitch& timer3;  // renderer watch, 50 ms, on at load
};

class SessionHost {
public:
    SessionHost(SessionPlatform& platform, music::SessionMusic& music, SessionTimers timers);

    void Load();
    void Timer3Tick();
    void Timer2Tick();
    void Timer1Tick();
    // Never cancels: it stops the music, shows the cursor again in an "S" run and ends the
    // launcher, within kMusicStopLimitMs whatever the music does.
    void QueryUnload();

    const std::wstring& RendererPath() const { return rendererPath_; }

private:
    SessionPlatform& platform_;
    music::SessionMusic& music_;
    SessionTimers timers_;
    music::MusicFileType fileType() const;
    std::wstring rendererPath_;
    RendererWatch watch_;
};

}  // namespace halvora::session
