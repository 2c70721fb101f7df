#include "runtime/argument_text.h"

namespace halvora::runtime {

std::wstring ArgumentTextOf(std::wstring_view commandLine) {
    // The program name ends at its closing quote, or at the first blank when it is not
    // quoted, as the C runtime reads it for WinMain.
    std::size_t i = 0;
    if (i < commandLine.size() && commandLine[i] == L'"') {
        ++i;
        while (i < commandLine.size() && commandLine[i] != L'"')
            ++i;
        if (i < commandLine.size()) ++i;
    } else {
        while (i < commandLine.size() && commandLine[i] != L' ' && commandLine[i] != L'\t')
            ++i;
    }
    while (i < commandLine.size() && (commandLine[i] == L' ' || commandLine[i] == L'\t'))
        ++i;
    return std::wstring(commandLine.substr(i));
}

}  // namespace halvora::runtime
