/*
 * Finds the Unix process behind a Windows process under Wine and reads how much processor time it
 * has used. The search walks the numeric entries of Z:\proc, drops those with another program or
 * prefix, and settles on the one whose memory holds a mark just written through the Windows API.
 * Failures travel as empty strings, empty lists or -1 from the helpers up to the two public
 * functions, which turn them into nullopt.
 */
#include "driver/unix_process.h"

#include <cstdlib>
#include <cwchar>
#include <sstream>
#include <string>
#include <vector>

#include "driver/sandbox.h"

namespace halvora::test {

namespace {

// Linux reports /proc times in USER_HZ, 100 a second on every architecture Wine runs on here.
constexpr long long ticksPerSecond = 100;

std::string fileContent(const std::wstring& path) {
    HANDLE file = CreateFileW(path.c_str(), GENERIC_READ, FILE_SHARE_READ | FILE_SHARE_WRITE, nullptr, OPEN_EXISTING,
                              FILE_ATTRIBUTE_NORMAL, nullptr);
    if (file == INVALID_HANDLE_VALUE) return {};
    std::string content;
    char buffer[4096];
    DWORD read = 0;
    // Reads until nothing more comes instead of asking for the size, because files under /proc
    // report a size of zero.
    while (ReadFile(file, buffer, sizeof buffer, &read, nullptr) && read > 0)
        content.append(buffer, read);
    CloseHandle(file);
    return content;
}

std::wstring procFile(int unixProcessId, const wchar_t* name) {
    return L"Z:\\proc\\" + std::to_wstring(unixProcessId) + L"\\" + name;
}

// The NUL-separated strings of a /proc file (command line, environment).
std::vector<std::string> nulSeparated(const std::string& content) {
    std::vector<std::string> strings;
    std::size_t start = 0;
    while (start < content.size()) {
        const auto end = content.find('\0', start);
        const auto stop = end == std::string::npos ? content.size() : end;
        // Empty strings are skipped, so "a", NUL, NUL, "b", NUL gives just "a" and "b"; a last
        // string without its NUL still counts.
        if (stop > start) strings.push_back(content.substr(start, stop - start));
        start = stop + 1;
    }
    return strings;
}

std::wstring fromUtf8(const std::string& text) {
    // With the length passed explicitly no terminator is counted, so the result holds exactly the
    // converted characters; empty text gives length 0 and an empty string.
    const int length = MultiByteToWideChar(CP_UTF8, 0, text.data(), static_cast<int>(text.size()), nullptr, 0);
    std::wstring wide(static_cast<std::size_t>(length), L'\0');
    MultiByteToWideChar(CP_UTF8, 0, text.data(), static_cast<int>(text.size()), wide.data(), length);
    return wide;
}

std::wstring environmentValue(const wchar_t* name) {
    wchar_t buffer[MAX_PATH * 2] = {};
    const DWORD length = GetEnvironmentVariableW(name, buffer, static_cast<DWORD>(std::size(buffer)));
    // For a value that does not fit, the call returns the size it needs, which is not below the
    // buffer's; that reads as unset here.
    return length > 0 && length < std::size(buffer) ? std::wstring(buffer, length) : std::wstring();
}

// The fields of /proc/PID/stat after the program's name in parentheses (which may hold blanks
// and parentheses itself): the first is field 3, the state.
std::vector<std::string> statFields(int unixProcessId) {
    const auto stat = fileContent(procFile(unixProcessId, L"stat"));
    const auto nameEnd = stat.rfind(')');
    if (nameEnd == std::string::npos) return {};
    std::istringstream rest(stat.substr(nameEnd + 1));
    std::vector<std::string> fields;
    for (std::string field; rest >> field;)
        fields.push_back(field);
    return fields;
}

long long statField(const std::vector<std::string>& fields, std::size_t number) {
    // Index 0 holds field 3, so field 14 is at index 11 and needs at least 12 entries. The number
    // must be 3 or more, as the subtraction is unsigned.
    return fields.size() > number - 3 ? std::atoll(fields[number - 3].c_str()) : -1;
}

// A mark written into the Windows process's memory, where its Unix process holds it at the same
// address (Wine maps the Windows address space one to one).
class MemoryMark {
public:
    explicit MemoryMark(DWORD processId) {
        process_ = OpenProcess(PROCESS_VM_OPERATION | PROCESS_VM_WRITE, FALSE, processId);
        if (!process_) return;
        LARGE_INTEGER now;
        QueryPerformanceCounter(&now);
        // The counter reading sets marks made at different moments apart, and the second word
        // mixes in both process ids.
        const unsigned long long words[2] = {
            static_cast<unsigned long long>(now.QuadPart),
            0x48616c766f726100ull ^ (static_cast<unsigned long long>(processId) << 8) ^ GetCurrentProcessId()};
        bytes_.assign(reinterpret_cast<const char*>(words), reinterpret_cast<const char*>(words) + sizeof words);
        address_ = VirtualAllocEx(process_, nullptr, bytes_.size(), MEM_COMMIT | MEM_RESERVE, PAGE_READWRITE);
        // A failed write gives the memory back at once, so a non-null address_ means the whole
        // mark is in place.
        if (address_ && !WriteProcessMemory(process_, address_, bytes_.data(), bytes_.size(), nullptr)) {
            VirtualFreeEx(process_, address_, 0, MEM_RELEASE);
            address_ = nullptr;
        }
    }
    ~MemoryMark() {
        // The memory belongs to the other process and outlives this object unless freed, which
        // needs the handle still open.
        if (address_) VirtualFreeEx(process_, address_, 0, MEM_RELEASE);
        if (process_) CloseHandle(process_);
    }
    MemoryMark(const MemoryMark&) = delete;
    MemoryMark& operator=(const MemoryMark&) = delete;

