#pragma once
#include <windows.h>

#include <chrono>
#include <optional>

namespace halvora::test {

// A Windows program under Wine is a process of the Unix side too, whose /proc entry (read
// through Wine's Z: drive) tells what Wine does not: GetProcessTimes of another process
// reports no processor time there.

// The Unix process id of the Windows process `processId` of this Wine prefix: among the
// processes whose /proc command line starts with the program's file and whose environment
// names this prefix, the one that holds in its memory a mark the test wrote into the Windows
// process's (so two of one program are never taken for each other). Nothing when none does.
std::optional<int> unixProcessId(DWORD processId);

// The processor time (user and system) the Unix process has used so far, at the kernel's
// 10 ms resolution; nothing when it has gone.
std::optional<std::chrono::milliseconds> unixProcessorTime(int unixProcessId);

}  // namespace halvora::test
