/*
 * Runs the settings dialog in a sandbox and works it from outside its process, through window
 * messages, mouse and key input, and pixels read back from the screen. A test builds a session,
 * writes settings if it needs them, and calls open(), which starts the program and fills process_
 * and form_. Lookups, clicks and typing rest on those two, so they come after open(). Which option
 * is selected is judged by screen colours alone.
 */
#include "dialog_session.h"

#include <gtest/gtest.h>

#include <stdexcept>
#include <utility>

namespace halvora::test {
namespace {

using namespace std::chrono_literals;

struct ChildSearch {
    int id;
    HWND found;
};

// EnumChildWindows stops at FALSE, so the first window with the id wins. It also walks
// grandchildren, which is how controls inside the picture box are found from the form.
BOOL CALLBACK matchId(HWND window, LPARAM search) {
    auto* s = reinterpret_cast<ChildSearch*>(search);
    if (GetDlgCtrlID(window) != s->id) return TRUE;
    s->found = window;
    return FALSE;
}

// High blue alone proves nothing on the picture box's grey: its middle band {250, 250, 250} passes
// b > 200 but fails r < 60.
bool isSelectedBlue(const Rgb& pixel) { return pixel.b > 200 && pixel.r < 60 && pixel.g < 120; }

// Virtual key codes of digits and capital letters equal their ASCII codes, so 'a' becomes 'A' and
// '7' passes through; the period needs a code of its own.
WORD keyOf(char key) {
    if (key == '.') return VK_OEM_PERIOD;
    if (key >= 'a' && key <= 'z') return static_cast<WORD>(key - 'a' + 'A');
    return static_cast<WORD>(key);
}

}  // namespace

std::wstring remoteText(HWND window) {
    wchar_t buffer[1024] = {};
    DWORD_PTR copied = 0;
    // A dialog that does not answer ends the call after about 5 s, and the zeroed buffer then
    // reads as an empty text. Longer texts are cut to 1023 characters and the terminator.
    SendMessageTimeoutW(window, WM_GETTEXT, std::size(buffer), reinterpret_cast<LPARAM>(buffer), SMTO_ABORTIFHUNG, 5000,
                        &copied);
    return std::wstring(buffer);
}

DialogSession::DialogSession(const std::filesystem::path& programFolder)
    : programFolder_(sandbox_.copyProgramsInto(programFolder)) {}

std::string DialogSession::iniBytes() const { return fileBytes(programFolder_ / L"Halvora.ini"); }

DialogSession::~DialogSession() {
    // Runs before the members are destroyed, so a dialog that a failed test left open is killed
    // before sandbox_ goes.
    if (process_) process_->kill();
}

std::string DialogSession::storeSoundFileSetting(const std::string& name) {
    sandbox_.writeFile(name, "ID3");
    const std::string music = sandbox_.file(name).string();
    writeIni(settingsFile(" 2", " 0", music));
    return music;
}

void DialogSession::writeIni(const std::string& bytes) const { writeFileBytes(programFolder_ / L"Halvora.ini", bytes); }

void DialogSession::open() {
    restCursorAt(40, 40);
    process_.emplace(Process::start(programFolder_ / L"Halvora.scr", L"/c"));
    form_ = waitForWindow(nullptr, kDialogTitle, 20s);
    if (form_ == nullptr) throw std::runtime_error("the settings dialog did not appear");
    const bool shown = waitUntil([&] { return IsWindowVisible(form_) != FALSE; }, 10s);
    if (!shown) throw std::runtime_error("the settings dialog was not shown");
    process_->waitForIdle(5s);
    // Painted: the form's and the picture box's top rows carry their band colours.
    const auto topRowPainted = [](HWND window, Rgb colour) {
        POINT origin{0, 0};
        ClientToScreen(window, &origin);
        return waitUntil(
            [&] {
                return ScreenShot::ofRect({origin.x, origin.y, origin.x + 4, origin.y + 1}).at(1, 0) == colour;
            },
            5s, 20ms);
    };
    // The results are dropped: a top row that never takes its colour costs 5 s, and the test then
    // goes on to its own checks.
    topRowPainted(form_, Rgb{0, 0, 30});
    topRowPainted(control(halvora::dialog::kIdPictureBox), Rgb{30, 30, 30});
    Sleep(100);
}

HWND fileNameField(HWND openFile) {
    struct Search {
        HWND found = nullptr;
    } search;
    EnumChildWindows(
        openFile,
        [](HWND window, LPARAM found) -> BOOL {
            constexpr int kFileNameEdit = 0x480;
            constexpr int kFileNameCombo = 0x47c;
            const int id = GetDlgCtrlID(window);
            if (windowClass(window) != L"Edit" || (id != kFileNameEdit && id != kFileNameCombo)) return TRUE;
            reinterpret_cast<Search*>(found)->found = window;
            return FALSE;
        },
        reinterpret_cast<LPARAM>(&search));
    return search.found;
}

void chooseInOpenFile(HWND openFile, const std::wstring& path) {
    const HWND field = fileNameField(openFile);
    ASSERT_NE(field, nullptr);
    SendMessageTimeoutW(field, WM_SETTEXT, 0, reinterpret_cast<LPARAM>(path.c_str()), SMTO_ABORTIFHUNG, 5000, nullptr);
    // Posted, not sent, so this call does not block while the dialog handles OK; the wait below
    // watches for its end instead.
    PostMessageW(openFile, WM_COMMAND, MAKEWPARAM(IDOK, BN_CLICKED),
                 reinterpret_cast<LPARAM>(GetDlgItem(openFile, IDOK)));
    ASSERT_TRUE(waitForNoWindow(nullptr, kOpenFileTitle, 10s));
}

HWND childWithId(HWND parent, int id) {
    ChildSearch search{id, nullptr};
    EnumChildWindows(parent, matchId, reinterpret_cast<LPARAM>(&search));
    return search.found;
}

HWND DialogSession::control(int id) const { return childWithId(form_, id); }

RECT DialogSession::screenRect(int id) const { return windowRect(control(id)); }

POINT DialogSession::centreOf(int id) const {
    const RECT place = screenRect(id);
    return {(place.left + place.right) / 2, (place.top + place.bottom) / 2};
}

void DialogSession::click(int id) {
    // As a user does: the pointer comes over the control first, then the button goes down and
    // up (the push button raises Click only for a press that followed a hover).
    const POINT centre = centreOf(id);
    const HWND target = control(id);
    const bool isCommand = windowClass(target) == L"Tavrin.Command";
    // The look of the button before the pointer comes, once any repaint still under way (after
    // a closed Open File dialog, say) has settled.
    ScreenShot before = ScreenShot::ofWindow(target);
    if (isCommand) {
        // The predicate sleeps 60 ms itself and moves `before` on each time, so two equal shots in
        // a row end the loop, and the last one is the baseline for the hover check.
        waitUntil(
            [&] {
                Sleep(60);
                ScreenShot now = ScreenShot::ofWindow(target);
                const bool settled = now.countDifferent(before) == 0;
                before = std::move(now);
                return settled;
            },
            3s, 0ms);
    }
    moveCursorTo(centre.x, centre.y);
    process_->waitForIdle(2s);
    Sleep(150);
    if (isCommand) {
        // The hover shows as the highlight skin; on a loaded machine the button's 100 ms hover
        // timer can be late, so wait until the button has seen the pointer.
        waitUntil([&] { return ScreenShot::ofWindow(target).countDifferent(before) > 0; }, 3s, 20ms);
    }
    // Pressed even when no highlight came in time, so a button whose look never changes costs the
    // full 3 s first.
    pressButtonAt(centre.x, centre.y);
    process_->waitForIdle(2s);
    Sleep(150);
}

// With several marks blue the highest index wins, so a test that needs exactly one also asks
// selectedMarkCount().
std::optional<int> DialogSession::selectedMark() const {
    std::optional<int> selected;
    for (int i = 0; i < 3; ++i) {
        const RECT mark = screenRect(halvora::dialog::kIdOptionMark + i);
        if (isSelectedBlue(ScreenShot::ofRect(mark).at(6, 6))) selected = i;
    }
    return selected;
}

int DialogSession::selectedMarkCount() const {
    int count = 0;
    for (int i = 0; i < 3; ++i) {
        const RECT mark = screenRect(halvora::dialog::kIdOptionMark + i);
        if (isSelectedBlue(ScreenShot::ofRect(mark).at(6, 6))) ++count;
    }
    return count;
}

std::wstring DialogSession::text(int id) const { return remoteText(control(id)); }

void DialogSession::typeIntoRepeatBox(const std::string& keys) {
    const RECT box = screenRect(halvora::dialog::kIdRepeatBox);
    // Eight pixels in from the top left lands in the text field, clear of the drop-down arrow at
    // the right; the click also gives it the focus the keys need.
    clickAt(box.left + 8, box.top + 8);
    process_->waitForIdle(2s);
    for (char key : keys)
        pressKey(keyOf(key));
    process_->waitForIdle(2s);
    Sleep(100);
}

HWND DialogSession::chooseFileDialog(std::chrono::milliseconds wait) {
    click(halvora::dialog::kIdChooseFile);
    return waitForWindow(nullptr, kOpenFileTitle, wait);
}

bool DialogSession::ended() { return process_->waitForExit(10s).has_value(); }

}  // namespace halvora::test
