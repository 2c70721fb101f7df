#include "runtime/end_program.h"

#include <windows.h>

namespace halvora::runtime {
namespace {

DWORD WINAPI EndAfter(void* limitMs) {
    Sleep(static_cast<DWORD>(reinterpret_cast<std::uintptr_t>(limitMs)));
    // Not ExitProcess: it would wait for the libraries' detach handlers, and one of them may
    // wait for the lock that the stuck thread holds. The system closes the process's devices.
    TerminateProcess(GetCurrentProcess(), 0);
    return 0;
}

}  // namespace

void EndProgram() {
    // ExitProcess runs no window handler and none of the program's own exit handlers.
    ExitProcess(0);
}

bool EndProgramWithin(std::uint32_t limitMs) {
    HANDLE watch = CreateThread(nullptr, 0, EndAfter, reinterpret_cast<void*>(std::uintptr_t{limitMs}), 0, nullptr);
    if (watch == nullptr) return false;
    CloseHandle(watch);
    return true;
}

}  // namespace halvora::runtime
