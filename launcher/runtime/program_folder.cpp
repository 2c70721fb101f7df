/*
 * Finds where the running executable lies, and the other spellings its path can have. Both public
 * functions start from ProgramPath, which returns an empty text when the system call fails.
 */
#include "runtime/program_folder.h"

#include <windows.h>

#include <algorithm>

#include "runtime/path_forms.h"

namespace halvora::runtime {
namespace {

std::wstring ProgramPath() {
    std::wstring path(MAX_PATH, L'\0');
    for (;;) {
        const DWORD length = GetModuleFileNameW(nullptr, path.data(), static_cast<DWORD>(path.size()));
        if (length == 0) return {};
        // A truncated path reports the full buffer size, so only a smaller length proves that the
        // path fitted. Otherwise the buffer doubles, from 260 to 520 and so on, and the call is
        // repeated.
        if (length < path.size()) {
            path.resize(length);
            return path;
        }
        path.resize(path.size() * 2);
    }
}

}  // namespace

std::wstring ProgramFolder() {
    const std::wstring path = ProgramPath();
    const auto lastSlash = path.find_last_of(L'\\');
    // A drive root gives "C:", so that joining "\" and a name never doubles the separator.
    return lastSlash == std::wstring::npos ? std::wstring() : path.substr(0, lastSlash);
}

std::vector<std::wstring> ProgramPathForms() {
    const std::wstring loaded = ProgramPath();
    std::vector<std::wstring> forms{loaded};
    for (const std::wstring& form : {LongPathForm(loaded), ShortPathForm(loaded)}) {
        // The comparison is exact, so forms that differ only in letter case are both listed. The
        // path as loaded stays first.
        if (!form.empty() && std::find(forms.begin(), forms.end(), form) == forms.end()) forms.push_back(form);
    }
    return forms;
}

}  // namespace halvora::runtime
