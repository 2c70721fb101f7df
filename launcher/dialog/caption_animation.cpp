/*
 * Builds both directions of the animation from the same two rectangles, swapping start and end.
 */
#include "dialog/caption_animation.h"

namespace halvora::dialog {
namespace {

// Equal edges give zero size: (120, 80) becomes {120, 80, 120, 80}.
PixelRect PointRect(AnimationOrigin origin) { return {origin.x, origin.y, origin.x, origin.y}; }

}  // namespace

AnimatedRects OpeningRects(AnimationOrigin origin, const PixelRect& window) {
    return {kCaptionAnimation, PointRect(origin), window};
}

AnimatedRects ClosingRects(AnimationOrigin origin, const PixelRect& window) {
    return {kCaptionAnimation, window, PointRect(origin)};
}

}  // namespace halvora::dialog
