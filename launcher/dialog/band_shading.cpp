#include "dialog/band_shading.h"

#include <cmath>

#include "runtime/number_text.h"

namespace halvora::dialog {
namespace {

// A little more than pi, so that the sine has just passed zero again at the last row.
inline constexpr double kHalfTurn = 3.142;
inline constexpr double kBrightest = 220.0;
inline constexpr int kLift = 30;

std::uint8_t Channel(int value) { return static_cast<std::uint8_t>(value); }

}  // namespace

int LastBandRow(double height) { return runtime::ToInt32(height).value_or(0); }

std::optional<std::int16_t> BandLevel(int row, double height) {
    const double c = height / kHalfTurn;
    if (c == 0.0) return std::nullopt;
    return runtime::ToInt16(std::fabs(kBrightest * std::sin(row / c)));
}

BandColour FormBandColour(std::int16_t level) { return {Channel(level), Channel(level), Channel(level + kLift)}; }

BandColour PictureBandColour(std::int16_t level) {
    return {Channel(level + kLift), Channel(level + kLift), Channel(level + kLift)};
}

}  // namespace halvora::dialog
