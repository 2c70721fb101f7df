#pragma once
// What the installer's tests look at from outside the installer: the current user's registry
// values, the installed files and shortcuts, and the installer and uninstaller run as Windows
// and a user run them.
#include <windows.h>

#include <chrono>
#include <filesystem>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "driver/started_process.h"
#include "installer_words.h"

namespace halvora::test {

using namespace std::chrono_literals;

// The user's uninstall entries, as Windows' list of installed apps reads them, and Halvora's.
inline constexpr wchar_t kUninstallEntriesKey[] = L"Software\\Microsoft\\Windows\\CurrentVersion\\Uninstall";
inline constexpr wchar_t kUninstallKey[] = L"Software\\Microsoft\\Windows\\CurrentVersion\\Uninstall\\Halvora";
// Where Windows reads which screen saver is selected and whether it is switched on.
inline constexpr wchar_t kDesktopKey[] = L"Control Panel\\Desktop";
inline constexpr wchar_t kSaverValue[] = L"SCRNSAVE.EXE";
inline constexpr wchar_t kActiveValue[] = L"ScreenSaveActive";

// Values under HKEY_CURRENT_USER; nothing when the value (or its key) is missing.
std::optional<std::wstring> userString(const wchar_t* key, const wchar_t* value);
std::optional<DWORD> userNumber(const wchar_t* key, const wchar_t* value);
bool userKeyExists(const wchar_t* key);
// The names of a key's subkeys; none when the key is missing.
std::vector<std::wstring> userSubkeys(const wchar_t* key);
// Every value of a key as text (a number in decimal), by name; none when the key is missing.
std::map<std::wstring, std::wstring> userValues(const wchar_t* key);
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
// The file SCRNSAVE.EXE names, by its long path (the installer writes the short one where the
// volume has short names); nothing when no saver is selected or its file is missing.
std::optional<std::wstring> selectedSaverFile();
// SystemParametersInfo(SPI_GETSCREENSAVEACTIVE) asked by a program started now (Wine keeps the
// answer a process read first); nothing when the question failed.
std::optional<bool> systemSaysSaverActive();

// The project's version number as the build wrote it: as users read it ("1.0") and as the
// four numbers of a version resource ("1.0.0.0").
std::wstring projectVersion();
std::wstring projectVersionQuad();

// The build's release: the installer and the two programs it carries.
std::filesystem::path installerProgram();
// The same installer made for the tests with one change: every path's short form is the path
// itself, as on a volume that keeps no short 8.3 names (Wine makes one for every name).
std::filesystem::path installerOnAVolumeWithoutShortNames();
std::filesystem::path releaseProgram(const std::string& name);

// %LOCALAPPDATA%\Programs\Halvora, the installer's default folder.
std::filesystem::path defaultInstallFolder();
// The user's temporary folder, without its closing backslash.
std::filesystem::path temporaryFolder();
// The system folder, where Windows' own processes start programs.
std::filesystem::path systemFolder();
// The Halvora folder of the user's Start menu.
std::filesystem::path startMenuFolder();

struct Shortcut {
    std::filesystem::path target;
    std::wstring arguments;
};
std::optional<Shortcut> readShortcut(const std::filesystem::path& link);
// Every shortcut in the Halvora folder of the Start menu, read through IShellLink, by its name
// without ".lnk"; a link that cannot be read has an empty target.
std::map<std::wstring, Shortcut> startMenuShortcuts();
// The shortcuts an installation in `folder` must have, named in `words`' language: the settings,
// the uninstaller, and the way back, which selects the form of Halvora.scr that SCRNSAVE.EXE holds.
std::map<std::wstring, Shortcut> shortcutsOfAnInstallation(const std::filesystem::path& folder,
                                                           const InstallerWords& words);
// What differs between two sets of shortcuts (targets compared as paths), one line each in
// UTF-8; empty when nothing does.
std::string shortcutDifferences(const std::map<std::wstring, Shortcut>& expected,
                                const std::map<std::wstring, Shortcut>& found);

// Paths compared as Windows does, without regard to letter case.
bool samePath(const std::optional<std::wstring>& a, const std::filesystem::path& b);
// Two files with the same bytes, neither empty nor missing.
bool sameFile(const std::filesystem::path& a, const std::filesystem::path& b);
bool present(const std::filesystem::path& file);

// Halvora-Setup.exe (or `installer`) with these arguments, started and left running.
Process startInstaller(const std::wstring& arguments, const std::filesystem::path& installer = installerProgram());
// Runs Halvora-Setup.exe (or `installer`) /S, into `folder` when one is given, as the directory
// page would, and waits for it; its exit code, or nothing when it did not end in time.
std::optional<DWORD> installSilently(const std::filesystem::path& folder = {},
                                     const std::filesystem::path& installer = installerProgram());
// Runs the uninstall entry's QuietUninstallString as Windows' list of installed apps does. The
// uninstaller goes on from a copy in the temporary folder after the started one has returned:
// this waits for that copy's end. False when there is no such command or it did not end in time.
bool runTheEntrysQuietUninstall();
// The same, then waits until the entry and the installed uninstaller are gone; false when they
// stayed.
bool uninstallQuietly();
// Runs the uninstaller of `folder` silently where it is (NSIS's "_?=", which keeps it from going
// on from a copy) and waits for it: its exit code, or nothing when it did not end in time.
std::optional<DWORD> uninstallInPlace(const std::filesystem::path& folder);
// Starts the selected saver as Windows' logon process does: the SCRNSAVE.EXE value, a blank and
// "/s", without quotes, from the system folder.
Process startSaverAsWindowsDoes();
// Leaves no installation behind: uninstalls what the entry names, then removes what is left
// of `folder` and of the Start-menu folder.
void removeInstallation(const std::filesystem::path& folder);

}  // namespace halvora::test
