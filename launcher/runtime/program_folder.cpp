#include "runtime/program_folder.h"

#include <windows.h>

#include <algorithm>

namespace halvora::runtime {
namespace {

std::wstring ProgramPath() {
    std::wstring path(MAX_PATH, L'\0');
    for (;;) {
        const DWORD length = GetModuleFileNameW(nullptr, path.data(), static_cast<DWORD>(path.size()));
        if (length == 0) return {};
        if (length < path.size()) {
            path.resize(length);
            return path;
        }
        path.resize(path.size() * 2);
    }
}

// `convert` is GetLongPathNameW or GetShortPathNameW; empty when the system has no such form.
template <typename Convert>
std::wstring OtherForm(const std::wstring& path, Convert convert) {
    const DWORD needed = convert(path.c_str(), nullptr, 0);
    if (needed == 0) return {};
    std::wstring form(needed, L'\0');
    const DWORD length = convert(path.c_str(), form.data(), needed);
    if (length == 0 || length >= needed) return {};
    form.resize(length);
    return form;
}

}  // namespace

std::wstring ProgramFolder() {
    const std::wstring path = ProgramPath();
    const auto lastSlash = path.find_last_of(L'\\');
    // A drive root gives "C:", so that joining "\" and a name never doubles the separator.
    return lastSlash == std::wstring::npos ? std::wstring() : path.substr(0, lastSlash);
}

std::string ProgramFolderAnsi() {
    std::string path(MAX_PATH, '\0');
    const DWORD length = GetModuleFileNameA(nullptr, path.data(), static_cast<DWORD>(path.size()));
    path.resize(length < path.size() ? length : 0);
    const auto lastSlash = path.find_last_of('\\');
    return lastSlash == std::string::npos ? std::string() : path.substr(0, lastSlash);
}

std::vector<std::wstring> ProgramPathForms() {
    const std::wstring loaded = ProgramPath();
    std::vector<std::wstring> forms{loaded};
    for (std::wstring form : {OtherForm(loaded, GetLongPathNameW), OtherForm(loaded, GetShortPathNameW)}) {
        if (!form.empty() && std::find(forms.begin(), forms.end(), form) == forms.end()) forms.push_back(form);
    }
    return forms;
}

}  // namespace halvora::runtime
