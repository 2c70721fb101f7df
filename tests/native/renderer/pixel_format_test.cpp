/*
 * Checks how pixel formats are scored and how the best one is picked from a list. The helpers
 * build format summaries for three kinds of driver, the parameterised suites compare single scores
 * with worked numbers, and the last tests pass whole lists to the chooser, which ranks by those
 * same scores. Its result is a one-based index, with 0 left over for "none qualifies".
 */
#include "pixel_format.h"

#include <gtest/gtest.h>

#include <vector>

namespace halvora::renderer {
namespace {

// The three flags a format needs to be scored at all; the Skipped suite below takes away one at a
// time.
constexpr uint32_t kWindowGl = pfd::kDrawToWindow | pfd::kSupportOpenGl | pfd::kDoubleBuffer;

// No generic flag is set here, which is what earns the base of 2000 in the scores below.
PixelFormatSummary hardware(uint8_t colour, uint8_t depth) { return {kWindowGl, pfd::kTypeRgba, colour, depth}; }
// Generic and accelerated together rank between the other two kinds, with a base of 1000.
PixelFormatSummary accelerated(uint8_t colour, uint8_t depth) {
    return {kWindowGl | pfd::kGenericFormat | pfd::kGenericAccelerated, pfd::kTypeRgba, colour, depth};
}
// Generic without acceleration has no base: only the bits count.
PixelFormatSummary software(uint8_t colour, uint8_t depth) {
    return {kWindowGl | pfd::kGenericFormat, pfd::kTypeRgba, colour, depth};
}

struct ScoreCase {
    PixelFormatSummary format;
    int score;
};

class PixelFormatScore : public ::testing::TestWithParam<ScoreCase> {};

TEST_P(PixelFormatScore, CountsBitsAndFavoursHardware) {
    EXPECT_EQ(scorePixelFormat(GetParam().format), GetParam().score);
}

// Each depth bit counts two; colour bits count one up to 16 and half beyond that, rounded up. So
// hardware(32, 24) gives 2000 + 24 + 48 = 2072, and 19 colour bits give 16 + 2 = 18. The last case
// has the accelerated flag without the generic one and still gets the hardware base.
INSTANTIATE_TEST_SUITE_P(WorkedValues, PixelFormatScore,
                         ::testing::Values(ScoreCase{hardware(32, 24), 2072}, ScoreCase{hardware(16, 16), 2048},
                                           ScoreCase{accelerated(24, 24), 1068}, ScoreCase{software(24, 32), 84},
                                           ScoreCase{hardware(24, 0), 2020}, ScoreCase{hardware(17, 0), 2017},
                                           ScoreCase{hardware(19, 0), 2018},
                                           // Wine's double-buffered window formats: flags 0x25, no generic flag.
                                           ScoreCase{{0x25, pfd::kTypeRgba, 32, 24}, 2072},
                                           ScoreCase{{kWindowGl | pfd::kGenericAccelerated, pfd::kTypeRgba, 16, 0},
                                                     2016}));

// The bit counts are those of the 2072 case above, so only the lacking flag or the pixel type can
// be the reason for skipping.
INSTANTIATE_TEST_SUITE_P(Skipped, PixelFormatScore,
                         ::testing::Values(ScoreCase{{pfd::kDrawToWindow | pfd::kSupportOpenGl, pfd::kTypeRgba, 32, 24},
                                                     kPixelFormatSkipped},
                                           ScoreCase{{pfd::kDrawToWindow | pfd::kDoubleBuffer, pfd::kTypeRgba, 32, 24},
                                                     kPixelFormatSkipped},
                                           ScoreCase{{pfd::kSupportOpenGl | pfd::kDoubleBuffer, pfd::kTypeRgba, 32, 24},
                                                     kPixelFormatSkipped},
                                           ScoreCase{{kWindowGl, pfd::kTypeColorIndex, 32, 24}, kPixelFormatSkipped},
                                           // Wine's single-buffered GDI formats.
                                           ScoreCase{{0x7c, pfd::kTypeRgba, 32, 24}, kPixelFormatSkipped}));

TEST(ChooseBestPixelFormat, TakesTheHighestScoreAsOneBasedIndex) {
    const std::vector<PixelFormatSummary> formats{
        software(24, 32), accelerated(24, 24), hardware(16, 16), hardware(32, 24), {0x7c, pfd::kTypeRgba, 32, 32}};
    // The scores are 84, 1068, 2048, 2072 and skipped, so the fourth entry wins.
    EXPECT_EQ(chooseBestPixelFormat(formats), 4);
}

TEST(ChooseBestPixelFormat, OfEqualScoresTheLowerIndexWins) {
    const std::vector<PixelFormatSummary> formats{
        software(16, 16), hardware(32, 24), hardware(32, 24), {0x25, pfd::kTypeRgba, 32, 24}};
    // Entries 2, 3 and 4 all score 2072; a later one has to be strictly better to replace the best
    // so far.
    EXPECT_EQ(chooseBestPixelFormat(formats), 2);
}

TEST(ChooseBestPixelFormat, NoQualifyingFormatMeansTheFallback) {
    EXPECT_EQ(chooseBestPixelFormat({}), 0);
    EXPECT_EQ(chooseBestPixelFormat({{0x7c, pfd::kTypeRgba, 32, 24}, {kWindowGl, pfd::kTypeColorIndex, 8, 16}}), 0);
    // A score of 0 is never better than the starting best.
    EXPECT_EQ(chooseBestPixelFormat({software(0, 0)}), 0);
}

TEST(ChooseBestPixelFormat, FallbackDescriptorAsksFor24And24) {
    // The fallback asks for the same flags that scoring demands, so it too is a double-buffered
    // OpenGL window format.
    EXPECT_EQ(kFallbackPixelFormat.flags, kWindowGl);
    EXPECT_EQ(kFallbackPixelFormat.pixelType, pfd::kTypeRgba);
    EXPECT_EQ(kFallbackPixelFormat.colorBits, 24);
    EXPECT_EQ(kFallbackPixelFormat.depthBits, 24);
}

}  // namespace
}  // namespace halvora::renderer
