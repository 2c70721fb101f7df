// What the dialog shows when it opens: its window, its controls and the stored settings.
#include <gtest/gtest.h>

#include "dialog/band_shading.h"
#include "dialog_session.h"

namespace halvora::test {
namespace {

using namespace halvora::dialog;


TEST(SettingsDialogShows, ItsFixedSingleWindowCentredAcrossAThirdDown) {
    DialogSession session;
    session.open();
    const HWND form = session.form();
    EXPECT_EQ(windowTitle(form), L"<Halvora>");
    const LONG_PTR style = windowStyle(form);
    // WS_CAPTION is two bits (WS_BORDER and WS_DLGFRAME), so the whole mask is compared; a
    // non-zero test would pass with just one of them.
    EXPECT_EQ(style & WS_CAPTION, WS_CAPTION);
    EXPECT_NE(style & WS_SYSMENU, 0);
    EXPECT_EQ(style & (WS_THICKFRAME | WS_MINIMIZEBOX | WS_MAXIMIZEBOX), 0);
    const RECT outer = windowRect(form);
    EXPECT_EQ(outer.right - outer.left, 479);  // 7185 twips
    EXPECT_EQ(outer.bottom - outer.top, 252);  // 3780 twips
    // The expected place is worked out in twips, 15 to the pixel, with whole-number division
    // before the step back to pixels. On a 1024 x 768 screen, left is (15360 - 7185) / 2 = 4087
    // twips or 272.47 pixels, and top is (11520 - 3780) / 3 = 2580 twips or 172 pixels. The
    // half-pixel tolerance admits the nearest whole pixel, here 272 and 172.
    const int screenWidth = GetSystemMetrics(SM_CXSCREEN) * 15;
    const int screenHeight = GetSystemMetrics(SM_CYSCREEN) * 15;
    EXPECT_NEAR(outer.left, (screenWidth - 7185) / 2 / 15.0, 0.5);
    EXPECT_NEAR(outer.top, (screenHeight - 3780) / 3 / 15.0, 0.5);
    // Its own icon (a note with a warm trail) stands in the caption, left of the title.
    const ScreenShot corner = ScreenShot::ofRect({outer.left, outer.top, outer.left + 24, outer.top + 24});
    int warm = 0;
    for (int y = 0; y < corner.height(); ++y)
        for (int x = 0; x < corner.width(); ++x) {
            const Rgb pixel = corner.at(x, y);
            // Warm means red over green over blue, each by more than 30: (255, 200, 100) counts,
            // while greys and blues do not.
            if (pixel.r > pixel.g + 30 && pixel.g > pixel.b + 30) ++warm;
        }
    EXPECT_GE(warm, 3);
    // Loaded as a data file, the launcher does not run any code here; the handle serves the
    // resource lookup until FreeLibrary.
    const HMODULE program =
        LoadLibraryExW(session.sandbox().file("Halvora.scr").c_str(), nullptr, LOAD_LIBRARY_AS_DATAFILE);
    ASSERT_NE(program, nullptr);
    EXPECT_NE(FindResourceW(program, MAKEINTRESOURCEW(400), MAKEINTRESOURCEW(14)), nullptr);  // RT_GROUP_ICON
    FreeLibrary(program);
}

// windowRect gives screen coordinates, so each container's inner origin is turned into screen
// coordinates too and subtracted. The check then depends neither on where the dialog stands nor on
// the height of its caption.
TEST(SettingsDialogShows, EveryControlAtItsPlaceWithItsCaption) {
    DialogSession session;
    session.open();
    struct Place {
        int id;
        int left, top;  // pixels in the container's inner area
        const wchar_t* caption;
    } const places[] = {
        {kIdHeading, 20, 24, L"BGM"},
        {kIdOptionLabel + 1, 36, 56, L"音楽CD"},
        {kIdOptionLabel + 0, 36, 76, L"無し"},
        {kIdOptionLabel + 2, 36, 96, L"MP3、WAV"},
        {kIdRepeatCaption, 136, 56, L"曲目をﾘﾋﾟｰﾄ"},
        {kIdOptionMark + 1, 20, 56, nullptr},
        {kIdOptionMark + 0, 20, 76, nullptr},
        {kIdOptionMark + 2, 20, 96, nullptr},
        {kIdRepeatBox, 92, 52, nullptr},
        {kIdFileName, 68, 116, nullptr},
        {kIdChooseFile, 36, 116, L"..."},
    };
    const HWND box = session.control(kIdPictureBox);
    ASSERT_NE(box, nullptr);
    POINT boxOrigin{0, 0};
    ClientToScreen(box, &boxOrigin);
    for (const Place& place : places) {
        const HWND control = session.control(place.id);
        ASSERT_NE(control, nullptr) << place.id;
        // control() searches all descendants of the form, so finding the id does not prove the
        // nesting; this does.
        EXPECT_EQ(GetParent(control), box) << place.id;
        const RECT at = windowRect(control);
        EXPECT_EQ(at.left - boxOrigin.x, place.left) << place.id;
        EXPECT_EQ(at.top - boxOrigin.y, place.top) << place.id;
        // A null caption means the text is not checked; comparing a string with a null pointer
        // would be undefined.
        if (place.caption) {
            EXPECT_EQ(remoteText(control), place.caption) << place.id;
        }
    }
    POINT formOrigin{0, 0};
    ClientToScreen(session.form(), &formOrigin);
    const RECT boxOuter = windowRect(box);
    EXPECT_EQ(boxOuter.left - formOrigin.x, 12);
    EXPECT_EQ(boxOuter.top - formOrigin.y, 16);
    EXPECT_EQ(boxOuter.right - boxOuter.left, 453);
    EXPECT_EQ(boxOuter.bottom - boxOuter.top, 169);
    struct Button {
        int id, left, width;
        const wchar_t* caption;
    } const buttons[] = {
        {kIdOtherWorks, 192, 125, L"その他の作品"}, {kIdConfirm, 320, 73, L"設定"}, {kIdCancel, 396, 69, L"ｷｬﾝｾﾙ"}};
    for (const Button& button : buttons) {
        const HWND control = session.control(button.id);
        ASSERT_NE(control, nullptr) << button.id;
        EXPECT_EQ(GetParent(control), session.form());
        const RECT at = windowRect(control);
        EXPECT_EQ(at.left - formOrigin.x, button.left) << button.id;
        EXPECT_EQ(at.top - formOrigin.y, 200) << button.id;
        EXPECT_EQ(at.right - at.left, button.width) << button.id;
        EXPECT_EQ(at.bottom - at.top, 25) << button.id;
        EXPECT_EQ(remoteText(control), button.caption) << button.id;
    }
}

TEST(SettingsDialogShows, TheFileNameInASingleBorderedBoxOfItsDesignedSize) {
    DialogSession session;
    session.open();
    const HWND label = session.control(kIdFileName);
    ASSERT_NE(label, nullptr);
    const RECT at = windowRect(label);
    EXPECT_EQ(at.right - at.left, 357);  // 5355 twips
    EXPECT_EQ(at.bottom - at.top, 33);   // 495 twips
    // The border is drawn in the label itself, one sunken frame and no window frame around it.
    EXPECT_EQ(windowStyle(label) & (WS_BORDER | WS_DLGFRAME | WS_THICKFRAME), 0);
    EXPECT_EQ(windowExStyle(label) & (WS_EX_CLIENTEDGE | WS_EX_STATICEDGE | WS_EX_WINDOWEDGE), 0);
    const ScreenShot shot = ScreenShot::ofWindow(label);
    const COLORREF shadow = GetSysColor(COLOR_BTNSHADOW);
    const COLORREF highlight = GetSysColor(COLOR_BTNHIGHLIGHT);
    const Rgb shadowRgb{GetRValue(shadow), GetGValue(shadow), GetBValue(shadow)};
    const Rgb highlightRgb{GetRValue(highlight), GetGValue(highlight), GetBValue(highlight)};
    const int w = shot.width(), h = shot.height();
    // Each edge loop leaves out one end, so the two corners where shadow meets highlight go
    // unchecked. At 357 x 33 those are (356, 0) and (0, 32), while (0, 0) must be shadow and (356,
    // 32) highlight.
    for (int x = 0; x < w - 1; ++x)
        EXPECT_EQ(shot.at(x, 0), shadowRgb) << "top " << x;
    for (int y = 0; y < h - 1; ++y)
        EXPECT_EQ(shot.at(0, y), shadowRgb) << "left " << y;
    for (int x = 1; x < w; ++x)
        EXPECT_EQ(shot.at(x, h - 1), highlightRgb) << "bottom " << x;
    for (int y = 1; y < h; ++y)
        EXPECT_EQ(shot.at(w - 1, y), highlightRgb) << "right " << y;
    // Inside the frame the empty label shows the picture box's bands, not a second frame.
    const HWND box = session.control(kIdPictureBox);
    POINT boxOrigin{0, 0};
    ClientToScreen(box, &boxOrigin);
    RECT inner{};
    GetClientRect(box, &inner);
    // The band depends on the row within the picture box, not within the label. With the label's
    // top at 116 in the box, the pixel four down lies in row 120.
    const int row = at.top + 4 - boxOrigin.y;
    EXPECT_EQ(shot.at(4, 4), rgbOf(PictureBandColour(*BandLevel(row, inner.bottom))));
}

TEST(SettingsDialogShows, TheMusicCdChoiceWithItsRepeatTrack) {
    DialogSession session;
    session.sandbox().writeFile("Halvora.ini", settingsFile(" 1", " 5", ""));
    session.open();
    EXPECT_EQ(session.selectedMark(), 1);
    EXPECT_EQ(session.selectedMarkCount(), 1);
    EXPECT_TRUE(session.enabled(kIdRepeatBox));
    EXPECT_EQ(session.text(kIdRepeatBox), L"5");
    // The file button is disabled: pressing it opens nothing.
    EXPECT_EQ(session.chooseFileDialog(1500ms), nullptr);
}

TEST(SettingsDialogShows, AnEmptyRepeatBoxWhoseListIsEmptyThenOneToThirty) {
    DialogSession session;
    session.sandbox().writeFile("Halvora.ini", settingsFile(" 1", " 0", ""));
    session.open();
    const HWND box = session.control(kIdRepeatBox);
    EXPECT_EQ(session.text(kIdRepeatBox), L"");
    // The count includes the empty first item: 1 + 30 = 31, so item n carries the number n as its
    // text.
    ASSERT_EQ(SendMessageW(box, CB_GETCOUNT, 0, 0), 31);
    for (int item = 0; item <= 30; ++item) {
        wchar_t text[16] = {};
        // The length leaves out the terminator, so 15 is the most the buffer can take. This must
        // come before CB_GETLBTEXT, which is told no buffer size.
        ASSERT_LT(SendMessageW(box, CB_GETLBTEXTLEN, static_cast<WPARAM>(item), 0), 16);
        SendMessageW(box, CB_GETLBTEXT, static_cast<WPARAM>(item), reinterpret_cast<LPARAM>(text));
        EXPECT_EQ(std::wstring(text), item == 0 ? L"" : std::to_wstring(item)) << item;
    }
}

// Kind 7 matches none of the marks 0 to 2, and the repeat box is disabled. Confirming must still
// keep the stored pair, 7 and 3, and not replace it with defaults.
TEST(SettingsDialogShows, NoMarkForAKindItDoesNotKnow) {
    DialogSession session;
    session.sandbox().writeFile("Halvora.ini", settingsFile(" 7", " 3", ""));
    session.open();
    EXPECT_EQ(session.selectedMarkCount(), 0);
    EXPECT_FALSE(session.enabled(kIdRepeatBox));
    session.click(kIdConfirm);
    ASSERT_TRUE(session.ended());
    EXPECT_EQ(storedNumber(session.iniValues(), kKindKey), 7);
    EXPECT_EQ(storedNumber(session.iniValues(), kRepeatKey), 3);
}

TEST(SettingsDialogShows, WhileOpenASaverStartEndsAtOnce) {
    DialogSession session;
    session.open();
    auto saver = Process::start(session.sandbox().file("Halvora.scr"), L"/s");
    // The window checks come after this wait, so they look at the state the second process leaves
    // behind, not at a moment before it has done anything.
    const std::optional<DWORD> code = saver.waitForExit(5s);
    EXPECT_TRUE(code.has_value());
    EXPECT_EQ(findTopWindow(nullptr, L"Tavrin_Main"), nullptr);
    EXPECT_EQ(findTopWindow(nullptr, kRendererWindowTitle), nullptr);
    EXPECT_TRUE(IsWindow(session.form()));
    EXPECT_TRUE(session.process().running());
}

}  // namespace
}  // namespace halvora::test
