#pragma once

#include <sys/types.h>

#include <chrono>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace halvora::test {

// The environment of this process with some variables set (NAME=VALUE) or, with an empty
// value (NAME=), removed.
std::vector<std::string> environmentWith(const std::vector<std::string>& changes);

// A program started for a test, its standard output and error caught in files. The
// destructor kills it if it still runs, so that no test leaves a process behind. Its end is
// noticed the moment it happens (a process file descriptor), and its peak memory is kept.
class ChildProcess {
public:
    // Null, with the reason, when the program cannot be started.
    static std::unique_ptr<ChildProcess> start(const std::vector<std::string>& argv,
                                               const std::vector<std::string>& environment, std::string& error);
    ~ChildProcess();
    ChildProcess(const ChildProcess&) = delete;
    ChildProcess& operator=(const ChildProcess&) = delete;

    pid_t pid() const { return pid_; }
    // The exit status (or 128 + the signal that killed it) once it has ended within the
    // timeout; none while it runs.
    std::optional<int> waitForExit(std::chrono::milliseconds timeout);
    bool running() { return !waitForExit(std::chrono::milliseconds{0}); }
    void signal(int number) const;
    // The most memory the ended process held resident, in kilobytes (getrusage's ru_maxrss).
    long peakResidentKilobytes() const { return peakResidentKilobytes_; }

    std::string standardOutput() const;
    std::string standardError() const;

private:
    ChildProcess(pid_t pid, int pidFd, std::filesystem::path output, std::filesystem::path errors)
        : pid_(pid), pidFd_(pidFd), output_(std::move(output)), errors_(std::move(errors)) {}
    bool reap();
    pid_t pid_;
    int pidFd_;
    std::optional<int> status_;
    long peakResidentKilobytes_ = 0;
    std::filesystem::path output_;
    std::filesystem::path errors_;
};

// Runs a program to its end (at most the timeout) and gives its exit status, or none.
std::optional<int> runToEnd(const std::vector<std::string>& argv, const std::vector<std::string>& environment,
                            std::chrono::milliseconds timeout);

// Polls the condition every 20 ms until it holds or the timeout is over.
template <class Condition>
bool waitUntil(Condition&& condition, std::chrono::milliseconds timeout);

}  // namespace halvora::test

#include <thread>

namespace halvora::test {

template <class Condition>
bool waitUntil(Condition&& condition, std::chrono::milliseconds timeout) {
    const auto end = std::chrono::steady_clock::now() + timeout;
    for (;;) {
        if (condition()) {
            return true;
        }
        if (std::chrono::steady_clock::now() >= end) {
            return false;
        }
        std::this_thread::sleep_for(std::chrono::milliseconds{20});
    }
}

}  // namespace halvora::test
