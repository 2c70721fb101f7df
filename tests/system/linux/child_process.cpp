#include "child_process.h"

#include <fcntl.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <sstream>

extern char** environ;

namespace halvora::test {
namespace {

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

std::vector<char*> pointers(std::vector<std::string>& strings) {
    std::vector<char*> result;
    for (std::string& s : strings) {
        result.push_back(s.data());
    }
    result.push_back(nullptr);
    return result;
}

}  // namespace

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
    const int failure =
        posix_spawnp(&pid, args[0].c_str(), &actions, nullptr, pointers(args).data(), pointers(env).data());
    posix_spawn_file_actions_destroy(&actions);
    if (failure != 0) {
        error = "cannot start " + args[0] + ": " + std::strerror(failure);
        std::filesystem::remove(output);
        std::filesystem::remove(errors);
        return nullptr;
    }
    return std::unique_ptr<ChildProcess>(new ChildProcess(pid, std::move(output), std::move(errors)));
}

ChildProcess::~ChildProcess() {
    if (running()) {
        kill(pid_, SIGKILL);
        waitForExit(std::chrono::milliseconds{5000});
    }
    std::error_code ignored;
    std::filesystem::remove(output_, ignored);
    std::filesystem::remove(errors_, ignored);
}

std::optional<int> ChildProcess::waitForExit(std::chrono::milliseconds timeout) {
    waitUntil(
        [this] {
            if (status_) {
                return true;
            }
            int status = 0;
            if (waitpid(pid_, &status, WNOHANG) == pid_) {
                status_ = WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
            }
            return status_.has_value();
        },
        timeout);
    return status_;
}

void ChildProcess::signal(int number) const { kill(pid_, number); }

std::string ChildProcess::standardOutput() const { return contents(output_); }
std::string ChildProcess::standardError() const { return contents(errors_); }

std::optional<int> runToEnd(const std::vector<std::string>& argv, const std::vector<std::string>& environment,
                            std::chrono::milliseconds timeout) {
    std::string error;
    const auto process = ChildProcess::start(argv, environment, error);
    return process ? process->waitForExit(timeout) : std::nullopt;
}

}  // namespace halvora::test
