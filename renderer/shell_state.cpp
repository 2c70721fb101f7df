#include "shell_state.h"

ShellState& shell() {
    static ShellState state;
    return state;
}
