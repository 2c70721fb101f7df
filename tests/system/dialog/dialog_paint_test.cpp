// The painted bands, read back from the screen.
#include <gtest/gtest.h>

#include "dialog/band_shading.h"
#include "dialog_session.h"

namespace halvora::test {
namespace {

using namespace halvora::dialog;


// A column of the window's inner area, at `x`, from the screen.
ScreenShot innerColumn(HWND window, int x) {
    RECT inner{};
    GetClientRect(window, &inner);
    POINT origin{0, 0};
    ClientToScreen(window, &origin);
    return ScreenShot::ofRect({origin.x + x, origin.y, origin.x + x + 1, origin.y + inner.bottom});
}

TEST(SettingsDialogPaint, TheFormShadesFromDarkBlueEdgesToABrightMiddle) {
    DialogSession session;
    session.open();
    // Left of the picture box, no control covers the form.
    const ScreenShot column = innerColumn(session.form(), 4);
    const int height = column.height();
    ASSERT_GT(height, 100);
    EXPECT_EQ(column.at(0, 0), (Rgb{0, 0, 30}));
    EXPECT_EQ(column.at(0, height / 2), (Rgb{220, 220, 250}));
    // The painting's last row lies just below the inner area: the last one seen is one above.
    const int last = height - 1;
    EXPECT_EQ(column.at(0, last), rgbOf(FormBandColour(*BandLevel(last, height))));
    EXPECT_LT(column.at(0, last).b, 40);
    for (int row = 0; row < height; ++row)
        ASSERT_EQ(column.at(0, row), rgbOf(FormBandColour(*BandLevel(row, height)))) << "row " << row;
}

TEST(SettingsDialogPaint, ThePictureBoxShadesInNeutralGrey) {
    DialogSession session;
    session.open();
    const ScreenShot column = innerColumn(session.control(kIdPictureBox), 4);
    const int height = column.height();
    ASSERT_GT(height, 100);
    EXPECT_EQ(column.at(0, 0), (Rgb{30, 30, 30}));
    EXPECT_EQ(column.at(0, height / 2), (Rgb{250, 250, 250}));
    for (int row = 0; row < height; ++row)
        ASSERT_EQ(column.at(0, row), rgbOf(PictureBandColour(*BandLevel(row, height)))) << "row " << row;
}

TEST(SettingsDialogPaint, TransparentLabelsShowTheBandsAroundTheirText) {
    DialogSession session;
    session.open();
    const HWND box = session.control(kIdPictureBox);
    RECT inner{};
    GetClientRect(box, &inner);
    const HWND label = session.control(kIdOptionLabel + 2);
    RECT place = windowRect(label);
    POINT boxOrigin{0, 0};
    ClientToScreen(box, &boxOrigin);
    // The label's last column, right of its text, shows the picture box's band of its row.
    const int row = place.bottom - 1 - boxOrigin.y;
    const ScreenShot at = ScreenShot::ofRect({place.right - 1, place.bottom - 1, place.right, place.bottom});
    EXPECT_EQ(at.at(0, 0), rgbOf(PictureBandColour(*BandLevel(row, inner.bottom))));
}

}  // namespace
}  // namespace halvora::test
