/*
 * Asks the file system for another spelling of a path, with one template serving both calls
 * because they share the same signature and length rules.
 */
#include "runtime/path_forms.h"

#include <windows.h>

namespace halvora::runtime {
namespace {

// `convert` is GetLongPathNameW or GetShortPathNameW.
template <typename Convert>
std::wstring OtherForm(const std::wstring& path, Convert convert) {
    const DWORD needed = convert(path.c_str(), nullptr, 0);
    if (needed == 0) return {};
    std::wstring form(needed, L'\0');
    const DWORD length = convert(path.c_str(), form.data(), needed);
    // On success the length leaves out the terminator that `needed` included, so it is smaller. A
    // length that is not smaller means the form grew between the two calls.
    if (length == 0 || length >= needed) return {};
    form.resize(length);
    return form;
}

}  // namespace

std::wstring LongPathForm(const std::wstring& path) { return OtherForm(path, GetLongPathNameW); }
std::wstring ShortPathForm(const std::wstring& path) { return OtherForm(path, GetShortPathNameW); }

}  // namespace halvora::runtime
