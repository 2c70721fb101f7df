#pragma once
// A font object of the dialog realised for drawing: created from its description, deleted
// with it.
#include <windows.h>

#include "property_bag.h"

namespace halvora::dialog {

class DialogFont {
public:
    // `size` in points, for a screen of `dotsPerInch`.
    DialogFont(const runtime::FontDescription& description, int dotsPerInch);
    ~DialogFont();
    DialogFont(const DialogFont&) = delete;
    DialogFont& operator=(const DialogFont&) = delete;

    HFONT Handle() const { return font_; }

private:
    HFONT font_ = nullptr;
};

// The text controls' font: "ＭＳ Ｐゴシック" 9.75 point, Japanese character set.
runtime::FontDescription TextControlFont();
// Pic_C(0)'s own font: "Tahoma" 8.25 point.
runtime::FontDescription PictureBoxFont();

int ScreenDotsPerInch();

}  // namespace halvora::dialog
