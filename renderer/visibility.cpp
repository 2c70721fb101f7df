/*
 * Turns session notifications into two independent flags, so that one cannot cancel the other:
 * after a lock, a disconnect and a connect, seen() stays false until the unlock.
 */
#include "visibility.h"

namespace halvora::renderer {

void Visibility::sessionChanged(uint32_t change) {
    switch (change) {
        case session_change::kLock:
            locked_ = true;
            break;
        case session_change::kUnlock:
            locked_ = false;
            break;
        case session_change::kConsoleDisconnect:
        case session_change::kRemoteDisconnect:
            disconnected_ = true;
            break;
        case session_change::kConsoleConnect:
        case session_change::kRemoteConnect:
            disconnected_ = false;
            break;
        default:
            break;
    }
}

}  // namespace halvora::renderer
