#pragma once
// The Linux side of the machine, as a test under Wine reaches it: Unix paths of Windows
// files, and shell scripts that run beside the Windows programs.
#include <chrono>
#include <filesystem>
#include <string>

namespace halvora::test {

using namespace std::chrono_literals;

// The Unix path of a Windows file or folder (Wine's own mapping).
std::string unixPathOf(const std::filesystem::path& windowsPath);
// A text in single quotes for the shell.
std::string shellQuoted(const std::string& text);

// Starts /bin/sh on the script file. Wine gives no handle of a Unix process, so a script
// reports back through files it writes.
void startShellScript(const std::filesystem::path& script);

// Waits until the file exists (bounded).
bool waitForFile(const std::filesystem::path& file, std::chrono::milliseconds timeout);

// Runs a one-line shell command and returns what it printed (bounded; throws on time-out).
std::string shellOutput(const std::filesystem::path& folder, const std::string& command,
                        std::chrono::milliseconds timeout = 10s);

}  // namespace halvora::test
