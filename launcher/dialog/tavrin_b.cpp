/*
 * Draws the caption animation between the stored origin point and a window's rectangle, in either
 * direction. Both calls read the origin as it stands, so it has to be set beforehand.
 */
#include "tavrin_b.h"

namespace halvora {
namespace {

RECT OriginRect() { return {AnimOriginX, AnimOriginY, AnimOriginX, AnimOriginY}; }

RECT WindowRectOf(HWND window) {
    RECT place{};
    GetWindowRect(window, &place);
    return place;
}

}  // namespace

std::int16_t AnimOriginX = 0;
std::int16_t AnimOriginY = 0;

void OpenAnimation(HWND window) {
    const RECT from = OriginRect();
    const RECT to = WindowRectOf(window);
    DrawAnimatedRects(window, IDANI_CAPTION, &from, &to);
}

void CloseAnimation(HWND window) {
    const RECT from = WindowRectOf(window);
    const RECT to = OriginRect();
    DrawAnimatedRects(window, IDANI_CAPTION, &from, &to);
}

}  // namespace halvora
