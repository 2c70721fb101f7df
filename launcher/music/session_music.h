#pragma once
// The music operations a saver session drives. The session host calls them from its load
// handler, its timers and its query-unload handler; the music module implements them over the
// media control interface, and host tests substitute a recording double.
#include <memory>
#include <string>

namespace halvora::music {

class SessionMusic {
public:
    virtual ~SessionMusic() = default;

    // Music CD: open the device; playback starts at the first status step.
    virtual void OpenCd() = 0;
    // Starts and repeats CD playback; updates CdPlaying().
    virtual void CdStatusStep() = 0;
    // True (the CD device answers) or false (it did not answer at the last step).
    virtual bool CdPlaying() const = 0;
    virtual void StopCd() = 0;

    // Sound file: a WAV loops by itself; an MP3 is restarted by Mp3RepeatCheck once a second.
    virtual void PlayWav(const std::string& file) = 0;
    virtual void StopWav() = 0;
    virtual void StartMp3(const std::string& file) = 0;
    virtual void Mp3RepeatCheck() = 0;
    virtual void StopMp3() = 0;
};

// The one place where the session host gets its music: the music module over the Windows
// multimedia library (session_music_winmm.cpp).
std::unique_ptr<SessionMusic> makeSessionMusic();

}  // namespace halvora::music
