/*
 * Checks parseRenderOptions through a helper that returns the options and the error text together.
 * The texts are compared whole, so new wording there needs the same change here. A picture needs
 * --out, so tests of other options pass --compare to get past that demand.
 */
#include "render_options.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace halvora {
namespace {

// The outcome of one parse: options is empty when the arguments were refused, and error then says
// why.
struct Parsed {
    std::optional<RenderOptions> options;
    std::string error;
};

Parsed parseRender(std::vector<const char*> args) {
    Parsed parsed;
    parsed.options = parseRenderOptions(args, parsed.error);
    return parsed;
}

TEST(RenderOptions, ReadsEveryOption) {
    const Parsed parsed =
        parseRender({"--seed", "4294967295", "--frames", "60", "--warm-up", "600", "--size", "1920x1080", "--out", "a.png"});
    ASSERT_TRUE(parsed.options) << parsed.error;
    // 4294967295 is the largest 32-bit unsigned value, so the seed must not pass through a signed
    // 32-bit type.
    EXPECT_EQ(parsed.options->seed, 4294967295u);
    EXPECT_EQ(parsed.options->frames, 60);
    EXPECT_EQ(parsed.options->warmUp, 600);
    EXPECT_EQ(parsed.options->width, 1920);
    EXPECT_EQ(parsed.options->height, 1080);
    EXPECT_EQ(parsed.options->out, "a.png");
    EXPECT_FALSE(parsed.options->perPoint);
    EXPECT_FALSE(parsed.options->compare);
}

TEST(RenderOptions, APictureNeedsAFileUnlessTheFormsAreCompared) {
    EXPECT_EQ(parseRender({"--frames", "3"}).error, "--out FILE.png is required");
    EXPECT_EQ(parseRender({"--per-point"}).error, "--out FILE.png is required");
    const Parsed compared = parseRender({"--compare"});
    ASSERT_TRUE(compared.options) << compared.error;
    EXPECT_TRUE(compared.options->compare);
    // The clash of the two options is reported here, not the missing file.
    EXPECT_EQ(parseRender({"--compare", "--per-point"}).error, "--compare draws both forms; leave out --per-point");
}

TEST(RenderOptions, SidesRunFromOneTo16384) {
    const Parsed parsed = parseRender({"--size", "16384x1", "--compare"});
    ASSERT_TRUE(parsed.options) << parsed.error;
    EXPECT_EQ(parsed.options->width, 16384);
    EXPECT_EQ(parsed.options->height, 1);
    // Zero, one past the limit, a missing side, a wrong separator, a third side and a sign all get
    // the same message, which quotes the whole text even when only one side is bad.
    for (const char* size : {"0x480", "640x0", "16385x10", "10x16385", "640x", "x480", "640*480", "640x480x2", "-1x5"}) {
        EXPECT_EQ(parseRender({"--size", size, "--compare"}).error,
                  std::string("--size takes WIDTHxHEIGHT, each 1 to 16384, not '") + size + "'");
    }
}

TEST(RenderOptions, CountsOfFramesAreNeverNegative) {
    EXPECT_EQ(parseRender({"--frames", "-1", "--compare"}).error, "--frames takes 0 to 2147483647, not '-1'");
    EXPECT_EQ(parseRender({"--warm-up", "-1", "--compare"}).error, "--warm-up takes 0 to 2147483647, not '-1'");
}

}  // namespace
}  // namespace halvora
