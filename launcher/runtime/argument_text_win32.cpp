#include <windows.h>

#include "runtime/argument_text.h"
#include "runtime/program_folder.h"

namespace halvora::runtime {
namespace {

// The file system's comparison of names: ordinal, letter case ignored.
bool SameName(std::wstring_view a, std::wstring_view b) {
    return CompareStringOrdinal(a.data(), static_cast<int>(a.size()), b.data(), static_cast<int>(b.size()), TRUE) ==
           CSTR_EQUAL;
}

}  // namespace

std::wstring ArgumentText() {
    return ArgumentTextOf(GetCommandLineW(), ProgramPathForms(), SameName);
}

}  // namespace halvora::runtime
