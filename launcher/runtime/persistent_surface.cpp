/*
 * Holds a bitmap selected into a memory context, so that drawing done through Dc() stays and
 * CopyTo can repaint a window from it. Resize has to succeed once before there is anything to draw
 * on; until then Dc() is null and Clear and CopyTo do nothing. The object owns both handles and
 * remembers the context's original bitmap, which must be selected back before the two are deleted.
 */
#include "runtime/persistent_surface.h"

#include <algorithm>

namespace halvora::runtime {
namespace {

HBITMAP MakeBitmap(SIZE pixels) {
    BITMAPINFO info{};
    info.bmiHeader.biSize = sizeof info.bmiHeader;
    // A bitmap cannot have a zero side, so an empty area still gets one pixel; size_ keeps the
    // size asked for.
    info.bmiHeader.biWidth = std::max(1L, pixels.cx);
    info.bmiHeader.biHeight = -std::max(1L, pixels.cy);  // top-down rows
    info.bmiHeader.biPlanes = 1;
    info.bmiHeader.biBitCount = 32;
    info.bmiHeader.biCompression = BI_RGB;
    void* bits = nullptr;
    return CreateDIBSection(nullptr, &info, DIB_RGB_COLORS, &bits, nullptr, 0);
}

void Fill(HDC dc, SIZE size, COLORREF colour) {
    const HBRUSH brush = CreateSolidBrush(colour);
    const RECT all{0, 0, size.cx, size.cy};
    FillRect(dc, &all, brush);
    DeleteObject(brush);
}

}  // namespace

PersistentSurface::~PersistentSurface() {
    if (dc_) {
        // A bitmap cannot be deleted while it is selected into a context, so the original one goes
        // back in first.
        SelectObject(dc_, original_);
        DeleteDC(dc_);
    }
    if (bitmap_) DeleteObject(bitmap_);
}

bool PersistentSurface::Resize(SIZE pixels, COLORREF background) {
    if (dc_ && pixels.cx == size_.cx && pixels.cy == size_.cy) return true;
    // The new pair is built completely before the old one is touched, so a failure returns with
    // the old image intact.
    const HDC dc = CreateCompatibleDC(nullptr);
    const HBITMAP bitmap = dc ? MakeBitmap(pixels) : nullptr;
    if (!bitmap) {
        if (dc) DeleteDC(dc);
        return false;
    }
    const HGDIOBJ original = SelectObject(dc, bitmap);
    Fill(dc, pixels, background);
    if (dc_) {
        // Only the overlap is copied: going from 100x50 to 80x60 carries over 80x50, and the
        // lowest 10 rows keep the background just filled in.
        BitBlt(dc, 0, 0, std::min(size_.cx, pixels.cx), std::min(size_.cy, pixels.cy), dc_, 0, 0, SRCCOPY);
        SelectObject(dc_, original_);
        DeleteDC(dc_);
        DeleteObject(bitmap_);
    }
    dc_ = dc;
    bitmap_ = bitmap;
    original_ = original;
    size_ = pixels;
    return true;
}

void PersistentSurface::Clear(COLORREF background) {
    if (dc_) Fill(dc_, size_, background);
}

void PersistentSurface::CopyTo(HDC target, const RECT& area) const {
    if (!dc_) return;
    BitBlt(target, area.left, area.top, area.right - area.left, area.bottom - area.top, dc_, area.left, area.top,
           SRCCOPY);
}

}  // namespace halvora::runtime
