#pragma once
// What the dialog's opening and closing animations hand to the system's animated-rectangles
// call: the caption animation, from a zero-size rectangle at the origin to the window's
// rectangle, and the same way back.
#include <cstdint>

#include "dialog/dialog_rules.h"

namespace halvora::dialog {

struct PixelRect {
    std::int32_t left = 0, top = 0, right = 0, bottom = 0;
    bool operator==(const PixelRect&) const = default;
};

inline constexpr int kCaptionAnimation = 3;  // IDANI_CAPTION

struct AnimatedRects {
    int kind = kCaptionAnimation;
    PixelRect from;
    PixelRect to;
};

AnimatedRects OpeningRects(AnimationOrigin origin, const PixelRect& window);
// The closing animation goes back to the origin the dialog took when it loaded.
AnimatedRects ClosingRects(AnimationOrigin origin, const PixelRect& window);

}  // namespace halvora::dialog
