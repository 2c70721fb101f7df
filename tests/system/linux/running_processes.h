#pragma once

#include <sys/types.h>

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

namespace halvora::test {

// The processes running the program file `path`.
std::vector<pid_t> processesOf(const std::filesystem::path& path);

// A variable of the environment a process started with, none when it is not set or cannot be read.
std::optional<std::string> environmentOf(pid_t process, const std::string& name);

}  // namespace halvora::test
