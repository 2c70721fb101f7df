// Asks the system, as a program newly started would, whether the screen saver is switched on:
// exit code 1 for on, 0 for off, 2 when the question fails.
#include <windows.h>

int main() {
    BOOL active = FALSE;
    if (!SystemParametersInfoW(SPI_GETSCREENSAVEACTIVE, 0, &active, 0)) return 2;
    return active ? 1 : 0;
}
