#pragma once
// A font object realised for drawing: the GDI font made from its description for a device of
// a given resolution, deleted with it.
#include <windows.h>

#include "runtime/property_bag.h"

namespace halvora::runtime {

class RealisedFont {
public:
    RealisedFont() = default;
    // `description.size` in points, for a device of `dotsPerInch` rows per inch.
    RealisedFont(const FontDescription& description, int dotsPerInch);
    ~RealisedFont();
    RealisedFont(RealisedFont&& other) noexcept;
    RealisedFont& operator=(RealisedFont&& other) noexcept;
    RealisedFont(const RealisedFont&) = delete;
    RealisedFont& operator=(const RealisedFont&) = delete;

    // Empty when the font could not be made.
    HFONT Handle() const { return font_; }
    // Whether this font stands for `description` at `dotsPerInch`.
    bool Realises(const FontDescription& description, int dotsPerInch) const {
        return font_ != nullptr && dotsPerInch_ == dotsPerInch && description_ == description;
    }

private:
    HFONT font_ = nullptr;
    FontDescription description_;
    int dotsPerInch_ = 0;
};

}  // namespace halvora::runtime
