#pragma once
// The folder that holds the running program, without a trailing "\"; the launcher joins "\" and
// a file name to it.
#include <string>

namespace halvora::runtime {

std::wstring ProgramFolder();
// The same in the system's ANSI code page, for the ANSI platform calls (settings file).
std::string ProgramFolderAnsi();

}  // namespace halvora::runtime
