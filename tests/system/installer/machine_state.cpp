/*
 * Takes a snapshot of the saver values, the uninstall entry and the watched files as three sorted
 * maps, and lists how two snapshots differ. File contents are held in memory in full, so a change
 * of a single byte shows up.
 */
#include "machine_state.h"

#include <windows.h>

#include "installation.h"

namespace halvora::test {
namespace {

namespace fs = std::filesystem;

// Accepts a single file as well as a folder; a path that does not exist adds nothing, so its later
// creation is reported as new.
void addFiles(const fs::path& watched, std::map<std::wstring, std::string>& files) {
    std::error_code error;
    if (fs::is_regular_file(watched, error)) {
        files[watched.wstring()] = fileBytes(watched);
        return;
    }
    if (!fs::is_directory(watched, error)) return;
    // The closing backslash marks a folder, so empty folders are recorded too, and a file replaced
    // by a folder of the same name shows as one gone and one new.
    files[watched.wstring() + L"\\"] = "";
    for (const auto& item : fs::recursive_directory_iterator(watched, error)) {
        if (item.is_directory(error)) {
            files[item.path().wstring() + L"\\"] = "";
        } else {
            files[item.path().wstring()] = fileBytes(item.path());
        }
    }
}

template <typename Value>
void describe(const char* what, const std::map<std::wstring, Value>& before, const std::map<std::wstring, Value>& after,
              std::string& out) {
    // The first pass finds what is gone or changed, the second what is new, so each name gives at
    // most one line.
    for (const auto& [name, value] : before) {
        const auto found = after.find(name);
        if (found == after.end()) {
            out += std::string(what) + " " + utf8(name) + " is gone\n";
        } else if (found->second != value) {
            out += std::string(what) + " " + utf8(name) + " changed\n";
        }
    }
    for (const auto& [name, value] : after) {
        if (!before.count(name)) out += std::string(what) + " " + utf8(name) + " is new\n";
    }
}

}  // namespace

MachineState machineState(const std::vector<fs::path>& watchedFolders) {
    MachineState state;
    for (const wchar_t* value : {kSaverValue, kActiveValue}) {
        // A missing value is left out, which keeps it distinct from an empty one.
        if (const auto text = userString(kDesktopKey, value)) state.desktop[value] = *text;
    }
    state.entry = userValues(kUninstallKey);
    for (const fs::path& folder : watchedFolders)
        addFiles(folder, state.files);
    return state;
}

std::string differences(const MachineState& before, const MachineState& after) {
    std::string out;
    describe("desktop value", before.desktop, after.desktop, out);
    describe("entry value", before.entry, after.entry, out);
    describe("file", before.files, after.files, out);
    return out;
}

std::string utf8(const std::wstring& text) {
    // The conversion below treats a length of zero as an error.
    if (text.empty()) return {};
    const int size = WideCharToMultiByte(CP_UTF8, 0, text.data(), static_cast<int>(text.size()), nullptr, 0, nullptr, nullptr);
    std::string out(static_cast<std::size_t>(size), '\0');
    WideCharToMultiByte(CP_UTF8, 0, text.data(), static_cast<int>(text.size()), out.data(), size, nullptr, nullptr);
    return out;
}

}  // namespace halvora::test
