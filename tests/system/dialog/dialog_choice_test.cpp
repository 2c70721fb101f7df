// Pressing the options by mouse.
#include <gtest/gtest.h>

#include "dialog_session.h"

namespace halvora::test {
namespace {

using namespace halvora::dialog;

// The command is posted, so the test does not wait inside the other process's handler; the wait
// then makes sure the window is gone before the next press.
void cancelOpenFile(HWND openFile) {
    PostMessageW(openFile, WM_COMMAND, IDCANCEL, 0);
    ASSERT_TRUE(waitForNoWindow(nullptr, kOpenFileTitle, 5s));
}

// The sound file's mark alone is selected, the repeat box is disabled and the file button
// works: pressing it opens the Open File dialog.
void expectSoundFileChosen(DialogSession& session) {
    EXPECT_EQ(session.selectedMark(), 2);
    EXPECT_EQ(session.selectedMarkCount(), 1);
    EXPECT_FALSE(session.enabled(kIdRepeatBox));
    const HWND openFile = session.chooseFileDialog(10s);
    ASSERT_NE(openFile, nullptr);
    cancelOpenFile(openFile);
}

// Goes through the options 0, 1, 2 and back to 0, so each control is seen both enabled and
// disabled.
TEST(SettingsDialogChoice, PressingAnOptionMovesTheOneMarkAndEnablesItsControl) {
    DialogSession session;
    session.open();
    EXPECT_EQ(session.selectedMark(), 0);

    session.click(kIdOptionLabel + 1);  // "音楽CD"
    EXPECT_EQ(session.selectedMark(), 1);
    EXPECT_EQ(session.selectedMarkCount(), 1);
    EXPECT_TRUE(session.enabled(kIdRepeatBox));
    // Null is the passing answer here, so the limit is 1.5 s instead of the 10 s given where the
    // dialog must open.
    EXPECT_EQ(session.chooseFileDialog(1500ms), nullptr);

    session.click(kIdOptionMark + 2);  // the sound file's mark
    // A failed ASSERT inside a helper leaves only the helper; this wrapper ends the test as well.
    ASSERT_NO_FATAL_FAILURE(expectSoundFileChosen(session));

    session.click(kIdOptionMark + 0);  // no music
    EXPECT_EQ(session.selectedMark(), 0);
    EXPECT_EQ(session.selectedMarkCount(), 1);
    EXPECT_FALSE(session.enabled(kIdRepeatBox));
    EXPECT_EQ(session.chooseFileDialog(1500ms), nullptr);
}

TEST(SettingsDialogChoice, ARightPressOnAnOptionsLabelChoosesItToo) {
    DialogSession session;
    session.open();
    EXPECT_EQ(session.selectedMark(), 0);
    const POINT label = session.centreOf(kIdOptionLabel + 2);  // "MP3、WAV"
    clickAt(label.x, label.y, MouseButton::Right);
    // The press went through clickAt and not session.click, so the test itself gives the dialog
    // time to handle it before the marks are read.
    session.process().waitForIdle(2s);
    Sleep(150);
    expectSoundFileChosen(session);
}

// The kind and the file are stored apart: choosing no music writes kind 0, while the file's name
// stays on screen and in the settings.
TEST(SettingsDialogChoice, NoMusicAfterTheSoundFileKeepsTheFileShownAndWritten) {
    DialogSession session;
    const std::string music = session.storeSoundFileSetting("theme.mp3");
    session.open();
    EXPECT_EQ(session.selectedMark(), 2);
    EXPECT_EQ(session.text(kIdFileName), session.sandbox().file("theme.mp3").wstring());

    session.click(kIdOptionLabel + 0);  // "無し"
    EXPECT_EQ(session.selectedMark(), 0);
    EXPECT_EQ(session.text(kIdFileName), session.sandbox().file("theme.mp3").wstring());
    EXPECT_EQ(session.chooseFileDialog(1500ms), nullptr);

    session.click(kIdConfirm);
    ASSERT_TRUE(session.ended());
    const auto values = session.iniValues();
    EXPECT_EQ(storedNumber(values, kKindKey), 0);
    EXPECT_EQ(values.at(kFileKey), music);
}

}  // namespace
}  // namespace halvora::test
