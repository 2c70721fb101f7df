#pragma once
// The dialog's background: one horizontal line a pixel row, its brightness following a sine
// from dark at the top and bottom to bright in the middle.
#include <cstdint>
#include <optional>

namespace halvora::dialog {

struct BandColour {
    std::uint8_t red = 0, green = 0, blue = 0;
    friend bool operator==(const BandColour&, const BandColour&) = default;
};

// The last row a painting of `height` rows draws: the height rounded (half to even). Rows 0
// to it are drawn, both ends included, so the last one lies just below the inner area.
int LastBandRow(double height);

// d of row y: |220 × sin(y / c)| with c = height / 3.142, rounded half to even. Empty when it
// cannot be worked out (a height of 0); the painting then keeps the previous row's d.
std::optional<std::int16_t> BandLevel(int row, double height);

// The form's blue-tinted grey (d, d, d + 30) and the picture box's grey (d + 30 each).
BandColour FormBandColour(std::int16_t level);
BandColour PictureBandColour(std::int16_t level);

}  // namespace halvora::dialog
