// The preview form inside boxes of several sizes, read back from the screen.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <string>

#include "preview_in_box.h"
#include "reference_picture.h"

namespace halvora::test {
namespace {

// Decoders may round the inverse transform differently; the reference was decoded by another one.
constexpr int kJpegTolerance = 6;

int channelDifference(const Rgb& a, const Rgb& b) {
    return std::max({std::abs(a.r - b.r), std::abs(a.g - b.g), std::abs(a.b - b.b)});
}

RECT clientRectOnScreen(HWND window) {
    RECT client{};
    GetClientRect(window, &client);
    MapWindowPoints(window, nullptr, reinterpret_cast<POINT*>(&client), 2);
    return client;
}

// Wine never draws a window of one process inside another process's window, so the form is
// moved out to the desktop for the read and put back afterwards.
ScreenShot readFormPixels(HWND form, HWND box) {
    SetParent(form, nullptr);
    RedrawWindow(form, nullptr, nullptr, RDW_INVALIDATE | RDW_ERASE | RDW_UPDATENOW | RDW_ALLCHILDREN);
    ScreenShot shot = ScreenShot::ofWindow(form);
    // The launcher paints from its own queue: read until two reads agree.
    pumpUntil(
        [&] {
            pumpFor(50ms);
            ScreenShot again = ScreenShot::ofWindow(form);
            const bool settled = again.countDifferent(shot) == 0;
            shot = std::move(again);
            return settled;
        },
        3s);
    SetParent(form, box);
    return shot;
}

struct PictureComparison {
    int largestDifference = 0;  // inside the part where the picture shows
    std::size_t notBlack = 0;   // outside it
};

PictureComparison compareWithPicture(const ScreenShot& shot, const ReferencePicture& picture) {
    PictureComparison result;
    for (int y = 0; y < shot.height(); ++y) {
        for (int x = 0; x < shot.width(); ++x) {
            if (x < picture.width() && y < picture.height()) {
                result.largestDifference =
                    std::max(result.largestDifference, channelDifference(shot.at(x, y), picture.at(x, y)));
            } else if (!shot.at(x, y).isBlack()) {
                ++result.notBlack;
            }
        }
    }
    return result;
}

}  // namespace

void PreviewInBoxTest::SetUp() {
    const char* asked = std::getenv("HALVORA_WINENV_DPI");
    ASSERT_EQ(screenDotsPerInch(), asked ? std::atoi(asked) : 96);
}

TEST_P(PreviewInBoxTest, FormCoversTheBoxWindowAndShowsThePictureFromItsTopLeft) {
    const BoxSize size = GetParam();
    ASSERT_FALSE(sandbox_.exists("Halvora.dll"));
    const ReferencePicture picture =
        ReferencePicture::load(sourceFile("launcher/resources/preview/preview_reference.bmp"));
    ASSERT_EQ(picture.width(), kPictureWidth);
    ASSERT_EQ(picture.height(), kPictureHeight);

    PreviewBox box(400, 300, size.width, size.height);
    Process launcher = startPreview(box);
    const HWND form = waitForPreviewForm(box);
    ASSERT_NE(form, nullptr) << "no preview form appeared inside the box";

    EXPECT_EQ(GetAncestor(form, GA_PARENT), box.window());
    EXPECT_NE(windowStyle(form) & WS_CHILD, 0);
    EXPECT_EQ(windowStyle(form) & (WS_CAPTION | WS_THICKFRAME | WS_SYSMENU), 0);
    EXPECT_EQ(windowExStyle(form) & WS_EX_APPWINDOW, 0);
    // The whole window rectangle of the box, placed at the top-left of its client area.
    const RECT formRect = windowRect(form);
    const RECT client = clientRectOnScreen(box.window());
    EXPECT_EQ(formRect.left, client.left);
    EXPECT_EQ(formRect.top, client.top);
    EXPECT_EQ(formRect.right - formRect.left, size.width);
    EXPECT_EQ(formRect.bottom - formRect.top, size.height);

    const ScreenShot shot = readFormPixels(form, box.window());
    ASSERT_EQ(shot.width(), size.width);
    ASSERT_EQ(shot.height(), size.height);
    const PictureComparison comparison = compareWithPicture(shot, picture);
    if (comparison.largestDifference > kJpegTolerance || comparison.notBlack > 0) {
        const auto kept = std::filesystem::current_path() /
                          ("preview-shown-" + std::to_string(size.width) + "x" + std::to_string(size.height) + ".bmp");
        shot.saveBmp(kept);
        ADD_FAILURE() << "what the form showed is kept in " << kept.string();
    }
    EXPECT_LE(comparison.largestDifference, kJpegTolerance);
    EXPECT_EQ(comparison.notBlack, 0U);
    EXPECT_EQ(GetAncestor(form, GA_PARENT), box.window()) << "the form did not go back into the box";
    EXPECT_TRUE(launcher.running());
}

}  // namespace halvora::test
