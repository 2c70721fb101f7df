#include "preview/preview_form.h"

#include "preview/jpeg_picture.h"
#include "preview/preview_resource_ids.h"
#include "preview/resource_bytes.h"
#include "runtime/steps.h"
#include "settings/settings.h"
#include "window_titles.h"

namespace halvora::preview {
namespace {

constexpr COLORREF kBackground = RGB(0, 0, 0);
constexpr int kIdPicture = 210;  // Img_Prev's child-window id

runtime::FormStyle PreviewStyle() {
    runtime::FormStyle style;
    style.title = kPreviewFormTitle;
    // The image is a window of its own, which the form's background must not paint over.
    style.style = WS_POPUP | WS_CLIPCHILDREN;
    style.background = kBackground;
    return style;
}

}  // namespace

Tavrin_R::Tavrin_R() : Form(PreviewStyle()) {}

void Tavrin_R::OnLoad() {
    // The picture is kept with the form and comes with it.
    picture_ = DecodeJpeg(RawResourceBytes(PREVIEW_PICTURE_ID));
    Img_Prev.SetPicture(picture_.Handle());
}

void Tavrin_R::OnUnload() {
    // The owner is the launcher's hidden application window; closing it ends the launcher.
    runtime::RunStep([this] {
        const HWND owner = GetWindow(Window(), GW_OWNER);
        if (owner != nullptr) settings::LastApiResult = PostMessageA(owner, WM_CLOSE, 0, 0);
    });
}

std::optional<LRESULT> Tavrin_R::OnMessage(UINT message, WPARAM, LPARAM) {
    // The form's design: its image exists before its load handler runs.
    if (message == WM_CREATE) Img_Prev.Create(Window(), *this, kIdPicture, {});
    return std::nullopt;
}

void Tavrin_R::PaintBehind(HWND child, HDC dc) {
    RECT area{};
    GetClientRect(child, &area);
    const HBRUSH brush = CreateSolidBrush(kBackground);
    FillRect(dc, &area, brush);
    DeleteObject(brush);
}

}  // namespace halvora::preview
