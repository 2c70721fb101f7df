#pragma once

#include <cstdint>

// Whether anyone can see the saver: the displays may be switched off by the power plan, and
// the session may be locked or its console taken away. Free of the window system: the
// notifications' values arrive as plain numbers.

namespace halvora::renderer {

// The display state a power-setting notification carries (console display state, session
// display status).
inline constexpr uint32_t kDisplayOff = 0;
inline constexpr uint32_t kDisplayOn = 1;
inline constexpr uint32_t kDisplayDimmed = 2;

// The session changes a session notification names, with the platform's values.
namespace session_change {
inline constexpr uint32_t kConsoleConnect = 1;
inline constexpr uint32_t kConsoleDisconnect = 2;
inline constexpr uint32_t kRemoteConnect = 3;
inline constexpr uint32_t kRemoteDisconnect = 4;
inline constexpr uint32_t kLock = 7;
inline constexpr uint32_t kUnlock = 8;
}  // namespace session_change

class Visibility {
public:
    // The console's displays, and the displays of this session where the system reports them
    // apart: either one switched off hides the saver. A dimmed display is still seen.
    void consoleDisplay(uint32_t state) { consoleDisplayOff_ = state == kDisplayOff; }
    void sessionDisplay(uint32_t state) { sessionDisplayOff_ = state == kDisplayOff; }
    // One session notification; changes that say nothing about being seen are ignored.
    void sessionChanged(uint32_t change);

    bool seen() const { return !consoleDisplayOff_ && !sessionDisplayOff_ && !locked_ && !disconnected_; }

private:
    bool consoleDisplayOff_ = false;
    bool sessionDisplayOff_ = false;
    bool locked_ = false;
    bool disconnected_ = false;
};

}  // namespace halvora::renderer
