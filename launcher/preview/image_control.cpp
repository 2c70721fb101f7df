/*
 * Draws the picture unscaled at the control's corner, clipped to the control.
 */
#include "preview/image_control.h"

namespace halvora::preview {

void ImageControl::Paint(HDC deviceContext) const {
    if (picture_.Empty() || IsRectEmpty(&area_)) return;
    // The clipping below would otherwise stay in the caller's device context and cut whatever is
    // painted next.
    const int saved = SaveDC(deviceContext);
    IntersectClipRect(deviceContext, area_.left, area_.top, area_.right, area_.bottom);

    BITMAPINFO format{};
    format.bmiHeader.biSize = sizeof(format.bmiHeader);
    format.bmiHeader.biWidth = picture_.width;
    format.bmiHeader.biHeight = -picture_.height;  // rows top-down
    format.bmiHeader.biPlanes = 1;
    format.bmiHeader.biBitCount = 32;
    format.bmiHeader.biCompression = BI_RGB;
    // Reads width * height values in one call, so `pixels` must hold at least that many.
    SetDIBitsToDevice(deviceContext, area_.left, area_.top, static_cast<DWORD>(picture_.width),
                      static_cast<DWORD>(picture_.height), 0, 0, 0, static_cast<UINT>(picture_.height),
                      picture_.pixels.data(), &format, DIB_RGB_COLORS);
    RestoreDC(deviceContext, saved);
}

}  // namespace halvora::preview
