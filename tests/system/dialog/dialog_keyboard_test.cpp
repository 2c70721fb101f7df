// The keyboard in the dialog: Tab moves the focus from control to control, and a push button
// that has it shows its focus skin but does nothing for Enter or Space.
#include <gtest/gtest.h>

#include <vector>

#include "button/button_resources.h"
#include "dialog_session.h"

namespace halvora::test {
namespace {

using namespace halvora::dialog;

// A skin picture's 4 x 4 corners, which the button copies unscaled.
struct Corners {
    std::vector<Rgb> topLeft, bottomRight;
    bool operator==(const Corners&) const = default;
};

Corners cornersOf(const ScreenShot& shot) {
    Corners corners;
    for (int y = 0; y < 4; ++y)
        for (int x = 0; x < 4; ++x) {
            corners.topLeft.push_back(shot.at(x, y));
            corners.bottomRight.push_back(shot.at(shot.width() - 4 + x, shot.height() - 4 + y));
        }
    return corners;
}

// The corners of one of the program's skin pictures, as its resources hold them.
Corners skinCorners(const std::filesystem::path& program, int resource) {
    const HMODULE module = LoadLibraryExW(program.c_str(), nullptr, LOAD_LIBRARY_AS_DATAFILE);
    if (module == nullptr) return {};
    const auto picture =
        static_cast<HBITMAP>(LoadImageW(module, MAKEINTRESOURCEW(resource), IMAGE_BITMAP, 0, 0, LR_CREATEDIBSECTION));
    Corners corners;
    BITMAP info{};
    if (picture != nullptr && GetObjectW(picture, sizeof(info), &info) == sizeof(info)) {
        BITMAPINFO format{};
        format.bmiHeader = {sizeof(BITMAPINFOHEADER), info.bmWidth, -info.bmHeight, 1, 32, BI_RGB, 0, 0, 0, 0, 0};
        std::vector<RGBQUAD> pixels(static_cast<std::size_t>(info.bmWidth * info.bmHeight));
        const HDC screen = GetDC(nullptr);
        GetDIBits(screen, picture, 0, static_cast<UINT>(info.bmHeight), pixels.data(), &format, DIB_RGB_COLORS);
        ReleaseDC(nullptr, screen);
        const auto at = [&](int x, int y) {
            const RGBQUAD& p = pixels[static_cast<std::size_t>(y * info.bmWidth + x)];
            return Rgb{p.rgbRed, p.rgbGreen, p.rgbBlue};
        };
        for (int y = 0; y < 4; ++y)
            for (int x = 0; x < 4; ++x) {
                corners.topLeft.push_back(at(x, y));
                corners.bottomRight.push_back(at(info.bmWidth - 4 + x, info.bmHeight - 4 + y));
            }
    }
    if (picture != nullptr) DeleteObject(picture);
    FreeLibrary(module);
    return corners;
}

class SettingsDialogKeyboard : public ::testing::Test {
protected:
    // Opens the dialog and makes it the window that takes the keys, by a click on a bare part
    // of the form left of the picture box, away from every button.
    void openAndActivate() {
        session.open();
        POINT bare{4, 100};
        ClientToScreen(session.form(), &bare);
        clickAt(bare.x, bare.y);
        ASSERT_TRUE(waitUntil([&] { return GetForegroundWindow() == session.form(); }, 5s));
        settle();
    }

    void settle() {
        session.process().waitForIdle(2s);
        Sleep(150);
    }

    void tab(bool backwards = false) {
        if (backwards) keyDown(VK_SHIFT);
        pressKey(VK_TAB);
        if (backwards) keyUp(VK_SHIFT);
        settle();
    }

    // The control that has the keyboard focus; a window inside a control stands for it.
    HWND focused() const {
        GUITHREADINFO info{};
        info.cbSize = sizeof(info);
        if (!GetGUIThreadInfo(GetWindowThreadProcessId(session.form(), nullptr), &info)) return nullptr;
        HWND focus = info.hwndFocus;
        if (focus != nullptr && GetDlgCtrlID(focus) != kIdRepeatBox && GetDlgCtrlID(GetParent(focus)) == kIdRepeatBox)
            focus = GetParent(focus);
        return focus;
    }

