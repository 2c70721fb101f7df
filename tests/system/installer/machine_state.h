#pragma once
// What an installer run may change on a user's machine, taken before and after a run that must
// change nothing: the selected saver, the uninstall entry, and the files below some folders.
#include <filesystem>
#include <map>
#include <string>
#include <vector>

namespace halvora::test {

struct MachineState {
    std::map<std::wstring, std::wstring> desktop;  // SCRNSAVE.EXE and ScreenSaveActive, when present
    std::map<std::wstring, std::wstring> entry;    // every value of the uninstall entry, as text
    std::map<std::wstring, std::string> files;     // every file (its bytes) and folder ("/") below the watched ones
    bool operator==(const MachineState&) const = default;
};

MachineState machineState(const std::vector<std::filesystem::path>& watchedFolders);
// What differs, one line each, in UTF-8; empty when nothing does.
std::string differences(const MachineState& before, const MachineState& after);

// UTF-8, for test logs that show Japanese folder and user names.
std::string utf8(const std::wstring& text);

}  // namespace halvora::test
