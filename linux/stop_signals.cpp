/*
 * Turns SIGTERM and SIGINT into readable data: install blocks both signals, then opens a
 * descriptor for the same set, and arrived polls it.
 */
#include "stop_signals.h"

#include <sys/signalfd.h>
#include <unistd.h>

#include <cerrno>
#include <csignal>
#include <cstring>

namespace halvora {
namespace {

sigset_t stopSignalSet() {
    sigset_t signals;
    sigemptyset(&signals);
    sigaddset(&signals, SIGTERM);
    sigaddset(&signals, SIGINT);
    return signals;
}

}  // namespace

std::unique_ptr<StopSignals> StopSignals::install(std::string& error) {
    const sigset_t signals = stopSignalSet();
    // Blocking comes first, since an unblocked signal would still take its default action and end
    // the process.
    if (sigprocmask(SIG_BLOCK, &signals, nullptr) != 0) {
        error = std::string("cannot block SIGTERM and SIGINT: ") + std::strerror(errno);
        return nullptr;
    }
    const int fd = signalfd(-1, &signals, SFD_NONBLOCK | SFD_CLOEXEC);
    if (fd < 0) {
        error = std::string("cannot read SIGTERM and SIGINT: ") + std::strerror(errno);
        return nullptr;
    }
    return std::unique_ptr<StopSignals>(new StopSignals(fd));
}

StopSignals::~StopSignals() { close(fd_); }

// Each successful read consumes a pending signal. With none pending, the non-blocking read fails
// at once and the result is false.
bool StopSignals::arrived() const {
    signalfd_siginfo info;
    return read(fd_, &info, sizeof info) == static_cast<ssize_t>(sizeof info);
}

}  // namespace halvora
