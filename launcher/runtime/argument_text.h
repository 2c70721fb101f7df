#pragma once
// The command-line argument text: the command line after the program's own name and the
// blanks that separate them, with its case unchanged ("/p 1234", "/c:1234", "/s", or "").
#include <string>
#include <string_view>

namespace halvora::runtime {

// From a whole command line as the system gives it: the program name, quoted or not, comes
// first. Portable; tested without a system.
std::wstring ArgumentTextOf(std::wstring_view commandLine);

#ifdef _WIN32
// This process's argument text.
std::wstring ArgumentText();
#endif

}  // namespace halvora::runtime
