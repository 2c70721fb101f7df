/*
 * Runs the launcher under Wine through a generated shell script and follows it from outside, by
 * its windows, its process handle and two files the script leaves in the sandbox folder: the media
 * trace and the exit status. Waiting for the renderer before the launcher's exit lets the session
 * hold the process while it lives. The trace readers parse the file anew at each call, so they
 * return what has been written by then.
 */
#include "music_session.h"

#include <fstream>
#include <regex>
#include <sstream>
#include <stdexcept>
#include <thread>

#include "runtime/number_text.h"
#include "unix_side.h"

namespace halvora::test {

void writeMusicSettings(const Sandbox& sandbox, const MusicSettings& settings) {
    using runtime::WriteNumber;
    sandbox.writeFile("Halvora.ini",
                      settingsFile(WriteNumber(settings.kind), WriteNumber(settings.repeat), settings.file));
}

MusicSession MusicSession::start(const Sandbox& sandbox) {
    MusicSession session(sandbox.path());
    const std::string folder = unixPathOf(sandbox.path());
    {
        // The block closes the stream, so the script is complete on disk before it is started.
        // Wine's status goes to a temporary name and is then renamed, so that a wait for
        // launcher.rc does not meet it half written.
        std::ofstream script(sandbox.file("launcher.sh"), std::ios::binary);
        // Wine: the trace channel "mci" logs every command string with its reply buffer, the
        // warnings of "pulse" each underflow of a stream, each line with the tick count. The
        // prefix check keeps a broken environment from making a Wine prefix of its own.
        script << "cd " << shellQuoted(folder) << " || exit 1\n"
               << "[ -n \"$WINEPREFIX\" ] || { echo 97 > launcher.rc; exit 1; }\n"
               << "WINEDEBUG=-all,trace+mci,warn+pulse,+timestamp wine " << shellQuoted(sandbox.file("Halvora.scr").string())
               << " /s 2> media.trace\n"
               << "echo $? > launcher.rc.tmp\n"
               << "mv launcher.rc.tmp launcher.rc\n";
    }
    startShellScript(sandbox.file("launcher.sh"));
    return session;
}

HWND MusicSession::waitForRenderer(std::chrono::milliseconds timeout) {
    const HWND renderer = waitForWindow(nullptr, kRendererWindowTitle, timeout);
    for (DWORD processId : processesInside(folder_)) {
        // The first match is kept, also over later calls. An open handle keeps the exit code
        // readable after the process has ended.
        if (!launcher_ && _wcsicmp(std::filesystem::path(imagePath(processId)).filename().c_str(), L"Halvora.scr") == 0) {
            if (HANDLE process = OpenProcess(SYNCHRONIZE | PROCESS_QUERY_LIMITED_INFORMATION, FALSE, processId))
                launcher_.reset(process, CloseHandle);
        }
    }
    return renderer;
}

void MusicSession::endRenderer() {
    // The key press names no window, so the renderer has to be in front first.
    waitForWindowInFront(nullptr, kRendererWindowTitle, 20s);
    pressKey(VK_SPACE);
}

std::optional<std::uint32_t> MusicSession::waitForLauncherExit(std::chrono::milliseconds timeout) {
    if (exitCode_) return exitCode_;
    if (!waitForFile(folder_ / "launcher.rc", timeout)) return std::nullopt;
    DWORD code = 0;
    // This wait comes on top of `timeout`. Without a handle or an end within 5 s, the script's
    // status serves instead, of which Unix keeps only the low 8 bits.
    if (launcher_ && WaitForSingleObject(launcher_.get(), 5000) == WAIT_OBJECT_0 &&
        GetExitCodeProcess(launcher_.get(), &code)) {
        exitCode_ = code;
    } else {
        std::ifstream in(folder_ / "launcher.rc");
        std::uint32_t status = 0;
        if (in >> status) exitCode_ = status;
    }
    return exitCode_;
}

std::vector<std::string> MusicSession::mediaCommands() const {
    std::ifstream in(folder_ / "media.trace", std::ios::binary);
    // trace:mci:mciSendStringW (L"status MP3Play mode", 000000000034E460, 30, 0000000000000000)
    static const std::regex sent(R"re(trace:mci:mciSendStringW \(L"(.*)", [0-9A-Fa-f]+, (\d+), [0-9A-Fa-f]+\)\s*$)re");
    static const std::regex autoOpen(R"re(^open \S+ wait$)re");
    std::vector<std::string> commands;
    for (std::string line; std::getline(in, line);) {
        std::smatch match;
        if (!std::regex_search(line, match, sent)) continue;
        // Unescaping comes before the comparison and the result, so callers can compare with plain
        // paths: C:\\a.mp3 in the trace becomes C:\a.mp3.
        std::string command = match[1].str();
        // Wine: the trace escapes backslashes and quotes.
        command = std::regex_replace(command, std::regex(R"(\\(.))"), "$1");
        // Wine opens a device that a command names before it is open, with this command of
        // its own.
        if (std::regex_match(command, autoOpen)) continue;
        commands.push_back(command + "|" + match[2].str());
    }
    return commands;
}

std::vector<std::uint64_t> MusicSession::underflowTicks() const {
    std::ifstream in(folder_ / "media.trace", std::ios::binary);
    // 11591.746:01dc:warn:pulse:pulse_underflow_callback 0x7f6b28002a40: Underflow
    static const std::regex underflow(R"re(^(\d+)\.(\d{3}):[0-9a-fA-F]+:warn:pulse:\w+ \S+ Underflow\s*$)re");
    std::vector<std::uint64_t> ticks;
    for (std::string line; std::getline(in, line);) {
        std::smatch match;
        // Seconds and three digits of milliseconds make one count: 11591.746 gives 11591746.
        if (std::regex_match(line, match, underflow))
            ticks.push_back(std::stoull(match[1].str()) * 1000 + std::stoull(match[2].str()));
    }
    return ticks;
}

std::vector<std::string> withoutSizes(const std::vector<std::string>& commands) {
    std::vector<std::string> texts;
    // Cuts at the last bar, the one mediaCommands() added; a text with no bar stays whole.
    for (const std::string& command : commands)
        texts.push_back(command.substr(0, command.rfind('|')));
    return texts;
}

std::size_t countOf(const std::vector<std::string>& commands, const std::string& command) {
    std::size_t count = 0;
    for (const std::string& text : withoutSizes(commands)) {
        // The whole text has to match: "play MP3Play from 0" does not count as "play MP3Play".
        if (text == command) ++count;
    }
    return count;
}

}  // namespace halvora::test
