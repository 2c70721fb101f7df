#include "preview/preview_request.h"

#include <cstdint>

#include "preview/preview_form.h"
#include "preview/preview_size.h"
#include "runtime/end_program.h"
#include "runtime/screen_twips.h"
#include "runtime/steps.h"
#include "settings/settings.h"

namespace halvora::preview {
namespace {

std::int32_t HandleValue(HWND window) { return static_cast<std::int32_t>(reinterpret_cast<std::intptr_t>(window)); }

bool IsEmbeddedIn(HWND window, HWND parent) {
    return window != nullptr && IsWindow(parent) && GetAncestor(window, GA_PARENT) == parent;
}

}  // namespace

void ShowPreviewForm(HWND previewParent) {
    // Without a preview box nothing would ever unload the form: end at once instead.
    if (previewParent == nullptr || !IsWindow(previewParent)) runtime::EndProgram();

    // Lives as long as the process: the launcher ends when it unloads.
    static Tavrin_R form;
    RECT parentRect{};
    const std::int16_t formLeft = 0;
    const std::int16_t formTop = 0;
    FormSizeTwips formSize;
    runtime::TwipsPerPixel factors;

    runtime::RunStepsIgnoringErrors(
        [&] { GetWindowRect(previewParent, &parentRect); },
        [&] {
            factors = runtime::ScreenTwipsPerPixel();
            formSize = PreviewFormSize(std::int64_t{parentRect.right} - parentRect.left,
                                       std::int64_t{parentRect.bottom} - parentRect.top, factors);
        },
        [&] { form.Load(); },
        [&] {
            const LONG style = GetWindowLongA(form.Window(), GWL_STYLE);
            settings::LastApiResult = SetWindowLongA(form.Window(), GWL_STYLE, style | WS_CHILD);
        },
        [&] { settings::LastApiResult = HandleValue(SetParent(form.Window(), previewParent)); },
        [&] { form.MoveTwips(formLeft, formTop, formSize.width, formSize.height); },
        [&] {
            form.Img_Prev.MoveTo({0, 0, runtime::TwipsToWholePixels(formSize.width, factors.x),
                                  runtime::TwipsToWholePixels(formSize.height, factors.y)});
        },
        [&] { form.Show(runtime::ShowMode::Modeless); });

    // A box that went away before the form got into it would leave the form loaded for good.
    if (!IsEmbeddedIn(form.Window(), previewParent)) runtime::EndProgram();
}

}  // namespace halvora::preview
