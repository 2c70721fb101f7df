// The scene's trace, to the last printed bit, in every build: natively and, under Wine,
// from the Windows build whose scene the renderer draws.

#include <gtest/gtest.h>

#include <cstdio>
#include <string>
#include <vector>

#include "trace_options.h"
#include "trace_run.h"

namespace halvora {
namespace {

#include "trace_golden.inc"

std::string traceOf(std::vector<const char*> args) {
    std::string error;
    const auto options = parseTraceOptions(args, error);
    EXPECT_TRUE(options) << error;
    if (!options) {
        return {};
    }
    std::FILE* out = std::tmpfile();
    EXPECT_NE(out, nullptr);
    if (out == nullptr) {
        return {};
    }
    runTrace(*options, out);
    std::rewind(out);
    std::string text;
    char buffer[4096];
    for (std::size_t got; (got = std::fread(buffer, 1, sizeof buffer, out)) > 0;) {
        text.append(buffer, got);
    }
    std::fclose(out);
    return text;
}

TEST(TraceGolden, SevenHundredTwentyFiveFramesOfTheFixedScene) {
    EXPECT_EQ(traceOf({"--seed", "7", "--frames", "725"}), kTraceSeed7Frames725);
}

TEST(TraceGolden, EveryDrawnPointOfASmallGrowingScene) {
    EXPECT_EQ(traceOf({"--seed", "3", "--frames", "9", "--set", "fieldCount=1", "--set", "trailsPerField=2", "--set",
                       "trailLength=7", "--set", "expansionRate=40", "--set", "windSpeed=5", "--draws"}),
              kTraceSmallWithDraws);
}

}  // namespace
}  // namespace halvora
