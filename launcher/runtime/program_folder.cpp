#include "runtime/program_folder.h"

#include <windows.h>

namespace halvora::runtime {
namespace {

template <typename Char, typename Call>
std::basic_string<Char> FolderOfModule(Call getModuleFileName) {
    std::basic_string<Char> path(MAX_PATH, Char{});
    for (;;) {
        const DWORD length = getModuleFileName(path.data(), static_cast<DWORD>(path.size()));
        if (length == 0) return {};
        if (length < path.size()) {
            path.resize(length);
            break;
        }
        path.resize(path.size() * 2);
    }
    const auto lastSlash = path.find_last_of(static_cast<Char>('\\'));
    // A drive root gives "C:", so that joining "\" and a name never doubles the separator.
    return lastSlash == std::basic_string<Char>::npos ? std::basic_string<Char>() : path.substr(0, lastSlash);
}

}  // namespace

std::wstring ProgramFolder() {
    return FolderOfModule<wchar_t>(
        [](wchar_t* buffer, DWORD size) { return GetModuleFileNameW(nullptr, buffer, size); });
}

std::string ProgramFolderAnsi() {
    return FolderOfModule<char>([](char* buffer, DWORD size) { return GetModuleFileNameA(nullptr, buffer, size); });
}

}  // namespace halvora::runtime
