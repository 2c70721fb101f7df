// The settings dialog on a screen of 144 dots per inch (150 %): its twips make 10 a pixel, so it
// lays itself out 1.5 times its size at 96; its pictures keep their own pixel size.
#include <gtest/gtest.h>

#include "button/button_resources.h"
#include "dialog/dialog_resources.h"
#include "dialog_session.h"
#include "support/skin_ring.h"

namespace halvora::test {
namespace {

using namespace halvora::dialog;

constexpr int kDotsPerInch = 144;

// Where `control` stands in `container`'s inner area, and its size.
RECT placeIn(HWND container, HWND control) {
    POINT origin{0, 0};
    ClientToScreen(container, &origin);
    const RECT at = windowRect(control);
    return {at.left - origin.x, at.top - origin.y, at.right - at.left, at.bottom - at.top};
}

std::string describe(const RECT& place) {
    return std::to_string(place.left) + "," + std::to_string(place.top) + " " + std::to_string(place.right) + "x" +
           std::to_string(place.bottom);
}

class SettingsDialogAt144Dpi : public ::testing::Test {
protected:
    void SetUp() override {
        // Without the environment's DPI every check below would hold nothing at 144.
        ASSERT_EQ(screenDotsPerInch(), kDotsPerInch);
        session_.open();
    }

    DialogSession session_;
};

TEST_F(SettingsDialogAt144Dpi, ItsWindowAndControlsStandAtTheirTwipsTenAPixel) {
    // 7185 x 3780 twips: 718.5 pixels, a half that goes to the even 718, by 378.
    const RECT outer = windowRect(session_.form());
    EXPECT_EQ(outer.right - outer.left, 718);
    EXPECT_EQ(outer.bottom - outer.top, 378);
    EXPECT_NEAR(outer.left, (GetSystemMetrics(SM_CXSCREEN) * 10 - 7180) / 2 / 10.0, 0.5);
    EXPECT_NEAR(outer.top, (GetSystemMetrics(SM_CYSCREEN) * 10 - 3780) / 3 / 10.0, 0.5);

    struct Place {
        int id;
        bool inPictureBox;
        RECT pixels;  // left, top, width, height
    } const places[] = {
        {kIdPictureBox, false, {18, 24, 680, 254}},   // 180, 240, 6795, 2535
        {kIdOtherWorks, false, {288, 300, 188, 38}},  // 2880, 3000, 1875, 375
        {kIdConfirm, false, {480, 300, 110, 38}},     // 4800, 3000, 1095, 375
        {kIdCancel, false, {594, 300, 104, 38}},      // 5940, 3000, 1035, 375
        {kIdOptionMark + 1, true, {30, 84, 20, 20}},  // 300, 840, 195, 195
        {kIdRepeatBox, true, {138, 78, 62, 0}},       // 1380, 780, 615: its text field's height is the font's
        {kIdFileName, true, {102, 174, 536, 50}},     // 1020, 1740, 5355, 495
        {kIdChooseFile, true, {54, 174, 44, 32}},     // 540, 1740, 435, 315
    };
    const HWND box = session_.control(kIdPictureBox);
    ASSERT_NE(box, nullptr);
    for (const Place& expected : places) {
        const HWND control = session_.control(expected.id);
        ASSERT_NE(control, nullptr) << expected.id;
        RECT shown = placeIn(expected.inPictureBox ? box : session_.form(), control);
        if (expected.pixels.bottom == 0) shown.bottom = 0;
        EXPECT_EQ(describe(shown), describe(expected.pixels)) << expected.id;
    }
    // The repeat box's list measures 2400 twips below the field, 240 pixels here, shortened by the
    // system to whole items: a list kept at its 160 pixels of 96 dots per inch would show fewer.
    const HWND repeatBox = session_.control(kIdRepeatBox);
    RECT dropped{};
    SendMessageW(repeatBox, CB_GETDROPPEDCONTROLRECT, 0, reinterpret_cast<LPARAM>(&dropped));
    const RECT field = windowRect(repeatBox);
    const auto itemHeight = static_cast<int>(SendMessageW(repeatBox, CB_GETITEMHEIGHT, 0, 0));
    ASSERT_GT(itemHeight, 0);
    EXPECT_GT((dropped.bottom - dropped.top) - (field.bottom - field.top), 240 - 2 * itemHeight);
}

// The pictures keep their own pixel size: the option mark's 12 x 12 picture is drawn as it is in
// the larger control, and every push button shows its skin's 4-pixel ring, the corners one to
// one and the strips stretched.
TEST_F(SettingsDialogAt144Dpi, ThePicturesKeepTheirPixelSizeAndTheButtonsSkinCornersAreNotScaled) {
    const std::filesystem::path program = session_.sandbox().file("Halvora.scr");
    const ScreenShot selected = ScreenShot::ofProgramBitmap(program, DIALOG_MARK_SELECTED);
    ASSERT_EQ(selected.width(), 12);
    ASSERT_EQ(selected.height(), 12);
    const ScreenShot mark = ScreenShot::ofWindow(session_.control(kIdOptionMark + 0));  // no music: selected
    ASSERT_EQ(mark.width(), 20);
    for (int y = 0; y < 12; ++y)
        for (int x = 0; x < 12; ++x)
            ASSERT_EQ(mark.at(x, y), selected.at(x, y)) << x << "," << y;
    for (int i = 0; i < 20; ++i) {
        EXPECT_NE(mark.at(12, i), selected.at(11, 6)) << "column 12, row " << i;
        EXPECT_NE(mark.at(i, 12), selected.at(6, 11)) << "row 12, column " << i;
    }

    struct Button {
        int id;
        int skin;
    } const buttons[] = {{kIdOtherWorks, COMMAND_SKIN_NORMAL},
                         {kIdConfirm, COMMAND_SKIN_NORMAL},
                         {kIdCancel, COMMAND_SKIN_NORMAL},
                         {kIdChooseFile, COMMAND_SKIN_DISABLE}};
    for (const Button& button : buttons) {
        const ScreenShot skin = ScreenShot::ofProgramBitmap(program, button.skin);
        ASSERT_EQ(skin.width(), 64);
        ASSERT_EQ(skin.height(), 25);
        const ScreenShot shown = ScreenShot::ofWindow(session_.control(button.id));
        const std::vector<std::string> mismatches = SkinRingMismatches(
            shown.width(), shown.height(), [&](int x, int y) { return shown.at(x, y); }, skin.width(), skin.height(),
            [&](int x, int y) { return skin.at(x, y); });
        EXPECT_TRUE(mismatches.empty()) << button.id << ": " << SkinRingSummary(mismatches);
    }
}

}  // namespace
}  // namespace halvora::test
