/*
 * Plays the caption animation between the stored origin and the window's current rectangle. Both
 * are read at the call, and the rectangles are worked out in plain pixel types and converted to
 * RECT only for drawing.
 */
#include "dialog/window_animation.h"

#include "dialog/caption_animation.h"

namespace halvora::dialog {
namespace {

// The kind goes to Windows unconverted, so this constant has to match the system's.
static_assert(kCaptionAnimation == IDANI_CAPTION);

PixelRect WindowRectOf(HWND window) {
    RECT place{};
    GetWindowRect(window, &place);
    return {place.left, place.top, place.right, place.bottom};
}

void Animate(HWND window, const AnimatedRects& rects) {
    const RECT from{rects.from.left, rects.from.top, rects.from.right, rects.from.bottom};
    const RECT to{rects.to.left, rects.to.top, rects.to.right, rects.to.bottom};
    DrawAnimatedRects(window, rects.kind, &from, &to);
}

AnimationOrigin Origin() { return {AnimOriginX, AnimOriginY}; }

}  // namespace

std::int16_t AnimOriginX = 0;
std::int16_t AnimOriginY = 0;

void OpenAnimation(HWND window) { Animate(window, OpeningRects(Origin(), WindowRectOf(window))); }

void CloseAnimation(HWND window) { Animate(window, ClosingRects(Origin(), WindowRectOf(window))); }

}  // namespace halvora::dialog
