#pragma once
// The drawing steps of PaintSkin on a device context: the gradient and the skin's border.
#include <windows.h>

#include "button/skin_layout.h"
#include "runtime/twips.h"

namespace halvora::button {

// The two-colour vertical gradient over a surface of `pixels`.
void PaintGradient(HDC dc, bool hoverShade, SIZE pixels);

// The eight border pieces of `picture`, corners unscaled and strips stretched.
void CopyBorder(HDC dc, HBITMAP picture, const SkinGeometry& geometry, runtime::TwipsPerPixel surfaceScale);

}  // namespace halvora::button
