/*
 * Paints in two layers: the container's part behind the control, then the content that the derived
 * class draws. Mouse presses go to a handler instead of the default handling.
 */
#include "runtime/controls/transparent_control.h"

#include "runtime/window_painting.h"

namespace halvora::runtime::controls {

bool TransparentControl::CreateOver(BackgroundSource& background, const wchar_t* className, HWND parent, int id,
                                    const ControlPlace& place, const wchar_t* text) {
    // Only the address is kept, so the background must outlive the control's painting. It is set
    // before creation because Paint uses it without a check.
    background_ = &background;
    return CreateWindowOf(className, parent, id, place, text, WS_VISIBLE | WS_CLIPSIBLINGS);
}

void TransparentControl::Paint(HDC dc) {
    background_->PaintBehind(Window(), dc);
    DrawContent(dc);
}

LRESULT TransparentControl::HandleMessage(UINT message, WPARAM wParam, LPARAM lParam) {
    switch (message) {
        case WM_ERASEBKGND:
            // Claims the erase without doing it, since Paint lays the container over the area
            // anyway.
            return 1;
        case WM_PAINT:
            // The invalid area is ignored; both layers are drawn whole.
            runtime::PaintInvalidArea(Window(), [this](HDC dc, const RECT&) { Paint(dc); });
            return 0;
        case WM_PRINTCLIENT:
            Paint(reinterpret_cast<HDC>(wParam));
            return 0;
        case WM_LBUTTONDOWN:
        case WM_RBUTTONDOWN:
        case WM_MBUTTONDOWN:
            // Without a handler the press is still used up here.
            if (onPress_) onPress_();
            return 0;
        default:
            break;
    }
    return ChildControl::HandleMessage(message, wParam, lParam);
}

}  // namespace halvora::runtime::controls
