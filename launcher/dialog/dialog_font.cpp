/*
 * Builds a fresh font description on each call, so a caller may alter its copy without affecting
 * other controls.
 */
#include "dialog/dialog_font.h"

#include <windows.h>

namespace halvora::dialog {

runtime::FontDescription TextControlFont() {
    runtime::FontDescription font;
    font.name = L"ＭＳ Ｐゴシック";
    font.size = 9.75;
    font.charset = SHIFTJIS_CHARSET;
    return font;
}

runtime::FontDescription PictureBoxFont() {
    runtime::FontDescription font;
    font.name = L"Tahoma";
    font.size = 8.25;
    return font;
}

}  // namespace halvora::dialog
