/*
 * Lets a Windows program running under Wine start shell scripts and learn their outcome. Paths are
 * translated with Wine's own export, the script runs on without being waited for, and since no
 * exit status is read, files carry the result back. shellOutput() joins the parts: it writes a
 * script, starts it, waits for the output file and reads it.
 */
#include "unix_side.h"

#include <windows.h>

#include <atomic>
#include <fstream>
#include <iterator>
#include <stdexcept>
#include <thread>
#include <vector>

namespace halvora::test {

std::string unixPathOf(const std::filesystem::path& windowsPath) {
    // Wine: kernel32 exports its path mapping; the result is allocated on the process heap.
    using ToUnix = char*(__cdecl*)(const wchar_t*);
    static const auto toUnix = reinterpret_cast<ToUnix>(
        reinterpret_cast<void*>(GetProcAddress(GetModuleHandleW(L"kernel32.dll"), "wine_get_unix_file_name")));
    if (!toUnix) throw std::runtime_error("not running under Wine: no wine_get_unix_file_name");
    char* unixPath = toUnix(std::filesystem::absolute(windowsPath).c_str());
    if (!unixPath) throw std::runtime_error("no Unix path for " + windowsPath.string());
    std::string result(unixPath);
    HeapFree(GetProcessHeap(), 0, unixPath);
    return result;
}

std::string shellQuoted(const std::string& text) {
    std::string quoted = "'";
    for (char c : text) {
        if (c == '\'') {
            // Closes the quotes, adds an escaped quote and opens them again: it's becomes
            // 'it'\''s'.
            quoted += "'\\''";
        } else {
            quoted += c;
        }
    }
    return quoted + "'";
}

void startShellScript(const std::filesystem::path& script) {
    std::string line = "/bin/sh " + unixPathOf(script);
    std::vector<char> buffer(line.begin(), line.end());
    // CreateProcessA takes a non-const command line, so it gets a writable, terminated copy.
    buffer.push_back('\0');
    STARTUPINFOA startup{};
    startup.cb = sizeof(startup);
    PROCESS_INFORMATION info{};
    if (!CreateProcessA("Z:\\bin\\sh", buffer.data(), nullptr, nullptr, FALSE, 0, nullptr, nullptr, &startup, &info)) {
        throw std::runtime_error("cannot start /bin/sh: error " + std::to_string(GetLastError()));
    }
    if (info.hThread) CloseHandle(info.hThread);
    if (info.hProcess) CloseHandle(info.hProcess);
}

bool waitForFile(const std::filesystem::path& file, std::chrono::milliseconds timeout) {
    const auto deadline = std::chrono::steady_clock::now() + timeout;
    std::error_code error;
    // Looked for before the deadline is checked, so a zero timeout still tests once; an error from
    // exists() counts as not there yet.
    while (!std::filesystem::exists(file, error)) {
        if (std::chrono::steady_clock::now() >= deadline) return false;
        std::this_thread::sleep_for(10ms);
    }
    return true;
}

std::string shellOutput(const std::filesystem::path& folder, const std::string& command,
                        std::chrono::milliseconds timeout) {
    // Each call in this process gets its own names, so waitForFile() does not mistake the output
    // of an earlier call for this one's.
    static std::atomic<int> serial{0};
    const std::string name = "shell-" + std::to_string(++serial);
    const auto script = folder / (name + ".sh");
    const auto output = folder / (name + ".out");
    {
        std::ofstream out(script, std::ios::binary);
        const std::string unixOutput = unixPathOf(folder) + "/" + name;
        // The parentheses put the whole command under one redirection. The rename within the
        // folder makes the .out name appear only when the text is complete, and it runs even if
        // the command failed.
        out << "(" << command << ") > " << shellQuoted(unixOutput + ".tmp") << " 2>&1\n"
            << "mv " << shellQuoted(unixOutput + ".tmp") << " " << shellQuoted(unixOutput + ".out") << "\n";
    }
    startShellScript(script);
    if (!waitForFile(output, timeout)) throw std::runtime_error("shell command timed out: " + command);
    std::ifstream in(output, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

}  // namespace halvora::test
