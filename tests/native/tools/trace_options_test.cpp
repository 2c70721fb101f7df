/*
 * Checks the trace tool's argument parser and the rule that picks the frames to print. Refused
 * argument lists form a table in which each row is a test with a name built from its own
 * arguments. Accepted lists are checked field by field, including fields that were not given and
 * must keep their defaults.
 */
#include "trace_options.h"

#include <gtest/gtest.h>

#include <string>
#include <string_view>
#include <vector>

#include "support/case_name.h"

namespace halvora {
namespace {

// Callers that don't need the message leave error null; otherwise it is overwritten on success as
// well.
std::optional<TraceOptions> parseTrace(std::vector<const char*> args, std::string* error = nullptr) {
    std::string message;
    auto options = parseTraceOptions(args, message);
    if (error != nullptr) {
        *error = message;
    }
    return options;
}

TEST(TraceOptions, Defaults) {
    const auto options = parseTrace({});
    ASSERT_TRUE(options);
    EXPECT_EQ(options->seed, 1u);
    EXPECT_EQ(options->frames, 1);
    EXPECT_EQ(options->every, 0);
    EXPECT_FALSE(options->draws);
    EXPECT_EQ(options->settings.trailLength, 300);
}

TEST(TraceOptions, ReadsEveryOption) {
    const auto options = parseTrace({"--seed", "4294967295", "--frames", "721", "--every", "10", "--draws", "--set",
                                "reseedRate=-3", "--set", "trailLength=12"});
    ASSERT_TRUE(options);
    EXPECT_EQ(options->seed, 4294967295u);
    EXPECT_EQ(options->frames, 721);
    EXPECT_EQ(options->every, 10);
    EXPECT_TRUE(options->draws);
    EXPECT_EQ(options->settings.reseedRate, -3);
    EXPECT_EQ(options->settings.trailLength, 12);
    // fieldCount was not given, so its default of 5 shows that --set changes only the setting it
    // names.
    EXPECT_EQ(options->settings.fieldCount, 5);
}

class TraceOptionsRejected : public ::testing::TestWithParam<std::vector<const char*>> {};

TEST_P(TraceOptionsRejected, WithAMessage) {
    std::string error;
    EXPECT_FALSE(parseTrace(GetParam(), &error));
    // Only the presence of a message is checked, so its wording can change freely.
    EXPECT_FALSE(error.empty());
}

// Seed 4294967296 is one past the 32-bit range. In the last row each 2000000000 fits a signed
// 32-bit number, but the product of the three, 8e27, exceeds even 64 bits.
INSTANTIATE_TEST_SUITE_P(
    BadArguments, TraceOptionsRejected,
    ::testing::Values(std::vector<const char*>{"--set", "speed=3"}, std::vector<const char*>{"--set", "spinSpeed=1.5"},
                      std::vector<const char*>{"--set", "spinSpeed="}, std::vector<const char*>{"--set", "spinSpeed"},
                      std::vector<const char*>{"--set", "spinSpeed=3x"},
                      std::vector<const char*>{"--set", "spinSpeed=99999999999"},
                      std::vector<const char*>{"--seed", "-1"}, std::vector<const char*>{"--seed", "4294967296"},
                      std::vector<const char*>{"--frames", "-2"}, std::vector<const char*>{"--frames"},
                      std::vector<const char*>{"--every", "two"}, std::vector<const char*>{"--bogus"},
                      std::vector<const char*>{"--set", "trailLength=0"},
                      std::vector<const char*>{"--set", "fieldCount=2000000000", "--set", "trailsPerField=2000000000",
                                               "--set", "trailLength=2000000000"}),
    // "spinSpeed=" and "spinSpeed" are two cases: the sign reads "is".
    test::NamedBy([](const std::vector<const char*>& args) {
        std::string words;
        for (const std::string_view arg : args) {
            // CaseName drops signs at the end, so without this word "spinSpeed=" and "spinSpeed"
            // would both be named "set_spinSpeed", and GoogleTest refuses a repeated name.
            for (const char c : arg) words += c == '=' ? std::string(" is ") : std::string(1, c);
            // The blank keeps neighbouring arguments apart as one '_'; the last one disappears in
            // CaseName.
            words += ' ';
        }
        return words;
    }));

TEST(TracePrintsFrame, EveryKthAndTheLastNeverTwice) {
    std::vector<int32_t> printed;
    for (int32_t frame = 1; frame <= 10; ++frame) {
        if (tracePrintsFrame(frame, 10, 4)) {
            printed.push_back(frame);
        }
    }
    // With a step of 4, frames 4 and 8 are multiples and 10 is printed as the last.
    EXPECT_EQ(printed, (std::vector<int32_t>{4, 8, 10}));
    // A step of 0 means no multiples at all, so only the last frame is printed.
    EXPECT_TRUE(tracePrintsFrame(3, 3, 0));
    EXPECT_FALSE(tracePrintsFrame(2, 3, 0));
    EXPECT_TRUE(tracePrintsFrame(2, 3, 1));
}

}  // namespace
}  // namespace halvora
