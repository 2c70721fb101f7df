#include "runtime/end_program.h"

#include <windows.h>

namespace halvora::runtime {

void EndProgram() {
    // ExitProcess runs no window handler and none of the program's own exit handlers.
    ExitProcess(0);
}

}  // namespace halvora::runtime
