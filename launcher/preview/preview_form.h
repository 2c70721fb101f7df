#pragma once
// The preview form Tavrin_R, titled "Preview Window": no border, no control box, no taskbar
// button, a black background, and the picture control Img_Prev, which holds the preview
// picture. The form counts its contents in pixels.
#include <windows.h>

#include "preview/image_control.h"
#include "runtime/form.h"

namespace halvora::preview {

class Tavrin_R final : public runtime::Form {
public:
    Tavrin_R();

    ImageControl Img_Prev;

private:
    void OnLoad() override;
    void OnUnload() override;
    std::optional<LRESULT> OnMessage(UINT message, WPARAM wParam, LPARAM lParam) override;
    void Paint(HDC deviceContext) const;
};

}  // namespace halvora::preview
