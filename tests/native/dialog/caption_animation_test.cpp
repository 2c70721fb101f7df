/*
 * Checks the start and end rectangles of the dialog's opening and closing animation. Closing must
 * mirror opening for the same origin and window, and the origin is a rectangle with no size, its
 * corner given twice.
 */
#include "dialog/caption_animation.h"

#include <gtest/gtest.h>

namespace halvora::dialog {
namespace {

constexpr PixelRect kWindow{272, 172, 751, 424};

TEST(CaptionAnimation, OpensFromTheOriginsPointToTheWindow) {
    const AnimatedRects rects = OpeningRects({100, 700}, kWindow);
    EXPECT_EQ(rects.kind, 3);  // IDANI_CAPTION
    EXPECT_EQ(rects.from, (PixelRect{100, 700, 100, 700}));
    EXPECT_EQ(rects.to, kWindow);
}

TEST(CaptionAnimation, ClosesFromTheWindowBackToTheSameOrigin) {
    const AnimatedRects opening = OpeningRects({100, 700}, kWindow);
    const AnimatedRects closing = ClosingRects({100, 700}, kWindow);
    EXPECT_EQ(closing.kind, 3);
    EXPECT_EQ(closing.from, opening.to);
    EXPECT_EQ(closing.to, opening.from);
}

// The failed read does not fall back on the earlier origin of (100, 700).
TEST(CaptionAnimation, AnUnreadCursorAnimatesFromTheScreensCorner) {
    const AnimationOrigin origin = OriginFromCursor(std::nullopt, {100, 700});
    EXPECT_EQ(OpeningRects(origin, kWindow).from, (PixelRect{0, 0, 0, 0}));
    EXPECT_EQ(ClosingRects(origin, kWindow).to, (PixelRect{0, 0, 0, 0}));
}

}  // namespace
}  // namespace halvora::dialog
