/*
 * Checks how a config is picked for a window's visual: the answer is an index into the given list,
 * or nothing when no config has that visual.
 */
#include "glx_config_choice.h"

#include <gtest/gtest.h>

#include <vector>

namespace halvora {
namespace {

TEST(GlxConfigChoice, TakesTheFirstDoubleBufferedConfigOfTheWindowsVisual) {
    // Index 0 has visual 0x21 but is single buffered, and 2 and 3 are equal, so the answer 2 shows
    // that list order breaks the tie.
    const std::vector<GlxConfigTraits> configs{{0x21, false}, {0x40, true}, {0x21, true}, {0x21, true}};
    EXPECT_EQ(chooseConfigForVisual(configs, 0x21), 2u);
    EXPECT_EQ(chooseConfigForVisual(configs, 0x40), 1u);
}

TEST(GlxConfigChoice, FallsBackToASingleBufferedConfigOfThatVisual) {
    const std::vector<GlxConfigTraits> configs{{0x40, true}, {0x21, false}, {0x21, false}};
    EXPECT_EQ(chooseConfigForVisual(configs, 0x21), 1u);
}

TEST(GlxConfigChoice, NeverTakesAnotherVisual) {
    const std::vector<GlxConfigTraits> configs{{0x40, true}, {0x41, false}};
    EXPECT_FALSE(chooseConfigForVisual(configs, 0x21));
    EXPECT_FALSE(chooseConfigForVisual({}, 0x21));
}

}  // namespace
}  // namespace halvora
