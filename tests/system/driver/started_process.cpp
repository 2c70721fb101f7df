/*
 * Starts a program and owns its process and thread handles. The start functions differ in the
 * program name, command line and folder they pass to create, which throws when the process cannot
 * be started. A null hProcess marks an object that owns nothing, as after a move. The destructor
 * and move assignment call kill before release, because kill needs the handle that release closes.
 */
#include "driver/started_process.h"

#include <stdexcept>

namespace halvora::test {
namespace {

std::wstring quoted(const std::wstring& text) { return L"\"" + text + L"\""; }

}  // namespace

Process Process::start(const std::filesystem::path& program, const std::wstring& arguments,
                       const std::filesystem::path& folder) {
    // The quotes keep a path with blanks together as the first argument.
    std::wstring line = quoted(program.wstring());
    if (!arguments.empty()) line += L" " + arguments;
    return create(program.c_str(), line, folder.empty() ? program.parent_path() : folder);
}

Process Process::startWithCommandLine(const std::filesystem::path& program, const std::wstring& commandLine,
                                      const std::filesystem::path& folder) {
    // Wine: left to find the program in the command line itself, CreateProcess puts quotes
    // around the name it found, which Windows never does; named, the line goes through as is.
    return create(program.c_str(), commandLine, folder.empty() ? program.parent_path() : folder);
}

Process Process::startCommandLine(const std::wstring& commandLine, const std::filesystem::path& folder) {
    return create(nullptr, commandLine, folder);
}

// Takes the command line by value because CreateProcessW may write into the buffer it is given.
Process Process::create(const wchar_t* program, std::wstring commandLine, const std::filesystem::path& folder) {
    STARTUPINFOW startup{};
    startup.cb = sizeof(startup);
    Process process;
    if (!CreateProcessW(program, commandLine.data(), nullptr, nullptr, FALSE, 0, nullptr, folder.c_str(), &startup,
                        &process.info_)) {
        throw std::runtime_error("CreateProcess failed with error " + std::to_string(GetLastError()));
    }
    return process;
}

// The source is cleared so that its destructor neither kills the process nor closes the handles a
// second time.
Process::Process(Process&& other) noexcept : info_(other.info_) { other.info_ = {}; }

Process& Process::operator=(Process&& other) noexcept {
    // Without this test, assigning an object to itself would kill its own process.
    if (this != &other) {
        kill();
        release();
        info_ = other.info_;
        other.info_ = {};
    }
    return *this;
}

Process::~Process() {
    kill();
    release();
}

// A process handle is signalled once the process has ended, so a wait of zero that times out means
// it still runs.
bool Process::running() const { return info_.hProcess && WaitForSingleObject(info_.hProcess, 0) == WAIT_TIMEOUT; }

std::optional<DWORD> Process::waitForExit(std::chrono::milliseconds timeout) const {
    if (!info_.hProcess) return std::nullopt;
    if (WaitForSingleObject(info_.hProcess, static_cast<DWORD>(timeout.count())) != WAIT_OBJECT_0) {
        return std::nullopt;
    }
    DWORD code = 0;
    GetExitCodeProcess(info_.hProcess, &code);
    return code;
}

bool Process::waitForIdle(std::chrono::milliseconds timeout) const {
    // Only a result of 0 means idle; a timeout or a failed wait gives false.
    return info_.hProcess && WaitForInputIdle(info_.hProcess, static_cast<DWORD>(timeout.count())) == 0;
}

void Process::kill() {
    if (running()) {
        TerminateProcess(info_.hProcess, 9);
        // Termination is not complete when the call returns, so this waits up to 5 seconds for it.
        // waitForExit afterwards reports the exit code 9 set above.
        WaitForSingleObject(info_.hProcess, 5000);
    }
}

void Process::release() {
    if (info_.hThread) CloseHandle(info_.hThread);
    if (info_.hProcess) CloseHandle(info_.hProcess);
    // Cleared so that a further release or kill finds nothing to act on.
    info_ = {};
}

}  // namespace halvora::test
