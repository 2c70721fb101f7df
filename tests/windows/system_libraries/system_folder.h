#pragma once
// The system folder, and whether a loaded library came from it.
#include <windows.h>

#include <filesystem>
#include <string>

namespace halvora::test {

inline bool sameFolder(const std::filesystem::path& a, const std::filesystem::path& b) {
    return CompareStringOrdinal(a.c_str(), -1, b.c_str(), -1, TRUE) == CSTR_EQUAL;
}

inline std::filesystem::path systemFolder() {
    wchar_t folder[MAX_PATH] = {};
    GetSystemDirectoryW(folder, MAX_PATH);
    return folder;
}

inline std::filesystem::path folderOf(HMODULE module) {
    wchar_t path[MAX_PATH] = {};
    GetModuleFileNameW(module, path, MAX_PATH);
    return std::filesystem::path(path).parent_path();
}

}  // namespace halvora::test
