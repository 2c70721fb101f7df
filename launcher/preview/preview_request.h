#pragma once
// The preview request: embeds the preview form Tavrin_R in the Display Properties preview box
// whose window handle came on the command line, and shows it. Main returns after this; the
// launcher then lives until the preview form unloads.
#include <windows.h>

namespace halvora::preview {

void ShowPreviewForm(HWND previewParent);

}  // namespace halvora::preview
