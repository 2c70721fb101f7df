/*
 * Starts a program with posix_spawnp, its input taken from /dev/null and its two output streams
 * sent to temporary files, then waits for it, signals it and cleans up after it. Waiting goes
 * through reap, which collects the exit status and stores it, and a stored status answers later
 * waits. Output is read back from the files by path, so it must be fetched before the object goes,
 * since the destructor removes them.
 */
#include "child_process.h"

#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <spawn.h>
#include <sys/resource.h>
#include <sys/syscall.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <sstream>

extern char** environ;

namespace halvora::test {
namespace {

// mkstemp creates the file and writes its choice over the six X's in the string itself, so
// children running side by side get separate files.
std::filesystem::path captureFile(const char* kind) {
    std::string name = (std::filesystem::temp_directory_path() / ("halvora-" + std::string(kind) + "-XXXXXX")).string();
    const int fd = mkstemp(name.data());
    if (fd >= 0) {
        close(fd);
    }
    return name;
}

std::string contents(const std::filesystem::path& path) {
    std::ifstream file(path, std::ios::binary);
    std::ostringstream text;
    text << file.rdbuf();
    return text.str();
}

// The pointers lead into the strings' own buffers, so the strings must stay alive and unchanged
// while the result is in use. The closing null marks the end of the list for posix_spawnp.
std::vector<char*> pointers(std::vector<std::string>& strings) {
    std::vector<char*> result;
    for (std::string& s : strings) {
        result.push_back(s.data());
    }
    result.push_back(nullptr);
    return result;
}

// glibc 2.36 declares pidfd_open without C linkage for C++, so the system call is made directly.
int openProcessFd(pid_t pid) { return static_cast<int>(syscall(SYS_pidfd_open, pid, 0)); }

}  // namespace

// With A=0, B=2 and C=3 inherited, the changes A=1 and B= give C=3, A=1: inherited entries named
// in a change are skipped, then the new values are appended.
std::vector<std::string> environmentWith(const std::vector<std::string>& changes) {
    std::vector<std::string> environment;
    const auto nameOf = [](const std::string& entry) { return entry.substr(0, entry.find('=')); };
    for (char** entry = environ; *entry != nullptr; ++entry) {
        const std::string existing = *entry;
        bool changed = false;
        for (const std::string& change : changes) {
            changed = changed || nameOf(change) == nameOf(existing);
        }
        if (!changed) {
            environment.push_back(existing);
        }
    }
    for (const std::string& change : changes) {
        if (change.back() != '=') {
            environment.push_back(change);
        }
    }
    return environment;
}

std::unique_ptr<ChildProcess> ChildProcess::start(const std::vector<std::string>& argv,
                                                  const std::vector<std::string>& environment, std::string& error) {
    std::filesystem::path output = captureFile("stdout");
    std::filesystem::path errors = captureFile("stderr");
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, 0, "/dev/null", O_RDONLY, 0);
    posix_spawn_file_actions_addopen(&actions, 1, output.c_str(), O_WRONLY | O_TRUNC, 0);
    posix_spawn_file_actions_addopen(&actions, 2, errors.c_str(), O_WRONLY | O_TRUNC, 0);
    std::vector<std::string> args = argv;
    std::vector<std::string> env = environment;
    pid_t pid = 0;
    // The error number is the return value, not errno.
    const int failure =
        posix_spawnp(&pid, args[0].c_str(), &actions, nullptr, pointers(args).data(), pointers(env).data());
    posix_spawn_file_actions_destroy(&actions);
    if (failure != 0) {
        error = "cannot start " + args[0] + ": " + std::strerror(failure);
        std::filesystem::remove(output);
        std::filesystem::remove(errors);
        return nullptr;
    }
    // The child has not been waited for yet, so its pid still names it here even if it has already
    // ended.
    return std::unique_ptr<ChildProcess>(
        new ChildProcess(pid, openProcessFd(pid), std::move(output), std::move(errors)));
}

ChildProcess::~ChildProcess() {
    if (running()) {
        kill(pid_, SIGKILL);
        // Collects the killed child, which would otherwise stay a zombie.
        waitForExit(std::chrono::milliseconds{5000});
    }
    if (pidFd_ >= 0) {
        close(pidFd_);
    }
    std::error_code ignored;
    std::filesystem::remove(output_, ignored);
    std::filesystem::remove(errors_, ignored);
}

bool ChildProcess::reap() {
    int status = 0;
    rusage usage{};
    if (wait4(pid_, &status, WNOHANG, &usage) != pid_) {
        return false;
    }
    // A child killed by SIGKILL, signal 9, gives 137.
    status_ = WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
    peakResidentKilobytes_ = usage.ru_maxrss;
    return true;
}

std::optional<int> ChildProcess::waitForExit(std::chrono::milliseconds timeout) {
    // The stored status comes first because the kernel hands it out once; wait4 would fail for a
    // child already reaped.
    if (status_ || reap()) {
        return status_;
    }
    if (pidFd_ < 0) {
        waitUntil([this] { return reap(); }, timeout);
        return status_;
    }
    // The descriptor turns readable when the process ends.
    const auto end = std::chrono::steady_clock::now() + timeout;
    for (;;) {
        const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(end - std::chrono::steady_clock::now());
        pollfd ended{pidFd_, POLLIN, 0};
        // The time left is worked out anew after each interrupted poll, so signals do not stretch
        // the timeout. It is held at 0 or more because poll takes a negative timeout as waiting
        // without end.
        const int ready = poll(&ended, 1, static_cast<int>(std::max<std::chrono::milliseconds::rep>(left.count(), 0)));
        if (ready > 0) {
            reap();
            return status_;
        }
        if (ready == 0 || errno != EINTR) {
            return std::nullopt;
        }
    }
}

void ChildProcess::signal(int number) const { kill(pid_, number); }

std::string ChildProcess::standardOutput() const { return contents(output_); }
std::string ChildProcess::standardError() const { return contents(errors_); }

// A failed start and a timeout both give none. On a timeout the program is killed as the process
// object goes out of scope.
std::optional<int> runToEnd(const std::vector<std::string>& argv, const std::vector<std::string>& environment,
                            std::chrono::milliseconds timeout) {
    std::string error;
    const auto process = ChildProcess::start(argv, environment, error);
    return process ? process->waitForExit(timeout) : std::nullopt;
}

}  // namespace halvora::test
