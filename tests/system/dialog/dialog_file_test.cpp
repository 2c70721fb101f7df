// The sound file through the Open File dialog, and the ways of leaving the dialog.
#include <gtest/gtest.h>

#include "dialog_session.h"

namespace halvora::test {
namespace {

using namespace halvora::dialog;

// Joins the texts of the box's direct Static children without a separator. Each search resumes
// after the child found last; a box with no such child gives an empty string.
std::wstring messageText(HWND box) {
    std::wstring text;
    for (HWND child = FindWindowExW(box, nullptr, L"Static", nullptr); child != nullptr;
         child = FindWindowExW(box, child, L"Static", nullptr))
        text += remoteText(child);
    return text;
}

TEST(SettingsDialogFile, AChosenFileIsShownAndWrittenOnConfirming) {
    DialogSession session;
    // The checks follow only the file's path, so four bytes will do as its content.
    session.sandbox().writeFile("loop.wav", "RIFF");
    const std::filesystem::path music = session.sandbox().file("loop.wav");
    session.open();
    session.click(kIdOptionLabel + 2);
    const HWND openFile = session.chooseFileDialog(10s);
    ASSERT_NE(openFile, nullptr);
    EXPECT_EQ(windowTitle(openFile), L"ﾌｧｲﾙを開く");
    chooseInOpenFile(openFile, music.wstring());
    EXPECT_EQ(session.text(kIdFileName), music.wstring());

    session.click(kIdConfirm);
    ASSERT_TRUE(session.ended());
    const auto values = session.iniValues();
    EXPECT_EQ(storedNumber(values, kKindKey), 2);
    // The dialog's text is compared as wide characters, the stored value in its narrow form.
    EXPECT_EQ(values.at(kFileKey), music.string());
}

TEST(SettingsDialogFile, CancellingTheOpenFileDialogChangesNothing) {
    DialogSession session;
    const std::string music = session.storeSoundFileSetting("theme.mp3");
    session.open();
    const HWND openFile = session.chooseFileDialog(10s);
    ASSERT_NE(openFile, nullptr);
    // Another name is put in before cancelling, so a dialog that took the field's text in spite of
    // the cancel would show other.mp3 below. The timeout keeps a hung program from blocking the
    // test.
    SendMessageTimeoutW(fileNameField(openFile), WM_SETTEXT, 0, reinterpret_cast<LPARAM>(L"other.mp3"),
                        SMTO_ABORTIFHUNG, 5000, nullptr);
    PostMessageW(openFile, WM_COMMAND, IDCANCEL, 0);
    ASSERT_TRUE(waitForNoWindow(nullptr, kOpenFileTitle, 10s));
    EXPECT_EQ(session.text(kIdFileName), session.sandbox().file("theme.mp3").wstring());

    session.click(kIdConfirm);
    ASSERT_TRUE(session.ended());
    EXPECT_EQ(session.iniValues().at(kFileKey), music);
}

// Changes the option, the file and the repeat box's text before cancelling, so a write of any of
// them would alter the file.
TEST(SettingsDialogFile, CancellingTheDialogWritesNothing) {
    DialogSession session;
    session.sandbox().writeFile("loop.wav", "RIFF");
    const std::string before = settingsFile(" 1", " 4", "");
    session.sandbox().writeFile("Halvora.ini", before);
    session.open();
    session.click(kIdOptionLabel + 2);
    const HWND openFile = session.chooseFileDialog(10s);
    ASSERT_NE(openFile, nullptr);
    chooseInOpenFile(openFile, session.sandbox().file("loop.wav").wstring());
    session.typeIntoRepeatBox("");
    session.click(kIdCancel);
    ASSERT_TRUE(session.ended());
    // Comparing bytes and not parsed values also catches a rewrite that keeps the values but
    // changes their spacing.
    EXPECT_EQ(session.iniBytes(), before);
}

TEST(SettingsDialogFile, ClosingItWithItsCloseBoxWritesNothing) {
    DialogSession session;
    session.open();
    session.click(kIdOptionLabel + 1);
    const RECT outer = windowRect(session.form());
    // Aims at the middle of the rightmost caption button, in from the window's edge by the frame
    // and half a button. With a frame of 3 and a button of 18 pixels, x is 3 + 9 + 1 = 13 pixels
    // left of outer.right.
    const int x = outer.right - GetSystemMetrics(SM_CXFIXEDFRAME) - GetSystemMetrics(SM_CXSIZE) / 2 - 1;
    const int y = outer.top + GetSystemMetrics(SM_CYFIXEDFRAME) + GetSystemMetrics(SM_CYCAPTION) / 2;
    clickAt(x, y);
    ASSERT_TRUE(session.ended());
    // No settings file was there before, so its mere presence would show a write.
    EXPECT_FALSE(session.sandbox().exists("Halvora.ini"));
}

TEST(SettingsDialogFile, AnUnwritableSettingsFileIsReportedAndTheDialogStaysOpen) {
    DialogSession session;
    const std::string before = settingsFile(" 0", " 0", "");
    session.sandbox().writeFile("Halvora.ini", before);
    session.open();
    session.click(kIdOptionLabel + 1);
    // Wine: as root a read-only attribute does not stop the write; a file held open for
    // reading only by someone else does.
    const std::wstring iniPath = session.sandbox().file("Halvora.ini").wstring();
    // Sharing for reading only makes any open for writing fail until this handle is closed.
    HANDLE holder = CreateFileW(iniPath.c_str(), GENERIC_READ, FILE_SHARE_READ, nullptr, OPEN_EXISTING, 0, nullptr);
    ASSERT_NE(holder, INVALID_HANDLE_VALUE);

    session.click(kIdConfirm);
    HWND message = nullptr;
    // #32770 is the system's class for dialogs and message boxes. The search keeps to the
    // program's own process, and the assignment inside the condition keeps the handle it finds.
    waitUntil([&] { return (message = findWindowOfProcess(session.process().id(), L"#32770")) != nullptr; }, 10s);
    ASSERT_NE(message, nullptr);
    EXPECT_NE(messageText(message).find(iniPath), std::wstring::npos) << "message: " << messageText(message);
    // Posted, so the test goes on at once and can watch the message disappear.
    PostMessageW(message, WM_COMMAND, IDOK, 0);
    ASSERT_TRUE(waitUntil([&] { return !IsWindow(message); }, 5s));
    EXPECT_TRUE(session.process().running());
    EXPECT_TRUE(IsWindowVisible(session.form()));
    // Released only after the dialog is seen still open, and before the second confirm, which has
    // to write the file.
    CloseHandle(holder);
    EXPECT_EQ(session.iniBytes(), before);

    // Once the file can be written again, confirming saves and closes.
    session.click(kIdConfirm);
    // The option chosen before the failed save must have survived it, as it is not clicked again:
    // the stored kind goes from 0 to 1.
    ASSERT_TRUE(session.ended());
    EXPECT_EQ(storedNumber(session.iniValues(), kKindKey), 1);
}

}  // namespace
}  // namespace halvora::test
