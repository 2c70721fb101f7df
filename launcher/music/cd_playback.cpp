/*
 * Keeps a music CD playing by polling: OpenCd comes first, then repeated calls of CdStatusStep,
 * then StopCd. A step asks for the track, the track count and the mode, and sends a play command
 * only when the disc has stopped or has left the track to repeat.
 */
#include "music/cd_playback.h"

#include <optional>
#include <string>

#include "runtime/number_text.h"

namespace halvora::music {
namespace {

// MciQuery's failure text is "Error:" and the code.
bool reportsError(const std::string& reply) { return runtime::UpperCaseAscii(reply).find("ERR") != std::string::npos; }

}  // namespace

void CdPlayback::sendWithoutReply(const char* command) { lastApiResult_ = device_.sendString(command, nullptr, 0); }

void CdPlayback::OpenCd() {
    sendWithoutReply("open cdaudio");
    // Positions in tmsf name the track, so a track's position reply can go straight back into a
    // play command.
    sendWithoutReply("set cdaudio time format tmsf");
}

void CdPlayback::StopCd() {
    sendWithoutReply("stop cdaudio");
    sendWithoutReply("close cdaudio");
}

void CdPlayback::CdStatusStep() {
    try {
        runStatusStep();
    } catch (...) {
        CdPlaying = false;
    }
}

bool CdPlayback::deviceStandsStopped() {
    // One character less than the buffer is offered, so the cleared last one stays NUL.
    lastApiResult_ = device_.sendString("status cdaudio mode", clearedForReply(CdModeBuffer), sizeOf(CdModeBuffer) - 1);
    return beginsWith(CdModeBuffer, "stopped");
}

void CdPlayback::runStatusStep() {
    CdPlaying = true;
    const std::string currentTrack = mci_.MciQuery("status cdaudio current track");
    if (reportsError(currentTrack)) {
        CdPlaying = false;
        return;
    }
    if (reportsError(mci_.MciQuery("status cdaudio number of tracks"))) {
        CdPlaying = false;
        return;
    }
    const bool stopped = deviceStandsStopped();
    const std::int16_t repeat = bgmRepeat_;
    if (repeat == 0) {
        if (stopped) mci_.MciPlay("cdaudio", "", "");
        return;
    }
    const std::optional<double> track = runtime::ParseNumber(currentTrack);
    if (!track) {
        // A track reply that is no number ends the step as a run-time error would.
        CdPlaying = false;
        return;
    }
    // With repeat 3, a current track of 4 or a stopped disc sends playback to the start of track
    // 3. No end is given, so running past the track is noticed only at a later step.
    if (*track != static_cast<double>(repeat) || stopped) {
        const std::string trackStart = mci_.MciQuery("status cdaudio position track " + std::to_string(repeat));
        mci_.MciPlay("cdaudio", trackStart, "");
    }
}

}  // namespace halvora::music
