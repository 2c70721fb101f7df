#include "shell_state.h"

namespace halvora::renderer {

// Made on first use, at the program's entry, and kept until the process ends.
ShellState& shell() {
    static ShellState state;
    return state;
}

}  // namespace halvora::renderer
