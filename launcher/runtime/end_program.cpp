#include "runtime/end_program.h"

#include <windows.h>

namespace halvora::runtime {

void EndProgram() {
    // ExitProcess runs no window handler and none of the program's own exit handlers.
    ExitProcess(0);
}

void AbandonProgram() {
    // ExitProcess would end the other threads and then call every library's detach handler,
    // which may wait for a lock the stuck thread held.
    TerminateProcess(GetCurrentProcess(), 0);
    ExitProcess(0);
}

}  // namespace halvora::runtime
