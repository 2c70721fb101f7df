#pragma once
#include <windows.h>

#include <chrono>
#include <filesystem>
#include <optional>
#include <string>

namespace halvora::test {

using namespace std::chrono_literals;

// A program started by a test. It is killed when the object goes, so a failing test
// never leaves it running.
class Process {
public:
    // Starts `program` with the command-line argument text `arguments` (may be empty),
    // shown normally, in `folder` (empty: the program's own folder).
    static Process start(const std::filesystem::path& program, const std::wstring& arguments = L"",
                         const std::filesystem::path& folder = {});
    // Starts a command line exactly as given, the program found the way Windows finds it there
    // (unquoted paths with blanks included), in `folder`.
    static Process startCommandLine(const std::wstring& commandLine, const std::filesystem::path& folder);

    Process(Process&& other) noexcept;
    Process& operator=(Process&& other) noexcept;
    Process(const Process&) = delete;
    Process& operator=(const Process&) = delete;
    ~Process();

    DWORD id() const { return info_.dwProcessId; }
    HANDLE handle() const { return info_.hProcess; }
    bool running() const;
    // The exit code once the process ended within `timeout`; nothing otherwise.
    std::optional<DWORD> waitForExit(std::chrono::milliseconds timeout) const;
    // Waits for the process to sit idle in its message loop (bounded).
    bool waitForIdle(std::chrono::milliseconds timeout) const;
    void kill();

private:
    Process() = default;
    static Process launch(const wchar_t* program, const std::wstring& line, const std::filesystem::path& folder);
    void release();
    PROCESS_INFORMATION info_{};
};

}  // namespace halvora::test
