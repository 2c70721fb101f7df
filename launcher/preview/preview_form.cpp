#include "preview/preview_form.h"

#include "preview/jpeg_picture.h"
#include "preview/preview_resource_ids.h"
#include "preview/resource_bytes.h"
#include "runtime/steps.h"
#include "runtime/window_painting.h"
#include "settings/settings.h"
#include "window_titles.h"

namespace halvora::preview {
namespace {

runtime::FormStyle PreviewStyle() {
    runtime::FormStyle style;
    style.title = kPreviewFormTitle;
    style.style = WS_POPUP;
    style.background = RGB(0, 0, 0);
    return style;
}

}  // namespace

Tavrin_R::Tavrin_R() : Form(PreviewStyle()) {}

void Tavrin_R::OnLoad() {
    // The picture is kept with the form and comes with it.
    if (auto picture = DecodeJpeg(RawResourceBytes(PREVIEW_PICTURE_ID))) Img_Prev.SetPicture(std::move(*picture));
}

void Tavrin_R::OnUnload() {
    // The owner is the launcher's hidden application window; closing it ends the launcher.
    runtime::RunStep([this] {
        const HWND owner = GetWindow(Window(), GW_OWNER);
        if (owner == nullptr) return false;
        settings::LastApiResult = PostMessageA(owner, WM_CLOSE, 0, 0);
        return true;
    });
}

std::optional<LRESULT> Tavrin_R::OnMessage(UINT message, WPARAM wParam, LPARAM lParam) {
    switch (message) {
        case WM_PAINT:
            runtime::PaintInvalidArea(Window(), [this](HDC deviceContext, const RECT&) { Paint(deviceContext); });
            return 0;
        case WM_PRINTCLIENT:
            Paint(reinterpret_cast<HDC>(wParam));
            return 0;
        default:
            return std::nullopt;
    }
}

void Tavrin_R::Paint(HDC deviceContext) const { Img_Prev.Paint(deviceContext); }

}  // namespace halvora::preview
