#include "music/sound_file_playback.h"

namespace halvora::music {

void SoundFilePlayback::sendWithoutReply(const char* command) { device_.sendString(command, nullptr, 0); }

void SoundFilePlayback::PlayWav(const std::string& file) {
    if (device_.waveOutDeviceCount() == 0) return;
    // Marked as a file name and without the default sound: a file that cannot be played
    // plays nothing rather than the system's default sound over and over.
    lastApiResult_ = device_.playSound(file.c_str(), kSoundAsync | kSoundLoop | kSoundFileName | kSoundNoDefault);
}

void SoundFilePlayback::StopWav() { lastApiResult_ = device_.playSound(nullptr, 0); }

void SoundFilePlayback::StartMp3(const std::string& file) {
    // A double quote cannot be part of a Windows file name; inside the quoted path it would
    // end the quotes and add words to the command. Such a path names no file.
    if (file.find('"') != std::string::npos) return;
    const std::string open = "open \"" + file + "\" type MPEGVideo Alias MP3Play";
    if (device_.sendString(open.c_str(), nullptr, 0) == 0) sendWithoutReply("play MP3Play");
}

bool SoundFilePlayback::IsMp3Playing() {
    device_.sendString("status MP3Play mode", clearedForReply(Mp3ModeBuffer), sizeOf(Mp3ModeBuffer));
    return beginsWith(Mp3ModeBuffer, "playing");
}

void SoundFilePlayback::Mp3RepeatCheck() {
    if (IsMp3Playing()) return;
    sendWithoutReply("stop MP3Play");
    sendWithoutReply("play MP3Play from 0");
}

void SoundFilePlayback::StopMp3() {
    sendWithoutReply("stop MP3Play");
    sendWithoutReply("close MP3Play");
}

}  // namespace halvora::music
