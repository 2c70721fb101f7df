#pragma once

#include <memory>
#include <string>

namespace halvora {

// SIGTERM (how XScreenSaver stops a hack) and SIGINT as a file descriptor that the frame
// loop waits on beside the X connection, so that either ends the hack at once and
// cleanly. Create it before any thread starts (the OpenGL driver starts some): the
// signals are blocked for the whole process and only ever read from here.
class StopSignals {
public:
    static std::unique_ptr<StopSignals> install(std::string& error);
    ~StopSignals();
    StopSignals(const StopSignals&) = delete;
    StopSignals& operator=(const StopSignals&) = delete;

    int fd() const { return fd_; }
    // Whether a stop signal has arrived; never waits.
    bool arrived() const;

private:
    explicit StopSignals(int fd) : fd_(fd) {}
    int fd_;
};

}  // namespace halvora
