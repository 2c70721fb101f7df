#pragma once
// Starts another program by its path in a normal, focused window, without arguments and
// without waiting for it.
#include <windows.h>

#include <string>

namespace halvora::runtime {

struct StartedProgram {
    bool started = false;
    // The process, for watching only (nullptr when not started); the caller closes it.
    HANDLE process = nullptr;
};

// Blanks in the path are safe: the path is the program's name, never split as a command line.
StartedProgram StartProgram(const std::wstring& path);

}  // namespace halvora::runtime
