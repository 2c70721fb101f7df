#pragma once
// What the launcher's system tests share: a sandbox with the programs, the launcher's windows,
// its message box, and the renderer's end by user input.
#include <windows.h>

#include <chrono>
#include <optional>
#include <string>

#include "driver/driver.h"

namespace halvora::test {

inline constexpr wchar_t kHostTitle[] = L"Tavrin_Main";
inline constexpr wchar_t kMessageText[] = L"Halvora.dll が Halvora.scr と同じﾌｫﾙﾀﾞに見つかりません！";

std::filesystem::path RendererStandIn();

// The message box of the given process ("#32770" titled "Halvora"), if it shows one.
HWND FindMessageBox(DWORD processId);
struct MessageBoxLook {
    std::wstring title;
    std::wstring text;
    int visibleButtons = 0;
    bool okButton = false;
    bool icon = false;
};
MessageBoxLook LookAt(HWND messageBox);

// Ends the real renderer the way a user does, once its full-screen window is in front: a mouse
// click over it.
void EndRendererByClick();

// How long, after the renderer's window vanished, the launcher's process took to end; nothing
// when either did not happen within `timeout`.
std::optional<std::chrono::microseconds> LauncherEndAfterRendererWindow(const Process& launcher,
                                                                        std::chrono::milliseconds timeout);

}  // namespace halvora::test
