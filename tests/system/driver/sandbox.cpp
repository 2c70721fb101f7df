/*
 * Gives a test its own folder, and offers helpers to read and write whole files and to find
 * processes by their program file. The constructor makes the folder and the copy and write methods
 * fill it. The destructor must end the processes inside before it deletes the tree, since Windows
 * does not delete the file of a running program. To find them, processesInside walks a process
 * snapshot and keeps those whose imagePath lies under the folder.
 */
#include "driver/sandbox.h"

#include <windows.h>
#include <tlhelp32.h>

#include <fstream>
#include <iterator>
#include <random>
#include <stdexcept>

#include "driver/built_programs.h"

namespace halvora::test {
namespace {

std::filesystem::path uniqueFolder() {
    std::random_device seed;
    // The process id is mixed in so that test processes side by side differ even if they draw the
    // same seed.
    std::mt19937 generator(seed() ^ GetCurrentProcessId());
    auto base = std::filesystem::temp_directory_path();
    for (int attempt = 0; attempt < 100; ++attempt) {
        auto candidate = base / ("halvora-test-" + std::to_string(generator()));
        std::error_code error;
        // create_directory returns false for a folder that already exists, so a true result means
        // this call made it and no other run shares it.
        if (std::filesystem::create_directory(candidate, error)) return candidate;
    }
    throw std::runtime_error("no temporary folder could be created");
}

bool isInside(const std::wstring& file, const std::filesystem::path& folder) {
    std::wstring prefix = folder.wstring() + L"\\";
    return file.size() > prefix.size() &&
           CompareStringOrdinal(file.c_str(), static_cast<int>(prefix.size()), prefix.c_str(),
                                static_cast<int>(prefix.size()), TRUE) == CSTR_EQUAL;
}

}  // namespace

Sandbox::Sandbox() : folder_(uniqueFolder()) {}

Sandbox::~Sandbox() {
    killProcessesInside();
    std::error_code error;
    // Up to 20 tries, 50 ms apart, so about a second of waiting; after that the folder is left
    // behind. Failures arrive in `error` rather than as exceptions, which must not leave a
    // destructor.
    for (int attempt = 0; attempt < 20; ++attempt) {
        std::filesystem::remove_all(folder_, error);
        if (!error) return;
        Sleep(50);  // a killed process may hold its file for a moment
    }
}

std::filesystem::path Sandbox::copyIn(const std::filesystem::path& from, const std::string& name) {
    auto to = folder_ / name;
    std::filesystem::copy_file(from, to, std::filesystem::copy_options::overwrite_existing);
    return to;
}

std::filesystem::path Sandbox::copyProgramsInto(const std::filesystem::path& folder) {
    // `folder` has to be relative: with an absolute path on the right, the operator drops folder_.
    const std::filesystem::path into = folder_ / folder;
    std::filesystem::create_directories(into);
    std::filesystem::copy_file(builtLauncher(), into / L"Halvora.scr", std::filesystem::copy_options::overwrite_existing);
    std::filesystem::copy_file(builtRenderer(), into / L"Halvora.dll", std::filesystem::copy_options::overwrite_existing);
    return into;
}

std::filesystem::path Sandbox::copyLauncher() { return copyIn(builtLauncher(), "Halvora.scr"); }
std::filesystem::path Sandbox::copyRenderer() { return copyIn(builtRenderer(), "Halvora.dll"); }

void Sandbox::writeFile(const std::string& name, const std::string& bytes) const {
    writeFileBytes(folder_ / name, bytes);
}

std::string Sandbox::readFile(const std::string& name) const { return fileBytes(folder_ / name); }

bool Sandbox::exists(const std::string& name) const {
    std::error_code error;
    return std::filesystem::exists(folder_ / name, error);
}

void Sandbox::killProcessesInside() const {
    for (DWORD processId : processesInside(folder_)) {
        // A process that has ended since the snapshot, or that may not be opened, is skipped.
        if (HANDLE process = OpenProcess(PROCESS_TERMINATE | SYNCHRONIZE, FALSE, processId)) {
            TerminateProcess(process, 9);
            // TerminateProcess returns before the process is gone, and until then its program file
            // stays in use.
            WaitForSingleObject(process, 2000);
            CloseHandle(process);
        }
    }
}

std::string fileBytes(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    // A file that did not open yields no characters, which gives the empty string. Binary mode
    // keeps CRLF as two bytes.
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

void writeFileBytes(const std::filesystem::path& file, const std::string& bytes) {
    std::ofstream out(file, std::ios::binary | std::ios::trunc);
    out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
}

std::wstring imagePath(DWORD processId) {
    HANDLE process = OpenProcess(PROCESS_QUERY_LIMITED_INFORMATION, FALSE, processId);
    if (!process) return {};
    wchar_t buffer[MAX_PATH * 2];
    DWORD size = static_cast<DWORD>(std::size(buffer));
    std::wstring result;
    // `size` goes in as the buffer's capacity and comes back as the length without the terminator;
    // a path too long for the buffer leaves the result empty.
    if (QueryFullProcessImageNameW(process, 0, buffer, &size)) result.assign(buffer, size);
    CloseHandle(process);
    return result;
}

std::vector<DWORD> processesInside(const std::filesystem::path& folder) {
    std::vector<DWORD> found;
    HANDLE snapshot = CreateToolhelp32Snapshot(TH32CS_SNAPPROCESS, 0);
    if (snapshot == INVALID_HANDLE_VALUE) return found;
    PROCESSENTRY32W entry{};
    // Process32FirstW fails unless the size is set beforehand.
    entry.dwSize = sizeof(entry);
    for (BOOL more = Process32FirstW(snapshot, &entry); more; more = Process32NextW(snapshot, &entry)) {
        // Leaves out the calling process, so killProcessesInside cannot end the test itself.
        if (entry.th32ProcessID == GetCurrentProcessId()) continue;
        if (isInside(imagePath(entry.th32ProcessID), folder)) found.push_back(entry.th32ProcessID);
    }
    CloseHandle(snapshot);
    return found;
}

}  // namespace halvora::test
