/*
 * Cuts the program name off the front of a command line and returns the rest as one string,
 * without splitting it into arguments. The overload that knows the program's paths first looks for
 * one of them at the start of an unquoted line, and otherwise falls back to the plain rule. Both
 * then skip the blanks before the arguments.
 */
#include "runtime/argument_text.h"

namespace halvora::runtime {
namespace {

bool IsBlank(wchar_t c) { return c == L' ' || c == L'\t'; }

// `i` may equal the size, and the result is then empty. Blanks at the end of the arguments stay.
std::wstring AfterBlanks(std::wstring_view commandLine, std::size_t i) {
    while (i < commandLine.size() && IsBlank(commandLine[i]))
        ++i;
    return std::wstring(commandLine.substr(i));
}

// Where the program name ends as the C runtime reads it for WinMain.
std::size_t EndOfProgramName(std::wstring_view commandLine) {
    std::size_t i = 0;
    if (i < commandLine.size() && commandLine[i] == L'"') {
        ++i;
        while (i < commandLine.size() && commandLine[i] != L'"')
            ++i;
        // Steps over the closing quote. When the quote never closes, the whole line counts as
        // program name and no argument text is left.
        if (i < commandLine.size()) ++i;
    } else {
        while (i < commandLine.size() && !IsBlank(commandLine[i]))
            ++i;
    }
    return i;
}

// The length of the own path that the unquoted command line starts with as a whole word.
std::size_t OwnPathAtStart(std::wstring_view commandLine, const std::vector<std::wstring>& ownPaths,
                           const SamePathName& samePath) {
    for (const std::wstring& path : ownPaths) {
        const std::size_t length = path.size();
        // A path without blanks needs no match here, because the first-blank rule finds the same
        // end.
        if (path.find_first_of(L" \t") == std::wstring::npos || commandLine.size() < length) continue;
        // With the path `C:\My App\a.scr` (15 characters), `C:\My App\a.scr /s` matches and leaves
        // "/s", while `C:\My App\a.screen` is refused here.
        if (length < commandLine.size() && !IsBlank(commandLine[length])) continue;
        if (samePath(commandLine.substr(0, length), path)) return length;
    }
    // Zero can only mean no match, since a path that gets past the checks holds a blank and so is
    // not empty.
    return 0;
}

}  // namespace

std::wstring ArgumentTextOf(std::wstring_view commandLine) {
    return AfterBlanks(commandLine, EndOfProgramName(commandLine));
}

std::wstring ArgumentTextOf(std::wstring_view commandLine, const std::vector<std::wstring>& ownPaths,
                            const SamePathName& samePath) {
    if (commandLine.empty() || commandLine.front() == L'"') return ArgumentTextOf(commandLine);
    if (const std::size_t length = OwnPathAtStart(commandLine, ownPaths, samePath)) {
        return AfterBlanks(commandLine, length);
    }
    return ArgumentTextOf(commandLine);
}

}  // namespace halvora::runtime
