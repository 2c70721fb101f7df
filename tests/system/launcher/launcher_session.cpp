/*
 * Helpers that look at the launcher from outside, through its windows and its process handle.
 * FindMessageBox picks a dialog by its process and LookAt turns it into plain values a test can
 * compare. EndRendererByClick ends the renderer by input, and LauncherEndAfterRendererWindow is
 * meant to follow it at once, because it times the gap between two events by polling.
 */
#include "launcher_session.h"

#include <vector>

namespace halvora::test {

std::filesystem::path RendererStandIn() { return HALVORA_RENDERER_STAND_IN; }

HWND FindMessageBox(DWORD processId) {
    struct Search {
        DWORD processId;
        HWND found;
    } search{processId, nullptr};
    EnumWindows(
        [](HWND window, LPARAM parameter) -> BOOL {
            auto* s = reinterpret_cast<Search*>(parameter);
            DWORD owner = 0;
            GetWindowThreadProcessId(window, &owner);
            // The class alone would match dialogs of other programs, so the owning process must
            // match too, and a box not yet visible is passed over.
            if (owner == s->processId && windowClass(window) == L"#32770" && IsWindowVisible(window)) {
                s->found = window;
                return FALSE;
            }
            return TRUE;
        },
        reinterpret_cast<LPARAM>(&search));
    return search.found;
}

MessageBoxLook LookAt(HWND messageBox) {
    MessageBoxLook look;
    look.title = windowTitle(messageBox);
    wchar_t text[512] = {};
    GetDlgItemTextW(messageBox, 0xFFFF, text, 512);
    look.text = text;
    for (HWND child = GetWindow(messageBox, GW_CHILD); child != nullptr; child = GetWindow(child, GW_HWNDNEXT)) {
        if (!IsWindowVisible(child)) continue;
        const std::wstring kind = windowClass(child);
        if (_wcsicmp(kind.c_str(), L"Button") == 0) {
            ++look.visibleButtons;
            if (GetDlgCtrlID(child) == IDOK) look.okButton = true;
        }
        // Only a static control of the icon type that really holds an icon counts; the message
        // text is a static control as well.
        if (_wcsicmp(kind.c_str(), L"Static") == 0 && (GetWindowLongPtrW(child, GWL_STYLE) & SS_TYPEMASK) == SS_ICON &&
            SendMessageW(child, STM_GETICON, 0, 0) != 0) {
            look.icon = true;
        }
    }
    return look;
}

void EndRendererByClick() {
    waitForWindowInFront(nullptr, kRendererWindowTitle, 20s);
    // Where the cursor rests: a move on the way would end the session by itself.
    pressButton(MouseButton::Left);
}

std::optional<std::chrono::microseconds> LauncherEndAfterRendererWindow(const Process& launcher,
                                                                        std::chrono::milliseconds timeout) {
    using Clock = std::chrono::steady_clock;
    const auto deadline = Clock::now() + timeout;
    std::optional<Clock::time_point> vanished;
    while (Clock::now() < deadline) {
        // Only the first sighting of the missing window is kept. It is checked before the process,
        // so if both are gone in the same pass the result is a tiny delay and not nothing.
        if (!vanished && FindWindowW(nullptr, kRendererWindowTitle) == nullptr) vanished = Clock::now();
        if (WaitForSingleObject(launcher.handle(), 0) == WAIT_OBJECT_0) {
            const auto ended = Clock::now();
            // The launcher ended while the renderer's window was still there, so there is no delay
            // to report.
            if (!vanished) return std::nullopt;
            return std::chrono::duration_cast<std::chrono::microseconds>(ended - *vanished);
        }
        Sleep(1);
    }
    return std::nullopt;
}

}  // namespace halvora::test