    static void keyDown(WORD key) { sendKey(key, 0); }
    static void keyUp(WORD key) { sendKey(key, KEYEVENTF_KEYUP); }
    static void sendKey(WORD key, DWORD flags) {
        INPUT input{};
        input.type = INPUT_KEYBOARD;
        input.ki.wVk = key;
        input.ki.dwFlags = flags;
        SendInput(1, &input, sizeof(input));
    }

    DialogSession session;
};

TEST_F(SettingsDialogKeyboard, TabGoesThroughTheButtonsInTheirOrderAndShiftTabBack) {
    ASSERT_NO_FATAL_FAILURE(openAndActivate());
    const int forward[] = {kIdChooseFile, kIdOtherWorks, kIdConfirm, kIdCancel, kIdChooseFile};
    for (int id : forward) {
        tab();
        EXPECT_EQ(focused(), session.control(id)) << "expected " << id << ", got " << GetDlgCtrlID(focused());
    }
    tab(true);
    EXPECT_EQ(focused(), session.control(kIdCancel));
    tab(true);
    EXPECT_EQ(focused(), session.control(kIdConfirm));
}

TEST_F(SettingsDialogKeyboard, TabReachesTheRepeatBoxInsideThePictureBoxAndLeavesIt) {
    session.sandbox().writeFile("Halvora.ini", settingsFile(" 1", " 5", ""));
    ASSERT_NO_FATAL_FAILURE(openAndActivate());
    tab();
    EXPECT_EQ(focused(), session.control(kIdRepeatBox));
    // From the repeat box's text field on to the file button, and back.
    tab();
    EXPECT_EQ(focused(), session.control(kIdChooseFile));
    tab(true);
    EXPECT_EQ(focused(), session.control(kIdRepeatBox));
}

TEST_F(SettingsDialogKeyboard, AButtonReachedByTabShowsSelectedAndIgnoresEnterAndSpace) {
    const std::filesystem::path program = session.sandbox().file("Halvora.scr");
    const Corners normal = skinCorners(program, COMMAND_SKIN_NORMAL);
    const Corners selected = skinCorners(program, COMMAND_SKIN_SELECTED);
    ASSERT_EQ(selected.topLeft.size(), 16u);
    ASSERT_NE(selected, normal);  // the two skins can be told apart by their corners
    ASSERT_NO_FATAL_FAILURE(openAndActivate());
    const HWND confirm = session.control(kIdConfirm);
    const HWND cancel = session.control(kIdCancel);
    EXPECT_EQ(cornersOf(ScreenShot::ofWindow(confirm)), normal);

    for (int i = 0; i < 3; ++i)
        tab();  // the file button, the other-works button, confirm
    ASSERT_EQ(focused(), confirm);
    EXPECT_EQ(cornersOf(ScreenShot::ofWindow(confirm)), selected);
    pressKey(VK_RETURN);
    pressKey(VK_SPACE);
    settle();
    Sleep(300);
    EXPECT_FALSE(session.sandbox().exists("Halvora.ini"));
    EXPECT_TRUE(IsWindowVisible(session.form()));
    EXPECT_EQ(cornersOf(ScreenShot::ofWindow(confirm)), selected);

    tab();
    ASSERT_EQ(focused(), cancel);
    EXPECT_EQ(cornersOf(ScreenShot::ofWindow(cancel)), selected);
    EXPECT_EQ(cornersOf(ScreenShot::ofWindow(confirm)), normal);
    pressKey(VK_RETURN);
    pressKey(VK_SPACE);
    settle();
    Sleep(300);
    EXPECT_TRUE(session.process().running());
    EXPECT_TRUE(IsWindowVisible(session.form()));

    session.click(kIdCancel);
    EXPECT_TRUE(session.ended());
    EXPECT_FALSE(session.sandbox().exists("Halvora.ini"));
}

}  // namespace
}  // namespace halvora::test
