#pragma once
// An image: its picture at its top-left corner, unscaled, over its container. The picture is
// shared, not owned.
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
