#pragma once
// An image control: a windowless place on its form that shows a picture at the picture's own
// size from the control's top-left corner, never stretched. Where the control is larger than
// the picture, the form's background shows; where it is smaller, the picture is cut.
#include <windows.h>

#include <utility>

#include "preview/picture.h"

namespace halvora::preview {

class ImageControl {
public:
    void SetPicture(Picture picture) { picture_ = std::move(picture); }

    // Place and size on the form, in pixels.
    void Move(int left, int top, int width, int height) { area_ = RECT{left, top, left + width, top + height}; }

    void Paint(HDC deviceContext) const;

private:
    Picture picture_;
    RECT area_{};
};

}  // namespace halvora::preview
