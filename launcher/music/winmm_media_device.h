#pragma once
#include "music/media_device.h"

namespace halvora::music {

// The media calls of the Windows multimedia library (winmm).
class WinmmMediaDevice final : public MediaDevice {
public:
    std::int32_t sendString(const char* command, char* reply, std::uint32_t replySize) override;
    bool errorString(std::int32_t code, char* buffer, std::uint32_t size) override;
    std::int32_t playSound(const char* name, std::uint32_t flags) override;
    std::uint32_t waveOutDeviceCount() override;
};

}  // namespace halvora::music
