#pragma once
// The media calls the music module makes, behind one interface: the real one is the Windows
// multimedia library, tests use a scripted fake.
#include <cstdint>

namespace halvora::music {

// Sound-player flags, with the platform's values.
inline constexpr std::uint32_t kSoundAsync = 0x0001;
inline constexpr std::uint32_t kSoundNoDefault = 0x0002;
inline constexpr std::uint32_t kSoundLoop = 0x0008;
inline constexpr std::uint32_t kSoundFileName = 0x00020000;

class MediaDevice {
public:
    virtual ~MediaDevice() = default;

    // One media-control command text; the reply goes into `reply` (at most `replySize` bytes,
    // NUL included). No reply: a null buffer and the size 0. Never names a completion window.
    // Returns 0 or the platform's error code.
    virtual std::int32_t sendString(const char* command, char* reply, std::uint32_t replySize) = 0;
    // The platform's text for an error code; false when it has none.
    virtual bool errorString(std::int32_t code, char* buffer, std::uint32_t size) = 0;
    // The sound player with no module handle; a null name stops what it plays. Non-zero on success.
    virtual std::int32_t playSound(const char* name, std::uint32_t flags) = 0;
    virtual std::uint32_t waveOutDeviceCount() = 0;
};

}  // namespace halvora::music
