#pragma once
// The dialog's font objects, as its design gives them.
#include "runtime/property_bag.h"

namespace halvora::dialog {

// The text controls' font: "ＭＳ Ｐゴシック" 9.75 point, Japanese character set.
runtime::FontDescription TextControlFont();
// Pic_C(0)'s own font: "Tahoma" 8.25 point.
runtime::FontDescription PictureBoxFont();

}  // namespace halvora::dialog
