// Stands in for Halvora.dll where a test needs a renderer that is slow to show its window, or
// never shows one. It reads "stand_in.txt" beside itself: the milliseconds before its window
// "Tavrin_VC" appears, or -1 for no window at all (it then just lives 30 s).
#include <windows.h>

#include <fstream>
#include <string>

namespace {

int WindowDelayMs() {
    char path[MAX_PATH] = {};
    GetModuleFileNameA(nullptr, path, MAX_PATH);
    std::string folder(path);
    folder.resize(folder.find_last_of('\\'));
    std::ifstream settings(folder + "\\stand_in.txt");
    int delay = 0;
    settings >> delay;
    return delay;
}

LRESULT CALLBACK StandInProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
    if (message == WM_DESTROY) PostQuitMessage(0);
    return DefWindowProcW(window, message, wParam, lParam);
}

}  // namespace

int WINAPI WinMain(HINSTANCE instance, HINSTANCE, LPSTR, int show) {
    const int delay = WindowDelayMs();
    if (delay < 0) {
        Sleep(30000);
        return 0;
    }
    Sleep(static_cast<DWORD>(delay));
    WNDCLASSW windowClass{};
    windowClass.lpfnWndProc = StandInProc;
    windowClass.hInstance = instance;
    windowClass.lpszClassName = L"HalvoraRendererStandIn";
    RegisterClassW(&windowClass);
    const HWND window = CreateWindowExW(0, L"HalvoraRendererStandIn", L"Tavrin_VC", WS_POPUP, 0, 0, 64, 64, nullptr,
                                        nullptr, instance, nullptr);
    ShowWindow(window, show);
    MSG message;
    while (GetMessageW(&message, nullptr, 0, 0) > 0)
        DispatchMessageW(&message);
    return 0;
}
