#pragma once

#include <cstdint>

namespace halvora {

// The view's turn about the vertical axis, in degrees, with its cosine and sine.
struct SpinState {
    float spinAngle = 0.0f;
    float spinCos = 0.0f;
    float spinSin = 0.0f;
};

// The single-precision constants of the turn.
inline constexpr float kSpinSpeedScale = 0.01f;
inline constexpr float kDegreesToRadians = 0.017453292f;

// Turns the view by one frame's step and recomputes its cosine and sine.
void advanceSpin(SpinState& spin, int32_t spinSpeed);

}  // namespace halvora
