#pragma once
// The running program's own path and folder. The folder comes without a trailing "\"; the
// launcher joins "\" and a file name to it.
#include <string>
#include <vector>

namespace halvora::runtime {

std::wstring ProgramFolder();
// The program's path as it was loaded, and its long and its short form where they differ.
std::vector<std::wstring> ProgramPathForms();

}  // namespace halvora::runtime
