#include "runtime/application.h"

#include <objbase.h>

#include <algorithm>
#include <vector>

#include "runtime/form.h"
#include "runtime/steps.h"
#include "runtime/timer.h"

namespace halvora::runtime {
namespace {

constexpr wchar_t kApplicationClass[] = L"HalvoraApplication";

std::vector<Form*>& LoadedForms() {
    static std::vector<Form*> forms;
    return forms;
}

bool startupReturned = false;

// Closing the application window unloads every form that agrees; the loop ends once none is left.
void UnloadEveryForm() {
    const std::vector<Form*> forms = LoadedForms();
    for (Form* form : forms) {
        RunStep([form] { form->Unload(); });
    }
    if (LoadedForms().empty()) PostQuitMessage(0);
}

LRESULT CALLBACK ApplicationProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
    switch (message) {
        case WM_TIMER:
            Timer::DeliverTick(static_cast<unsigned long long>(wParam));
            return 0;
        case WM_CLOSE:
            UnloadEveryForm();
            return 0;
        case WM_ENDSESSION:
            // The session ends (logoff, shutdown): the process may be ended any time after this
            // returns, so the forms unload now, their query-unload handlers included.
            if (wParam != FALSE) UnloadEveryForm();
            return 0;
        default:
            return DefWindowProcW(window, message, wParam, lParam);
    }
}

HWND CreateApplicationWindow() {
    WNDCLASSEXW windowClass{};
    windowClass.cbSize = sizeof(windowClass);
    windowClass.lpfnWndProc = ApplicationProc;
    windowClass.hInstance = GetModuleHandleW(nullptr);
    windowClass.lpszClassName = kApplicationClass;
    RegisterClassExW(&windowClass);
    // A top-level window, never shown: owner of the forms, so that they have no taskbar button.
    return CreateWindowExW(0, kApplicationClass, L"", WS_POPUP, 0, 0, 0, 0, nullptr, nullptr, GetModuleHandleW(nullptr),
                           nullptr);
}

bool PumpOne(MSG& message) {
    const BOOL got = GetMessageW(&message, nullptr, 0, 0);
    if (got == 0 || got == -1) return false;
    // Tab moves the focus between a form's controls (Shift+Tab backwards), as in a dialog.
    // No other dialog key is taken: Enter and Space stay with the focused control.
    const HWND form =
        message.message == WM_KEYDOWN && message.wParam == VK_TAB ? GetAncestor(message.hwnd, GA_ROOT) : nullptr;
    const std::vector<Form*>& forms = LoadedForms();
    if (form != nullptr &&
        std::any_of(forms.begin(), forms.end(), [form](const Form* loaded) { return loaded->Window() == form; })) {
        // A window inside a control (a combo box's text field) stands for that control.
        HWND current = message.hwnd;
        while (current != form && GetParent(current) != form &&
               !(GetWindowLongPtrW(GetParent(current), GWL_EXSTYLE) & WS_EX_CONTROLPARENT))
            current = GetParent(current);
        if (current == form) current = nullptr;
        const bool backwards = GetKeyState(VK_SHIFT) < 0;
        // Without a control to start from, backwards gives nothing: the last control is the
        // one before the first.
        if (current == nullptr && backwards) current = GetNextDlgTabItem(form, nullptr, FALSE);
        if (const HWND next = GetNextDlgTabItem(form, current, backwards)) SetFocus(next);
        return true;
    }
    TranslateMessage(&message);
    DispatchMessageW(&message);
    return true;
}

}  // namespace

HWND ApplicationWindow() {
    static HWND window = CreateApplicationWindow();
    return window;
}

namespace {

int RunStartupAndLoop(void (*startup)()) {
    ApplicationWindow();
    RunStep(startup);
    startupReturned = true;
    if (LoadedForms().empty()) return 0;
    MSG message{};
    while (PumpOne(message)) {
    }
    return message.message == WM_QUIT ? static_cast<int>(message.wParam) : 0;
}

}  // namespace

int RunApplication(void (*startup)()) {
    // The shell's open verb and the common file dialog want COM on the thread that calls them.
    const HRESULT com = CoInitializeEx(nullptr, COINIT_APARTMENTTHREADED | COINIT_DISABLE_OLE1DDE);
    const int exitCode = RunStartupAndLoop(startup);
    if (SUCCEEDED(com)) CoUninitialize();
    return exitCode;
}

bool RunMessagesUntil(const std::function<bool()>& finished) {
    MSG message{};
    while (!finished()) {
        if (!PumpOne(message)) {
            // The outer loop must see the quit as well.
            PostQuitMessage(static_cast<int>(message.wParam));
            return false;
        }
    }
    return true;
}

int LoadedFormCount() { return static_cast<int>(LoadedForms().size()); }

namespace detail {

void NoteFormLoaded(Form& form) { LoadedForms().push_back(&form); }

void NoteFormUnloaded(Form& form) {
    auto& forms = LoadedForms();
    forms.erase(std::remove(forms.begin(), forms.end(), &form), forms.end());
    if (forms.empty() && startupReturned) PostQuitMessage(0);
}

}  // namespace detail
}  // namespace halvora::runtime
