#pragma once
// One run of "Halvora.scr /c" in a sandbox: the settings file written first, the dialog found
// by its title, its controls by their child-window ids, and input sent as a user makes it.
#include <windows.h>

#include <optional>
#include <string>

#include "dialog/band_shading.h"
#include "dialog/dialog_control_ids.h"
#include "driver/driver.h"

namespace halvora::test {

class DialogSession {
public:
    // The programs go into `programFolder` of the sandbox (its top when empty), which is made.
    explicit DialogSession(const std::filesystem::path& programFolder = {});
    ~DialogSession();

    Sandbox& sandbox() { return sandbox_; }
    const std::filesystem::path& programFolder() const { return programFolder_; }
    // The settings file beside the launcher, as bytes (empty when missing).
    std::string iniBytes() const;
    void writeIni(const std::string& bytes) const;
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
    std::filesystem::path programFolder_;
    std::optional<Process> process_;
    HWND form_ = nullptr;
};

inline constexpr wchar_t kDialogTitle[] = L"<Halvora>";
inline constexpr wchar_t kOpenFileTitle[] = L"ﾌｧｲﾙを開く";

// The file name field of the Open File dialog: an edit box (edt1), or the edit inside the
// file name combo box (cmb13), which Wine's dialog nests in an extended combo box.
HWND fileNameField(HWND openFile);
// Types `path` into the Open File dialog's file name field and confirms it.
void chooseInOpenFile(HWND openFile, const std::wstring& path);

// A colour of the dialog's shading as a screen shot shows it.
inline Rgb rgbOf(const dialog::BandColour& colour) { return {colour.red, colour.green, colour.blue}; }

// The descendant of `parent` with the child-window id `id`, or nothing.
HWND childWithId(HWND parent, int id);

// Text asked with WM_GETTEXT, which the system carries across processes.
std::wstring remoteText(HWND window);

}  // namespace halvora::test
