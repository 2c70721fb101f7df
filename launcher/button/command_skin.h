#pragma once
// The six skin pictures of the push button, one for each look a state can take.
#include <cstdint>

namespace halvora::button {

enum class Skin : std::uint8_t {
    Normal,           // pointer away, no focus
    HighLight,        // pointer over, no focus
    Pressed,          // left button down, and on gaining focus while hovered
    Selected,         // focus, pointer away
    HighLightSelect,  // focus, pointer over
    Disable,          // Enabled is false
};

inline constexpr int kSkinCount = 6;

}  // namespace halvora::button
