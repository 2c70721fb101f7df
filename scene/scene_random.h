#pragma once

#include <cstdint>

namespace halvora {

// The single-precision value nearest 2/32767.
inline constexpr float kSignedDrawScale = 6.103701889514923e-05f;
// The single-precision value nearest 1/32767.
inline constexpr float kUnitDrawScale = 3.0518509447574615e-05f;
inline constexpr int32_t kLargestDraw = 32767;

// The scene's only source of randomness: a 15-bit linear congruential generator.
class SceneRandom {
public:
    void seed(uint32_t seed) { state_ = seed; }

    // A whole number from 0 to 32767.
    int32_t draw() {
        state_ = state_ * 214013u + 2531011u;
        return static_cast<int32_t>((state_ >> 16) & 0x7FFFu);
    }

    // A draw scaled to [-1, 1].
    float signedDraw() {
        return static_cast<float>(static_cast<double>(draw()) * static_cast<double>(kSignedDrawScale) - 1.0);
    }

    uint32_t state() const { return state_; }

private:
    uint32_t state_ = 0;
};

// Seeds the generator and throws the first 20 draws away, as graphics set-up does.
void seedAndDiscard(SceneRandom& random, uint32_t seed);

}  // namespace halvora
