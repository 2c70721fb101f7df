/*
 * Checks how text is read from fixed-size character buffers, whether a NUL ends it or it fills the
 * buffer.
 */
#include "music/fixed_text.h"

#include <gtest/gtest.h>

namespace halvora::music {
namespace {

TEST(FixedTextTest, TextEndsAtTheFirstNulOrAtTheBuffersEnd) {
    FixedText<8> buffer{'p', 'l', 'a', 'y', '\0', 'x', 'y', 'z'};
    EXPECT_EQ(textOf(buffer), "play");
    buffer = {'p', 'l', 'a', 'y', 'i', 'n', 'g', '!'};
    EXPECT_EQ(textOf(buffer), "playing!");
    buffer = {};
    EXPECT_EQ(textOf(buffer), "");
}

TEST(FixedTextTest, FirstCharactersCountTheNulsAfterTheText) {
    FixedText<30> buffer{};
    buffer[0] = 'p';
    EXPECT_FALSE(beginsWith(buffer, "playing"));
    const char playing[] = "playing.";
    // std::end includes the literal's own NUL, so nine characters are copied.
    std::copy(std::begin(playing), std::end(playing), buffer.begin());
    EXPECT_TRUE(beginsWith(buffer, "playing"));
    // Shorter than the prefix and without a NUL, so only the buffer's size can end the comparison.
    FixedText<4> tiny{'p', 'l', 'a', 'y'};
    EXPECT_FALSE(beginsWith(tiny, "playing"));
}

}  // namespace
}  // namespace halvora::music
