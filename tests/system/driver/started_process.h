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
    // Starts `program` with `commandLine` exactly as its whole command line, unquoted blanks
    // and all, as Windows' logon process starts the selected saver; in `folder` (empty: the
    // program's own folder).
    static Process startWithCommandLine(const std::filesystem::path& program, const std::wstring& commandLine,
                                        const std::filesystem::path& folder = {});
    // Starts a command line whose program is quoted in it (a registry entry's command), the
    // program found there as Windows finds it, in `folder`.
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
    static Process create(const wchar_t* program, std::wstring commandLine, const std::filesystem::path& folder);
    void release();
    PROCESS_INFORMATION info_{};
};

}  // namespace halvora::test
