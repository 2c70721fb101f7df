#include "fps_counter.h"

#include <gtest/gtest.h>

namespace halvora {
namespace {

using std::chrono::milliseconds;

const FpsCounter::Clock::time_point kStart{std::chrono::seconds{100}};

TEST(FpsCounter, ShowsDashesUntilTheFirstSecondIsOver) {
    FpsCounter counter;
    EXPECT_EQ(counter.text(), "FPS: --");
    for (int frame = 0; frame < 50; ++frame) {
        counter.frameDrawn(kStart + milliseconds{frame * 20});
    }
    EXPECT_EQ(counter.text(), "FPS: --");
}

TEST(FpsCounter, CountsTheFramesOfEachSecond) {
    FpsCounter counter;
    // The first frame starts the count; 60 more in the second after it.
    for (int frame = 0; frame <= 60; ++frame) {
        counter.frameDrawn(kStart + std::chrono::microseconds{frame * 16667});
    }
    EXPECT_EQ(counter.text(), "FPS: 60.0");
    // A slower second replaces the figure; frames within it keep the last one.
    counter.frameDrawn(kStart + milliseconds{1500});
    EXPECT_EQ(counter.text(), "FPS: 60.0");
    counter.frameDrawn(kStart + milliseconds{3000});
    EXPECT_EQ(counter.text(), "FPS: 1.0");
}

TEST(FpsCounter, FormatsOneDecimal) {
    EXPECT_EQ(fpsText(59.94), "FPS: 59.9");
    EXPECT_EQ(fpsText(143.96), "FPS: 144.0");
    EXPECT_EQ(fpsText(0.25), "FPS: 0.2");
}

}  // namespace
}  // namespace halvora
