#pragma once
// The preview form Tavrin_R, titled "Preview Window": no border, no control box, no taskbar
// button, a black background, and the image Img_Prev, which shows the preview picture. The
// form counts its contents in pixels.
#include <windows.h>

#include "runtime/controls/drawing_container.h"
#include "runtime/controls/image.h"
#include "runtime/form.h"
#include "runtime/picture.h"

namespace halvora::preview {

class Tavrin_R final : public runtime::Form, private runtime::controls::BackgroundSource {
public:
    Tavrin_R();

private:
    // Kept with the form, and shown by Img_Prev, which it outlives.
    runtime::Picture picture_;

public:
    runtime::controls::Image Img_Prev;

private:
    void OnLoad() override;
    void OnUnload() override;
    std::optional<LRESULT> OnMessage(UINT message, WPARAM wParam, LPARAM lParam) override;
    // Around the picture, the image shows the form's black.
    void PaintBehind(HWND child, HDC dc) override;
};

}  // namespace halvora::preview
