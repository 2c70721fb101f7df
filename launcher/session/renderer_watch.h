#pragma once
// When the renderer watch ends the session. The renderer's window may appear well after the
// first 50 ms tick (a slow machine, Wine), so until it has been seen once the watch waits for
// it while the started process still runs, up to kRendererReadinessLimitMs. From the moment it
// has been seen, the first tick without it ends the session.
#include <cstdint>

namespace halvora::session {

inline constexpr std::uint64_t kRendererReadinessLimitMs = 10000;

class RendererWatch {
public:
    void RendererStarted(bool started, std::uint64_t nowMs);
    // One watch tick; true when the session is over.
    bool SessionOver(bool windowFound, bool processRunning, std::uint64_t nowMs);
    bool WindowSeen() const { return windowSeen_; }

private:
    bool started_ = false;
    bool windowSeen_ = false;
    std::uint64_t startedAtMs_ = 0;
};

}  // namespace halvora::session
