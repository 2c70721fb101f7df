/*
 * Reads command lines through a table that ties an option name to an action: set a flag, take a
 * number within a range, or take a text. The actions write straight into the variables they were
 * built on, and a refusal makes the read return false with a one-line message in error. The first
 * tests cover accepted lines, and the table at the end covers the refusals and their exact
 * wording.
 */
#include "options/option_table.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace halvora {
namespace {

// A program with one option of each kind the readers build on.
struct Program {
    bool loud = false;
    // Starts at a value inside the allowed 1 to 10 that differs from the values the tests pass, so
    // a change is visible.
    int32_t count = 5;
    // Stays empty unless the option is given, so a seed of 0 can be told from no seed.
    std::optional<uint32_t> seed;
    std::string name;
    std::string error;

    // The arguments hold options only, with no program name in front: the first element is already
    // read as an option.
    bool read(std::vector<const char*> args) {
        const CommandOption table[] = {
            {"loud", setFlag(loud)},
            {"count", takeWholeNumber<int32_t>(count, 1, 10)},
            {"seed", takeWholeNumber<uint32_t>(seed)},
            {"name", takeText(name)},
        };
        return readCommandOptions(args, table, error);
    }
};

TEST(OptionTable, NothingToReadChangesNothing) {
    Program program;
    EXPECT_TRUE(program.read({}));
    EXPECT_FALSE(program.loud);
    EXPECT_EQ(program.count, 5);
    EXPECT_FALSE(program.seed);
    EXPECT_EQ(program.error, "");
}

TEST(OptionTable, OneDashOrTwoAndTheLastValueWins) {
    Program program;
    // A text option takes the next argument whatever it looks like, so "-not-an-option" becomes
    // the name. The second count replaces the 3 with 10.
    ASSERT_TRUE(program.read({"--count", "3", "-loud", "-name", "-not-an-option", "-count", "10"})) << program.error;
    EXPECT_TRUE(program.loud);
    EXPECT_EQ(program.count, 10);
    EXPECT_EQ(program.name, "-not-an-option");
}

TEST(OptionTable, AnOptionalNumberTakesItsTypesWholeRange) {
    Program lowest;
    ASSERT_TRUE(lowest.read({"-seed", "0"})) << lowest.error;
    EXPECT_EQ(lowest.seed, 0u);
    Program highest;
    ASSERT_TRUE(highest.read({"-seed", "4294967295"})) << highest.error;
    EXPECT_EQ(highest.seed, 4294967295u);
}

TEST(OptionTable, TheRangeIsInclusiveAtBothEnds) {
    for (const char* value : {"1", "10"}) {
        Program program;
        EXPECT_TRUE(program.read({"-count", value})) << program.error;
        EXPECT_EQ(std::to_string(program.count), value);
    }
}

// The message repeats the option with the dashes as typed, so "-count" and "--count" give
// different texts.
struct Refusal {
    const char* name;  // of the test case
    std::vector<const char*> args;
    const char* message;
};

class OptionTableRefuses : public ::testing::TestWithParam<Refusal> {};

TEST_P(OptionTableRefuses, WithOneLineInOneWording) {
    Program program;
    EXPECT_FALSE(program.read(GetParam().args));
    EXPECT_EQ(program.error, GetParam().message);
}

// A value must first read as a whole number and then lie in the range. "-1" for the seed is a
// whole number, so it gets the range message, while twenty nines exceed 64 bits and count as no
// number. A missing value is reported only at the end of the line: "-loud" after "-count" is taken
// as its value and refused. At most two dashes introduce a name, so "---count" is unknown.
INSTANTIATE_TEST_SUITE_P(
    Table, OptionTableRefuses,
    ::testing::Values(Refusal{"NoDash", {"count"}, "unexpected argument 'count'"},
                      Refusal{"ADashAlone", {"-"}, "unexpected argument '-'"},
                      Refusal{"TwoDashesAlone", {"--"}, "unexpected argument '--'"},
                      Refusal{"ThreeDashes", {"---count", "3"}, "unknown option '---count'"},
                      Refusal{"UnknownName", {"--bogus"}, "unknown option '--bogus'"},
                      Refusal{"NameOfAnotherCase", {"-Count", "3"}, "unknown option '-Count'"},
                      Refusal{"AfterAGoodOne", {"-loud", "-count", "2", "-bogus"}, "unknown option '-bogus'"},
                      Refusal{"MissingValue", {"-count"}, "-count needs a value"},
                      Refusal{"MissingTextValue", {"-loud", "--name"}, "--name needs a value"},
                      Refusal{"BelowTheRange", {"-count", "0"}, "-count takes 1 to 10, not '0'"},
                      Refusal{"AboveTheRange", {"--count", "11"}, "--count takes 1 to 10, not '11'"},
                      Refusal{"Fraction", {"-count", "1.5"}, "-count takes a whole number, not '1.5'"},
                      Refusal{"Empty", {"-count", ""}, "-count takes a whole number, not ''"},
                      Refusal{"PlusSign", {"-count", "+5"}, "-count takes a whole number, not '+5'"},
                      Refusal{"Blank", {"-count", " 5"}, "-count takes a whole number, not ' 5'"},
                      Refusal{"AnOptionAsTheValue", {"-count", "-loud"}, "-count takes a whole number, not '-loud'"},
                      Refusal{"BeyondSixtyFourBits",
                              {"-count", "99999999999999999999"},
                              "-count takes a whole number, not '99999999999999999999'"},
                      Refusal{"NegativeSeed", {"-seed", "-1"}, "-seed takes 0 to 4294967295, not '-1'"},
                      Refusal{"SeedBeyondThirtyTwoBits",
                              {"-seed", "4294967296"},
                              "-seed takes 0 to 4294967295, not '4294967296'"}),
    [](const ::testing::TestParamInfo<Refusal>& param) { return std::string(param.param.name); });

}  // namespace
}  // namespace halvora
