#pragma once
// An image: its picture at its top-left corner, never stretched, over its container. Where the
// image is larger than the picture, the container shows; where it is smaller, the picture is
// cut. The picture (a runtime::Picture's bitmap) is shared, not owned.
#include <windows.h>

#include "runtime/controls/transparent_control.h"

namespace halvora::runtime::controls {

class Image final : public TransparentControl {
public:
    bool Create(HWND parent, BackgroundSource& background, int id, const ControlPlace& place);

    HBITMAP Picture() const { return picture_; }
    void SetPicture(HBITMAP picture);

protected:
    void DrawContent(HDC dc) override;

private:
    HBITMAP picture_ = nullptr;
};

}  // namespace halvora::runtime::controls