    bool made() const { return address_ != nullptr; }
    // Whether the Unix process holds the mark, read from its /proc memory file.
    bool heldBy(int unixProcessId) const {
        HANDLE memory =
            CreateFileW(procFile(unixProcessId, L"mem").c_str(), GENERIC_READ, FILE_SHARE_READ | FILE_SHARE_WRITE,
                        nullptr, OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL, nullptr);
        if (memory == INVALID_HANDLE_VALUE) return false;
        // The position in the memory file is the virtual address itself, split into halves:
        // 0x7f0012345678 becomes Offset 0x12345678 and OffsetHigh 0x7f00.
        const auto offset = reinterpret_cast<ULONG_PTR>(address_);
        OVERLAPPED at{};
        at.Offset = static_cast<DWORD>(offset);
        at.OffsetHigh = static_cast<DWORD>(offset >> 32);
        std::string read(bytes_.size(), '\0');
        DWORD count = 0;
        // A failed or short read, as where the candidate has nothing mapped at that address,
        // counts as not holding the mark.
        const bool readAll =
            ReadFile(memory, read.data(), static_cast<DWORD>(read.size()), &count, &at) && count == read.size();
        CloseHandle(memory);
        return readAll && read == bytes_;
    }

private:
    HANDLE process_ = nullptr;
    void* address_ = nullptr;
    std::string bytes_;
};

std::vector<int> unixProcessIds() {
    std::vector<int> ids;
    WIN32_FIND_DATAW entry;
    HANDLE search = FindFirstFileW(L"Z:\\proc\\*", &entry);
    if (search == INVALID_HANDLE_VALUE) return ids;
    do {
        wchar_t* end = nullptr;
        const long id = std::wcstol(entry.cFileName, &end, 10);
        // The whole name must be a number: "42" passes, while "self" stops the conversion at its
        // first letter.
        if ((entry.dwFileAttributes & FILE_ATTRIBUTE_DIRECTORY) && *end == L'\0' && id > 0) {
            ids.push_back(static_cast<int>(id));
        }
    } while (FindNextFileW(search, &entry));
    FindClose(search);
    return ids;
}

// Wine puts the program's file, as Windows names it, first on the Unix command line.
bool runsProgram(int unixProcessId, const std::wstring& program) {
    const auto arguments = nulSeparated(fileContent(procFile(unixProcessId, L"cmdline")));
    // Kernel threads have an empty command line and drop out here. The comparison ignores case, as
    // Windows file names do.
    return !arguments.empty() &&
           CompareStringOrdinal(fromUtf8(arguments.front()).c_str(), -1, program.c_str(), -1, TRUE) == CSTR_EQUAL;
}

bool inPrefix(int unixProcessId, const std::wstring& prefix) {
    // Without a prefix to compare, every candidate passes and the mark alone decides.
    if (prefix.empty()) return true;
    for (const auto& variable : nulSeparated(fileContent(procFile(unixProcessId, L"environ")))) {
        // Searching backwards from position 0 tests just the start of the string; 11 is the length
        // of "WINEPREFIX=".
        if (variable.rfind("WINEPREFIX=", 0) == 0) return fromUtf8(variable.substr(11)) == prefix;
    }
    return false;
}

}  // namespace

std::optional<int> unixProcessId(DWORD processId) {
    const auto program = imagePath(processId);
    if (program.empty()) return std::nullopt;
    const auto prefix = environmentValue(L"WINEPREFIX");
    // Must live until the loop ends, since its destructor takes the mark out of the process again.
    const MemoryMark mark(processId);
    if (!mark.made()) return std::nullopt;
    for (const int candidate : unixProcessIds()) {
        // The memory file is opened last, just for candidates that already match by program and
        // prefix.
        if (runsProgram(candidate, program) && inPrefix(candidate, prefix) && mark.heldBy(candidate)) return candidate;
    }
    return std::nullopt;
}

std::optional<std::chrono::milliseconds> unixProcessorTime(int unixProcessId) {
    const auto fields = statFields(unixProcessId);
    const long long user = statField(fields, 14);
    const long long system = statField(fields, 15);
    if (user < 0 || system < 0) return std::nullopt;
    // Multiplying first keeps the fraction of a second: 7 + 5 ticks give 12000 / 100 = 120 ms,
    // where dividing first would give 0.
    return std::chrono::milliseconds((user + system) * 1000 / ticksPerSecond);
}

}  // namespace halvora::test
