/*
 * Draws a bitmap at its own size through a memory device context, after the base class has painted
 * the container behind it.
 */
#include "runtime/controls/image.h"

namespace halvora::runtime::controls {

bool Image::Create(HWND parent, BackgroundSource& background, int id, const ControlPlace& place) {
    return CreateOver(background, L"HalvoraImage", parent, id, place, L"");
}

void Image::SetPicture(HBITMAP picture) {
    // The bitmap must stay alive while it is set, since each paint selects it again. Null shows
    // the container alone.
    picture_ = picture;
    InvalidateRect(Window(), nullptr, FALSE);
}

void Image::DrawContent(HDC dc) {
    if (picture_ == nullptr) return;
    BITMAP bitmap{};
    GetObjectW(picture_, sizeof(bitmap), &bitmap);
    const HDC source = CreateCompatibleDC(dc);
    const HGDIOBJ old = SelectObject(source, picture_);
    BitBlt(dc, 0, 0, bitmap.bmWidth, bitmap.bmHeight, source, 0, 0, SRCCOPY);
    SelectObject(source, old);
    DeleteDC(source);
}

}  // namespace halvora::runtime::controls
