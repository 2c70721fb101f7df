#pragma once
// The command-line argument text: the command line after the program's own name and the
// blanks that separate them, with its case unchanged ("/p 1234", "/c:1234", "/s", or "").
#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace halvora::runtime {

// From a whole command line as the system gives it: the program name, quoted or not, comes
// first and ends at its closing quote, or at the first blank when it is not quoted.
// Portable; tested without a system.
std::wstring ArgumentTextOf(std::wstring_view commandLine);

// Whether two paths name the same file as the file system compares names (letter case aside).
using SamePathName = std::function<bool(std::wstring_view, std::wstring_view)>;

// The same, knowing the program's own paths (its long and its short form): a command line that
// starts, unquoted, with one of them followed by a blank or its end has that whole path as the
// program name, blanks inside it included. Windows' logon process starts the selected saver so:
// its stored path and " /s", without quotes.
std::wstring ArgumentTextOf(std::wstring_view commandLine, const std::vector<std::wstring>& ownPaths,
                            const SamePathName& samePath);

#ifdef _WIN32
// This process's argument text.
std::wstring ArgumentText();
#endif

}  // namespace halvora::runtime
