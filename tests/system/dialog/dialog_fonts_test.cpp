// The fonts of the dialog's text controls and of its picture box. Font objects belong to the
// process that made them, so the dialog is loaded (not shown) in the test's own process.
#include <gtest/gtest.h>

#include <cmath>

#include "dialog/settings_dialog.h"
#include "dialog_session.h"

namespace halvora::dialog {
namespace {

LOGFONTW fontOf(HWND window) {
    LOGFONTW font{};
    const auto handle = reinterpret_cast<HFONT>(SendMessageW(window, WM_GETFONT, 0, 0));
    EXPECT_NE(handle, nullptr);
    if (handle != nullptr) {
        EXPECT_EQ(GetObjectW(handle, sizeof(font), &font), static_cast<int>(sizeof(font)));
    }
    return font;
}

// A point size as the height of a font at the screen's resolution.
LONG heightAtScreen(double points) {
    const HDC screen = GetDC(nullptr);
    const int dpi = GetDeviceCaps(screen, LOGPIXELSY);
    ReleaseDC(nullptr, screen);
    return -static_cast<LONG>(std::lround(points * dpi / 72.0));
}

class SettingsDialogFonts : public ::testing::Test {
protected:
    void SetUp() override { ASSERT_TRUE(dialog.Load()); }
    Tavrin_P dialog;
};

TEST_F(SettingsDialogFonts, TheTextControlsUseMsPGothicNineThreeQuarterPointsJapanese) {
    for (int id : {kIdOptionLabel + 1, kIdFileName, kIdHeading}) {
        const HWND label = test::childWithId(dialog.Window(), id);
        ASSERT_NE(label, nullptr) << id;
        const LOGFONTW font = fontOf(label);
        EXPECT_EQ(std::wstring(font.lfFaceName), L"ＭＳ Ｐゴシック") << id;
        EXPECT_EQ(font.lfHeight, heightAtScreen(9.75)) << id;
        EXPECT_EQ(font.lfCharSet, SHIFTJIS_CHARSET) << id;
    }
}

TEST_F(SettingsDialogFonts, ThePictureBoxHasTahomaEightAndAQuarterPoints) {
    const HWND box = test::childWithId(dialog.Window(), kIdPictureBox);
    ASSERT_NE(box, nullptr);
    const LOGFONTW font = fontOf(box);
    EXPECT_EQ(std::wstring(font.lfFaceName), L"Tahoma");
    EXPECT_EQ(font.lfHeight, heightAtScreen(8.25));
}

}  // namespace
}  // namespace halvora::dialog
