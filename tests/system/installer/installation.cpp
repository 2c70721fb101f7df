/*
 * Reads and changes the current user's installation state on Windows so tests can compare it with
 * what an installer should leave behind. The registry helpers at the top carry most of the rest:
 * the saver selection, the uninstall entry and the expected shortcuts are all read through
 * userString. Other functions run the installer, the uninstaller and the saver as real processes
 * and wait for them with time limits. Missing state usually comes back as an empty optional or
 * container instead of an exception. Nothing is cached, so each call sees the registry and disk as
 * they are at that moment.
 */
#include "installation.h"

#include <shlobj.h>
#include <shobjidl.h>

#include <cstring>
#include <vector>

#include "driver/driver.h"
#include "machine_state.h"

namespace halvora::test {
namespace {

// Asks for the size first, then for the data. The flags restrict the accepted registry type, so a
// value of another type counts as missing.
std::optional<std::vector<BYTE>> userValue(const wchar_t* key, const wchar_t* value, DWORD flags) {
    DWORD size = 0;
    if (RegGetValueW(HKEY_CURRENT_USER, key, value, flags, nullptr, nullptr, &size) != ERROR_SUCCESS) {
        return std::nullopt;
    }
    std::vector<BYTE> data(size);
    if (RegGetValueW(HKEY_CURRENT_USER, key, value, flags, nullptr, data.data(), &size) != ERROR_SUCCESS) {
        return std::nullopt;
    }
    // The sizing call may report more bytes than the second call delivers, so the buffer is cut to
    // what was really written.
    data.resize(size);
    return data;
}

std::filesystem::path knownFolder(REFKNOWNFOLDERID id) {
    PWSTR path = nullptr;
    std::filesystem::path result;
    if (SUCCEEDED(SHGetKnownFolderPath(id, 0, nullptr, &path))) result = path;
    // Runs on failure too: the pointer is then null, which CoTaskMemFree accepts.
    CoTaskMemFree(path);
    return result;
}

// Widens char by char without any code page conversion, so it suits ASCII text only.
std::wstring widen(const char* text) { return std::wstring(text, text + std::strlen(text)); }

// Releases a COM interface at the end of a scope. The pointer is public so that its address can be
// passed as an out-parameter. Don't copy an instance: both copies would release the same
// reference.
template <typename Interface>
struct Released {
    Interface* pointer = nullptr;
    ~Released() {
        if (pointer) pointer->Release();
    }
};

}  // namespace

std::optional<std::wstring> userString(const wchar_t* key, const wchar_t* value) {
    auto data = userValue(key, value, RRF_RT_REG_SZ);
    if (!data) return std::nullopt;
    std::wstring text(reinterpret_cast<const wchar_t*>(data->data()), data->size() / sizeof(wchar_t));
    // The byte count includes the terminator: "1" arrives as 4 bytes, becomes two characters, and
    // is cut back to one here. Without this, comparisons with plain strings would fail.
    while (!text.empty() && text.back() == L'\0')
        text.pop_back();
    return text;
}

std::optional<DWORD> userNumber(const wchar_t* key, const wchar_t* value) {
    auto data = userValue(key, value, RRF_RT_REG_DWORD);
    if (!data || data->size() != sizeof(DWORD)) return std::nullopt;
    return *reinterpret_cast<const DWORD*>(data->data());
}

bool userKeyExists(const wchar_t* key) {
    HKEY opened = nullptr;
    if (RegOpenKeyExW(HKEY_CURRENT_USER, key, 0, KEY_READ, &opened) != ERROR_SUCCESS) return false;
    RegCloseKey(opened);
    return true;
}

std::vector<std::wstring> userSubkeys(const wchar_t* key) {
    std::vector<std::wstring> names;
    HKEY opened = nullptr;
    if (RegOpenKeyExW(HKEY_CURRENT_USER, key, 0, KEY_ENUMERATE_SUB_KEYS, &opened) != ERROR_SUCCESS) return names;
    for (DWORD index = 0;; ++index) {
        wchar_t name[256];
        // In and out parameter: capacity going in, name length without terminator coming out. It
        // must be reset for every key, or a short name would shrink the room for the next one.
        DWORD length = 256;
        if (RegEnumKeyExW(opened, index, name, &length, nullptr, nullptr, nullptr, nullptr) != ERROR_SUCCESS) break;
        names.emplace_back(name, length);
    }
    RegCloseKey(opened);
    return names;
}

std::map<std::wstring, std::wstring> userValues(const wchar_t* key) {
    std::map<std::wstring, std::wstring> values;
    HKEY opened = nullptr;
    if (RegOpenKeyExW(HKEY_CURRENT_USER, key, 0, KEY_READ, &opened) != ERROR_SUCCESS) return values;
    for (DWORD index = 0;; ++index) {
        wchar_t name[256];
        DWORD nameLength = 256;
        BYTE data[4096];
        // Holds back one wide character, so at most 4094 bytes are read and the terminator added
        // below still fits at indexes 4094 and 4095.
        DWORD size = sizeof(data) - sizeof(wchar_t);
        DWORD type = 0;
        if (RegEnumValueW(opened, index, name, &nameLength, nullptr, &type, data, &size) != ERROR_SUCCESS) break;
        // Numbers become decimal text, so a DWORD of 1 and the string "1" look the same in the
        // result.
        if (type == REG_DWORD && size == sizeof(DWORD)) {
            values[name] = std::to_wstring(*reinterpret_cast<const DWORD*>(data));
        } else {
            data[size] = data[size + 1] = 0;
            values[name] = reinterpret_cast<const wchar_t*>(data);
        }
    }
    RegCloseKey(opened);
    return values;
}

// An empty optional deletes the value, while an empty string stores an empty one. That lets a
// caller put back a state in which the value did not exist.
void setUserString(const wchar_t* key, const wchar_t* value, const std::optional<std::wstring>& data) {
    HKEY opened = nullptr;
    if (RegCreateKeyExW(HKEY_CURRENT_USER, key, 0, nullptr, 0, KEY_SET_VALUE, nullptr, &opened, nullptr) !=
        ERROR_SUCCESS) {
        return;
    }
    if (data) {
        // The size is in bytes and counts the terminator: "1" gives (1 + 1) * 2 = 4.
        RegSetValueExW(opened, value, 0, REG_SZ, reinterpret_cast<const BYTE*>(data->c_str()),
                       static_cast<DWORD>((data->size() + 1) * sizeof(wchar_t)));
    } else {
        RegDeleteValueW(opened, value);
    }
    RegCloseKey(opened);
}

SaverSelection selectedSaver() { return {userString(kDesktopKey, kSaverValue), userString(kDesktopKey, kActiveValue)}; }

// Takes what selectedSaver returned, so saving before a test and passing it back here restores
// both values, including their absence.
void selectSaver(const SaverSelection& selection) {
    setUserString(kDesktopKey, kSaverValue, selection.saver);
    setUserString(kDesktopKey, kActiveValue, selection.active);
}

// Expands short 8.3 names so the result can be compared with samePath, which looks at the text
// alone.
std::optional<std::wstring> selectedSaverFile() {
    const auto saver = userString(kDesktopKey, kSaverValue);
    if (!saver) return std::nullopt;
    wchar_t longPath[MAX_PATH * 2] = {};
    const DWORD length = GetLongPathNameW(saver->c_str(), longPath, MAX_PATH * 2);
    // 0 means failure, for example because the file does not exist. A result of 520 or more is the
    // size needed, not a length written.
    if (length == 0 || length >= MAX_PATH * 2) return std::nullopt;
    return std::wstring(longPath, length);
}

std::optional<bool> systemSaysSaverActive() {
    const Process probe = Process::start(fromUnixPath(HALVORA_SAVER_ACTIVE_PROBE));
    const auto code = probe.waitForExit(10s);
    // The probe answers by exit code: 1 is active, 0 is inactive. A higher code or a timeout gives
    // no answer, which is kept apart from "inactive".
    if (!code || *code > 1) return std::nullopt;
    return *code == 1;
}

std::wstring projectVersion() { return widen(HALVORA_VERSION); }
std::wstring projectVersionQuad() { return widen(HALVORA_VERSION_QUAD); }

std::filesystem::path installerProgram() { return fromUnixPath(HALVORA_INSTALLER); }

std::filesystem::path installerOnAVolumeWithoutShortNames() {
    return fromUnixPath(HALVORA_INSTALLER_WITHOUT_SHORT_NAMES);
}

std::filesystem::path releaseProgram(const std::string& name) {
    return fromUnixPath(std::string(HALVORA_RELEASE_STAGE) + "/" + name);
}

std::filesystem::path temporaryFolder() {
    wchar_t buffer[MAX_PATH + 1] = {};
    GetTempPathW(MAX_PATH + 1, buffer);
    return std::filesystem::path(buffer).parent_path();  // without the closing backslash
}

std::filesystem::path defaultInstallFolder() { return knownFolder(FOLDERID_LocalAppData) / "Programs" / "Halvora"; }

std::filesystem::path startMenuFolder() { return knownFolder(FOLDERID_Programs) / "Halvora"; }

std::optional<Shortcut> readShortcut(const std::filesystem::path& link) {
    const HRESULT com = CoInitializeEx(nullptr, COINIT_APARTMENTTHREADED);
    std::optional<Shortcut> result;
    {
        // These live in an inner block so that both interfaces are released before CoUninitialize
        // runs below.
        Released<IShellLinkW> shellLink;
        Released<IPersistFile> file;
        wchar_t target[MAX_PATH * 2] = {};
        wchar_t arguments[1024] = {};
        if (SUCCEEDED(CoCreateInstance(CLSID_ShellLink, nullptr, CLSCTX_INPROC_SERVER, IID_IShellLinkW,
                                       reinterpret_cast<void**>(&shellLink.pointer))) &&
            SUCCEEDED(shellLink.pointer->QueryInterface(IID_IPersistFile, reinterpret_cast<void**>(&file.pointer))) &&
            SUCCEEDED(file.pointer->Load(link.c_str(), STGM_READ)) &&
            SUCCEEDED(shellLink.pointer->GetPath(target, MAX_PATH * 2, nullptr, SLGP_RAWPATH)) &&
            SUCCEEDED(shellLink.pointer->GetArguments(arguments, 1024))) {
            result = Shortcut{target, arguments};
            // Wine: a link's path text is kept in the ANSI code page only, so a name it cannot
            // spell reads back as '?'; the link's item ids, which the shell starts it by, keep
            // the name itself.
            PIDLIST_ABSOLUTE items = nullptr;
            // The text target is already copied into the result, so it remains the answer if the
            // id list yields no path.
            if (SUCCEEDED(shellLink.pointer->GetIDList(&items)) && items && SHGetPathFromIDListW(items, target)) {
                result->target = target;
            }
            CoTaskMemFree(items);
        }
    }
    // Only a successful CoInitializeEx may be balanced. If the thread already uses another
    // apartment model, the call fails and must not be undone here.
    if (SUCCEEDED(com)) CoUninitialize();
    return result;
}

std::map<std::wstring, Shortcut> startMenuShortcuts() {
    std::map<std::wstring, Shortcut> found;
    std::error_code error;
    // With the error code overload, a missing folder gives an empty map instead of an exception.
    for (const auto& item : std::filesystem::directory_iterator(startMenuFolder(), error)) {
        if (item.path().extension() != L".lnk") continue;
        // An unreadable link is kept with empty fields, so it shows up as a wrong shortcut and not
        // as a missing one.
        found[item.path().stem().wstring()] = readShortcut(item.path()).value_or(Shortcut{});
    }
    return found;
}

std::map<std::wstring, Shortcut> shortcutsOfAnInstallation(const std::filesystem::path& folder,
                                                           const InstallerWords& words) {
    // Read at the time of the call, so the expected way-back arguments follow the current
    // selection. Build this map while the selection is the one the shortcut should name.
    const std::wstring selected = userString(kDesktopKey, kSaverValue).value_or(L"(no saver selected)");
    return {
        {words.settingsShortcut, {folder / "Halvora.scr", L"/c"}},
        {words.uninstallShortcut, {folder / "Uninstall.exe", L""}},
        {words.wayBackShortcut, {systemFolder() / "rundll32.exe", L"desk.cpl,InstallScreenSaver " + selected}},
    };
}

// Compares in both directions and returns one line per difference; an empty string means the sets
// match. Targets are compared without regard to case, arguments exactly.
std::string shortcutDifferences(const std::map<std::wstring, Shortcut>& expected,
                                const std::map<std::wstring, Shortcut>& found) {
    std::string out;
    for (const auto& [name, shortcut] : expected) {
        const auto link = found.find(name);
        if (link == found.end()) {
            out += "no shortcut " + utf8(name) + "\n";
        } else if (!samePath(link->second.target.wstring(), shortcut.target) ||
                   link->second.arguments != shortcut.arguments) {
            out += "shortcut " + utf8(name) + " starts " + utf8(link->second.target.wstring()) + " " +
                   utf8(link->second.arguments) + ", not " + utf8(shortcut.target.wstring()) + " " +
                   utf8(shortcut.arguments) + "\n";
        }
    }
    for (const auto& [name, shortcut] : found)
        if (!expected.contains(name)) out += "a shortcut " + utf8(name) + " too many\n";
    return out;
}

// Ignores case but does not normalise: a short name and its long form differ, as do two spellings
// with different slashes. A missing path equals nothing.
bool samePath(const std::optional<std::wstring>& a, const std::filesystem::path& b) {
    return a && CompareStringOrdinal(a->c_str(), -1, b.c_str(), -1, TRUE) == CSTR_EQUAL;
}

bool sameFile(const std::filesystem::path& a, const std::filesystem::path& b) {
    const std::string bytes = fileBytes(a);
    // Empty content never counts as equal, so two empty results from fileBytes cannot pass as a
    // match.
    return !bytes.empty() && bytes == fileBytes(b);
}

bool present(const std::filesystem::path& file) {
    std::error_code error;
    return std::filesystem::exists(file, error);
}

Process startInstaller(const std::wstring& arguments, const std::filesystem::path& installer) {
    return Process::start(installer, arguments);
}

std::optional<DWORD> installSilently(const std::filesystem::path& folder, const std::filesystem::path& installer) {
    // The directory page's choice, given silently: /D= comes last and is never quoted.
    std::wstring arguments = L"/S";
    // With an empty folder the switch is left out and the installer chooses its own destination.
    if (!folder.empty()) arguments += L" /D=" + folder.wstring();
    return startInstaller(arguments, installer).waitForExit(60s);
}

// In NSIS, _?= makes the uninstaller work from its own folder instead of a temporary copy, so this
// wait and exit code cover the real work. It also takes the rest of the line unquoted, so it stays
// last.
std::optional<DWORD> uninstallInPlace(const std::filesystem::path& folder) {
    const Process uninstaller = Process::start(folder / "Uninstall.exe", L"/S _?=" + folder.wstring());
    return uninstaller.waitForExit(60s);
}

std::filesystem::path systemFolder() {
    wchar_t buffer[MAX_PATH] = {};
    GetSystemDirectoryW(buffer, MAX_PATH);
    return buffer;
}

Process startSaverAsWindowsDoes() {
    const std::wstring saver = userString(kDesktopKey, kSaverValue).value_or(L"");
    // The path is put on the command line without quotes, exactly as the registry holds it.
    return Process::startWithCommandLine(saver, saver + L" /s", systemFolder());
}

bool runTheEntrysQuietUninstall() {
    const auto command = userString(kUninstallKey, L"QuietUninstallString");
    if (!command) return false;
    const Process started = Process::startCommandLine(*command, systemFolder());
    const auto temporary = temporaryFolder();
    // The process started first may hand over to a copy in the temporary folder and exit early, so
    // the end is reached only when nothing runs from there. True means it finished in time; the
    // exit code is not judged.
    return started.waitForExit(30s).has_value() &&
           waitUntil([&] { return processesInside(temporary).empty(); }, 30s, 20ms);
}

bool uninstallQuietly() {
    // Must be read before the uninstaller runs, because the entry holding it is expected to
    // disappear.
    const auto folder = userString(kUninstallKey, L"InstallLocation");
    if (!folder || !runTheEntrysQuietUninstall()) return false;
    const auto uninstaller = std::filesystem::path(*folder) / "Uninstall.exe";
    // Success needs both traces gone: the registry entry and the uninstaller program.
    return waitUntil([&] { return !userKeyExists(kUninstallKey) && !present(uninstaller); }, 30s, 20ms);
}

void removeInstallation(const std::filesystem::path& folder) {
    // Goes before the deletions, which could remove the program the entry starts. Its result is
    // ignored because the folders are deleted either way, and the error code keeps missing folders
    // from throwing.
    if (userKeyExists(kUninstallKey)) uninstallQuietly();
    std::error_code error;
    std::filesystem::remove_all(folder, error);
    std::filesystem::remove_all(startMenuFolder(), error);
}

}  // namespace halvora::test
