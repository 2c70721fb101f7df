/*
 * Decides at each tick whether the session is over, counting the waiting limit from the time given
 * to RendererStarted.
 */
#include "session/renderer_watch.h"

namespace halvora::session {

void RendererWatch::RendererStarted(bool started, std::uint64_t nowMs) {
    started_ = started;
    startedAtMs_ = nowMs;
}

bool RendererWatch::SessionOver(bool windowFound, bool processRunning, std::uint64_t nowMs) {
    if (windowFound) {
        windowSeen_ = true;
        return false;
    }
    if (windowSeen_ || !started_ || !processRunning) return true;
    // Started at 5000, waiting ends at 15000.
    return nowMs - startedAtMs_ >= kRendererReadinessLimitMs;
}

}  // namespace halvora::session
