#include "music/winmm_media_device.h"

#include <windows.h>
#include <mmsystem.h>

#include "system_libraries/system_library.h"

namespace halvora::music {

// PlaySoundA gets the flags unchanged, so the build stops if one differs from the platform's
// value.
static_assert(kSoundAsync == SND_ASYNC && kSoundNoDefault == SND_NODEFAULT && kSoundLoop == SND_LOOP &&
              kSoundFileName == SND_FILENAME);

namespace {

// From the system folder's winmm.dll, looked up once; nullptr when it lacks the function.
template <class Function>
Function* winmmFunction(const char* name) {
    return system_libraries::systemFunction<Function*>(L"winmm.dll", name);
}

}  // namespace

std::int32_t WinmmMediaDevice::sendString(const char* command, char* reply, std::uint32_t replySize) {
    static const auto send = winmmFunction<decltype(mciSendStringA)>("mciSendStringA");
    if (send == nullptr) return MCIERR_CANNOT_LOAD_DRIVER;
    return static_cast<std::int32_t>(send(command, reply, replySize, nullptr));
}

bool WinmmMediaDevice::errorString(std::int32_t code, char* buffer, std::uint32_t size) {
    static const auto describe = winmmFunction<decltype(mciGetErrorStringA)>("mciGetErrorStringA");
    return describe != nullptr && describe(static_cast<MCIERROR>(code), buffer, size) != FALSE;
}

std::int32_t WinmmMediaDevice::playSound(const char* name, std::uint32_t flags) {
    static const auto play = winmmFunction<decltype(PlaySoundA)>("PlaySoundA");
    return play != nullptr ? play(name, nullptr, flags) : FALSE;
}

std::uint32_t WinmmMediaDevice::waveOutDeviceCount() {
    static const auto count = winmmFunction<decltype(waveOutGetNumDevs)>("waveOutGetNumDevs");
    return count != nullptr ? count() : 0;
}

}  // namespace halvora::music
