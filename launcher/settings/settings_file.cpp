/*
 * Reads and writes the settings file in the program's folder and tests whether files open.
 * LoadBgmSettings takes the path from IniPath and passes ReadIni and FileExists as functions to
 * LoadBgmSettingsFrom, which sets the shared settings. Apart from IniFileShown and the wide
 * FileExists, text here is ANSI bytes, so it has to be stepped through by character.
 */
#include "settings/settings_file.h"

#include <windows.h>

#include <array>
#include <utility>

#include "runtime/ansi_path.h"
#include "runtime/program_folder.h"
#include "settings/bgm_settings_load.h"
#include "settings/settings.h"

namespace halvora::settings {
namespace {

constexpr std::size_t kNameCharacterLimit = 128;

// The first `count` characters of an ANSI text; a double-byte character counts as one.
std::string FirstCharacters(const std::string& text, std::size_t count) {
    const char* position = text.c_str();
    // CharNextA passes both bytes of a double-byte character, so the cut cannot split one. In code
    // page 932, a count of 2 on the bytes 41 83 5C 42 keeps the first three.
    for (std::size_t i = 0; i < count && *position != '\0'; ++i)
        position = CharNextA(position);
    return text.substr(0, static_cast<std::size_t>(position - text.c_str()));
}

// The last character is "\" (a trail byte 0x5C of a double-byte character is not).
bool EndsInBackslash(const std::string& text) {
    if (text.empty()) return false;
    // For a double-byte character CharPrevA points two bytes before the end, so the comparison
    // below fails even when the trail byte is 0x5C.
    const char* last = CharPrevA(text.c_str(), text.c_str() + text.size());
    return last == text.c_str() + text.size() - 1 && *last == '\\';
}

// Without one final "\", the path names a file that the system opens for reading; `open` is
// CreateFileA or CreateFileW.
template <typename Text, typename Open>
bool OpensForReading(Text path, bool endsInBackslash, Open open) {
    // Only one backslash goes, and from this function's own copy; a path of just "\" becomes empty
    // and gives false.
    if (endsInBackslash) path.pop_back();
    if (path.empty()) return false;
    // Opened this way a folder fails, so only files count. Sharing reads and writes lets a file in
    // use still open if its user shares it too.
    const HANDLE file = open(path.c_str(), GENERIC_READ, FILE_SHARE_READ | FILE_SHARE_WRITE, nullptr, OPEN_EXISTING,
                             FILE_ATTRIBUTE_NORMAL, nullptr);
    if (file == INVALID_HANDLE_VALUE) return false;
    CloseHandle(file);
    return true;
}

}  // namespace

std::optional<std::string> IniPath() {
    const std::optional<std::string> folder = runtime::AnsiPathOf(runtime::ProgramFolder());
    if (!folder) return std::nullopt;
    return *folder + "\\Halvora.ini";
}

std::wstring IniFileShown() { return runtime::ProgramFolder() + L"\\Halvora.ini"; }

std::string ReadIni(const std::string& section, const std::string& key, const std::string& path) {
    // Room for 255 bytes and the final null; a longer value is cut. A missing key gives the empty
    // text.
    std::array<char, 256> buffer{};
    GetPrivateProfileStringA(section.c_str(), key.c_str(), "", buffer.data(), static_cast<DWORD>(buffer.size()),
                             path.c_str());
    return std::string(buffer.data());
}

bool WriteIni(const std::string& section, const std::string& key, const std::string& value, const std::string& path) {
    // Section and key are cut to the limit, but the value is passed whole.
    LastApiResult =
        WritePrivateProfileStringA(FirstCharacters(section, kNameCharacterLimit).c_str(),
                                   FirstCharacters(key, kNameCharacterLimit).c_str(), value.c_str(), path.c_str());
    return LastApiResult != 0;
}

void LoadBgmSettings() { LoadBgmSettingsFromFile(IniPath()); }

void LoadBgmSettingsFromFile(const std::optional<std::string>& iniPath) {
    // Without a path each key reads as empty, which sets both numbers to 0 and clears the file
    // name.
    LoadBgmSettingsFrom([&](const std::string& key) { return iniPath ? ReadIni(kIniSection, key, *iniPath) : ""; },
                        [](const std::string& path) { return FileExists(path); });
}

bool FileExists(std::string path) {
    const bool endsInBackslash = EndsInBackslash(path);
    return OpensForReading(std::move(path), endsInBackslash, CreateFileA);
}

bool FileExists(std::wstring path) {
    // Wide text has no trail bytes to mistake for a backslash, so the last unit can be compared
    // directly.
    const bool endsInBackslash = !path.empty() && path.back() == L'\\';
    return OpensForReading(std::move(path), endsInBackslash, CreateFileW);
}

}  // namespace halvora::settings
