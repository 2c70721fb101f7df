/*
 * Reads Linux's /proc afresh on each call: one function finds pids by the program they run, the
 * other looks up a variable in one pid's environment block.
 */
#include "running_processes.h"

#include <fstream>
#include <iterator>

namespace halvora::test {

namespace fs = std::filesystem;

std::vector<pid_t> processesOf(const fs::path& path) {
    std::vector<pid_t> found;
    std::error_code error;
    for (const auto& entry : fs::directory_iterator("/proc", error)) {
        const std::string name = entry.path().filename().string();
        // Other entries, such as "self", are no pids, and std::stoi would throw on them.
        if (name.find_first_not_of("0123456789") != std::string::npos) {
            continue;
        }
        // A process that has ended or belongs to another user gives an error and an empty path,
        // not an exception. The match is exact, so `path` must be absolute and free of symlinks.
        std::error_code unreadable;
        if (fs::read_symlink(entry.path() / "exe", unreadable) == path) {
            found.push_back(std::stoi(name));
        }
    }
    return found;
}

std::optional<std::string> environmentOf(pid_t process, const std::string& name) {
    std::ifstream in("/proc/" + std::to_string(process) + "/environ", std::ios::binary);
    const std::string environment((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    const std::string prefix = name + "=";
    for (std::size_t start = 0; start < environment.size();) {
        // Entries end with a NUL. In "A=1\0BC=2\0", BC is found at start 4 with end 8, leaving one
        // character, "2".
        const std::size_t end = std::min(environment.size(), environment.find('\0', start));
        if (environment.compare(start, prefix.size(), prefix) == 0) {
            return environment.substr(start + prefix.size(), end - start - prefix.size());
        }
        start = end + 1;
    }
    return std::nullopt;
}

}  // namespace halvora::test
