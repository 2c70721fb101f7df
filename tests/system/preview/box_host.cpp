// A program of its own that holds a preview box, as the Display Properties dialog does, so a
// test can end that program abruptly. Writes the box's handle to the file named on its command
// line, then runs until it is ended.
#include <windows.h>

#include <cstdint>
#include <fstream>

#include "preview_box.h"

int WINAPI wWinMain(HINSTANCE, HINSTANCE, PWSTR commandLine, int) {
    const halvora::test::PreviewBox box(400, 300, 152, 112);
    {
        std::ofstream handleFile(commandLine, std::ios::binary);
        handleFile << static_cast<std::uint32_t>(reinterpret_cast<std::uintptr_t>(box.window())) << '\n';
    }
    MSG message{};
    while (GetMessageW(&message, nullptr, 0, 0) > 0)
        DispatchMessageW(&message);
    return 0;
}
