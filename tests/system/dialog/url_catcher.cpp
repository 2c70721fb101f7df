// Stands in for the web browser in a test: writes the command line it was started with to
// "opened.txt" beside itself and ends.
#include <windows.h>

#include <filesystem>
#include <fstream>
#include <string>

int WINAPI WinMain(HINSTANCE, HINSTANCE, LPSTR, int) {
    wchar_t self[MAX_PATH] = {};
    GetModuleFileNameW(nullptr, self, MAX_PATH);
    std::wstring folder(self);
    folder.resize(folder.find_last_of(L'\\'));
    const std::wstring line = GetCommandLineW();
    std::ofstream out(std::filesystem::path(folder + L"\\opened.txt"), std::ios::binary);
    for (wchar_t c : line)
        out.put(c < 128 ? static_cast<char>(c) : '?');
    return 0;
}
