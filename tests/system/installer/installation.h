#pragma once
// What the installer's tests look at from outside the installer: the current user's registry
// values, the installed files and shortcuts, and the installer and uninstaller run as Windows
// and a user run them.
#include <windows.h>

#include <chrono>
#include <filesystem>
#include <optional>
#include <string>

namespace halvora::test {

using namespace std::chrono_literals;

inline constexpr wchar_t kUninstallKey[] = L"Software\\Microsoft\\Windows\\CurrentVersion\\Uninstall\\Halvora";
// Where Windows reads which screen saver is selected and whether it is switched on.
inline constexpr wchar_t kDesktopKey[] = L"Control Panel\\Desktop";
inline constexpr wchar_t kSaverValue[] = L"SCRNSAVE.EXE";
inline constexpr wchar_t kActiveValue[] = L"ScreenSaveActive";

// Values under HKEY_CURRENT_USER; nothing when the value (or its key) is missing.
std::optional<std::wstring> userString(const wchar_t* key, const wchar_t* value);
std::optional<DWORD> userNumber(const wchar_t* key, const wchar_t* value);
bool userKeyExists(const wchar_t* key);
// Writes a string value, or deletes the value when `data` is nothing.
void setUserString(const wchar_t* key, const wchar_t* value, const std::optional<std::wstring>& data);

// The selected saver and its switch, as the registry holds them and as the system reports it.
struct SaverSelection {
    std::optional<std::wstring> saver;   // SCRNSAVE.EXE
    std::optional<std::wstring> active;  // ScreenSaveActive
    bool operator==(const SaverSelection&) const = default;
};
SaverSelection selectedSaver();
void selectSaver(const SaverSelection& selection);
// SystemParametersInfo(SPI_GETSCREENSAVEACTIVE) asked by a program started now (Wine keeps the
// answer a process read first); nothing when the question failed.
std::optional<bool> systemSaysSaverActive();

// The project's version number as the build wrote it: as users read it ("1.0") and as the
// four numbers of a version resource ("1.0.0.0").
std::wstring projectVersion();
std::wstring projectVersionQuad();

// The build's release: the installer and the two programs it carries.
std::filesystem::path installerProgram();
std::filesystem::path releaseProgram(const std::string& name);

// %LOCALAPPDATA%\Programs\Halvora, the installer's default folder.
std::filesystem::path defaultInstallFolder();
// The Halvora folder of the user's Start menu.
std::filesystem::path startMenuFolder();

struct Shortcut {
    std::filesystem::path target;
    std::wstring arguments;
};
std::optional<Shortcut> readShortcut(const std::filesystem::path& link);

std::string fileBytes(const std::filesystem::path& file);
void writeFileBytes(const std::filesystem::path& file, const std::string& bytes);

// Runs Halvora-Setup.exe /S (into `folder` when one is given, as the directory page would) and
// waits for it; its exit code, or nothing when it did not end in time.
std::optional<DWORD> installSilently(const std::filesystem::path& folder = {});
// Runs the uninstall entry's QuietUninstallString as Windows does. The uninstaller goes on from
// a copy in the temporary folder after the started one has returned: this waits until the
// entry and the installed uninstaller are gone and that copy has ended. False when the entry
// had no such command or the uninstaller did not finish in time.
bool uninstallQuietly();
// Leaves no installation behind: uninstalls what the entry names, then removes what is left
// of `folder` and of the Start-menu folder.
void removeInstallation(const std::filesystem::path& folder);

}  // namespace halvora::test
