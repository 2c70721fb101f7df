#pragma once

#include <chrono>
#include <cstdint>
#include <optional>
#include <string>

namespace halvora {

// The -fps readout's text: frames counted over each whole second and shown as
// "FPS: 59.9"; "FPS: --" until the first second is over.
class FpsCounter {
public:
    using Clock = std::chrono::steady_clock;

    void frameDrawn(Clock::time_point now);
    const std::string& text() const { return text_; }

private:
    std::optional<Clock::time_point> countingSince_;
    int64_t frames_ = 0;
    std::string text_ = "FPS: --";
};

// "FPS: " and the rate with one decimal.
std::string fpsText(double framesPerSecond);

}  // namespace halvora
