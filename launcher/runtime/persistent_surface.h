#pragma once
// Automatic redraw: a drawing surface that keeps what was drawn on it, a 32-bit bitmap of the
// size of a form's, picture box's or user control's inner area, from which the window repaints
// whatever is uncovered.
#include <windows.h>

namespace halvora::runtime {

class PersistentSurface {
public:
    PersistentSurface() = default;
    ~PersistentSurface();
    PersistentSurface(const PersistentSurface&) = delete;
    PersistentSurface& operator=(const PersistentSurface&) = delete;

    // A new size keeps the image where old and new overlap and fills the rest with `background`.
    // False when the bitmap could not be made; the old one then stays.
    bool Resize(SIZE pixels, COLORREF background);
    void Clear(COLORREF background);
    HDC Dc() const { return dc_; }
    SIZE Size() const { return size_; }
    // Copies the part `area` of the image to the same place of `target`.
    void CopyTo(HDC target, const RECT& area) const;

private:
    HDC dc_ = nullptr;
    HBITMAP bitmap_ = nullptr;
    HGDIOBJ original_ = nullptr;
    SIZE size_{};
};

}  // namespace halvora::runtime
