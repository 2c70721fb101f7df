/*
 * Passes each media call straight to the ANSI functions of winmm, converting only argument and
 * result types.
 */
#include "music/winmm_media_device.h"

#include <windows.h>
#include <mmsystem.h>

namespace halvora::music {

// PlaySoundA gets the flags unchanged, so the build stops if one differs from the platform's
// value.
static_assert(kSoundAsync == SND_ASYNC && kSoundNoDefault == SND_NODEFAULT && kSoundLoop == SND_LOOP &&
              kSoundFileName == SND_FILENAME);

std::int32_t WinmmMediaDevice::sendString(const char* command, char* reply, std::uint32_t replySize) {
    return static_cast<std::int32_t>(mciSendStringA(command, reply, replySize, nullptr));
}

bool WinmmMediaDevice::errorString(std::int32_t code, char* buffer, std::uint32_t size) {
    // The cast undoes the one in sendString, so the code reaches the platform unchanged.
    return mciGetErrorStringA(static_cast<MCIERROR>(code), buffer, size) != FALSE;
}

std::int32_t WinmmMediaDevice::playSound(const char* name, std::uint32_t flags) {
    return PlaySoundA(name, nullptr, flags);
}

std::uint32_t WinmmMediaDevice::waveOutDeviceCount() { return waveOutGetNumDevs(); }

}  // namespace halvora::music
