#pragma once
// One run of "Halvora.scr /c" in a sandbox: the settings file written first, the dialog found
// by its title, its controls by their child-window ids, and input sent as a user makes it.
#include <windows.h>

#include <optional>
#include <string>

#include "dialog/dialog_control_ids.h"
#include "driver/driver.h"

namespace halvora::test {

class DialogSession {
public:
    DialogSession();
    ~DialogSession();

    Sandbox& sandbox() { return sandbox_; }
    std::string iniBytes() const { return sandbox_.readFile("Halvora.ini"); }
    std::map<std::string, std::string> iniValues() const { return sectionValues(iniBytes()); }
    // A sound file `name` beside the launcher, and a settings file that chooses it; its path.
    std::string storeSoundFileSetting(const std::string& name);

    // Starts the launcher with "/c" and waits until the dialog stands painted on the screen.
    void open();
    HWND form() const { return form_; }
    const Process& process() const { return *process_; }

    HWND control(int id) const;
    RECT screenRect(int id) const;
    POINT centreOf(int id) const;
    void click(int id);

    // The option marks: which of Img_BGM(0..2) shows the selected (blue) picture.
    std::optional<int> selectedMark() const;
    int selectedMarkCount() const;
    std::wstring text(int id) const;  // a control's window text, asked across processes
    bool enabled(int id) const { return IsWindowEnabled(control(id)) != FALSE; }

    // Clicks into the repeat box's text field and types `keys` ("0"-"9", ".", "a"-"z").
    void typeIntoRepeatBox(const std::string& keys);

    // Clicks Cmd_BGM and gives the Open File dialog, or nothing when none came within `wait`.
    HWND chooseFileDialog(std::chrono::milliseconds wait);

    // True when the launcher ended within the bounded wait.
    bool ended();

private:
    Sandbox sandbox_;
    std::optional<Process> process_;
    HWND form_ = nullptr;
};

inline constexpr wchar_t kDialogTitle[] = L"<Halvora>";
inline constexpr wchar_t kOpenFileTitle[] = L"ﾌｧｲﾙを開く";

// The descendant of `parent` with the child-window id `id`, or nothing.
HWND childWithId(HWND parent, int id);

// Text asked with WM_GETTEXT, which the system carries across processes.
std::wstring remoteText(HWND window);

}  // namespace halvora::test
