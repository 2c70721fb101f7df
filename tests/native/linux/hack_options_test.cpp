/*
 * Runs whole argument lists through the command-line parser and compares the options, or the
 * one-line error, that come back. Most cases go through parse(), which keeps the error text beside
 * the result so that a failed assertion can print it. The scene checks walk sceneOptions(), where
 * a row ties an option name and its range to a pointer to a settings member; one test pins those
 * rows to a list written out by hand, since the loops alone would follow a mistake in the table.
 * Accepted and refused command lines stand in two parameter tables.
 */
#include "hack_options.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace halvora {
namespace {

// options is empty when the command line was refused, and error then holds the message.
struct Parsed {
    std::optional<HackOptions> options;
    std::string error;
};

// args leaves out the program name. xscreensaverWindow takes the place of the XSCREENSAVER_WINDOW
// variable, so no test depends on the environment it runs in; null means there is no such value.
Parsed parse(std::vector<const char*> args, const char* xscreensaverWindow = nullptr) {
    Parsed parsed;
    parsed.options = parseHackOptions(args, xscreensaverWindow, parsed.error);
    return parsed;
}

TEST(HackOptions, WithoutArgumentsItOpensItsOwnWindowWithTheScenesDefaults) {
    const Parsed parsed = parse({});
    ASSERT_TRUE(parsed.options) << parsed.error;
    const HackOptions& options = *parsed.options;
    EXPECT_EQ(options.target, DrawTarget::ownWindow);
    EXPECT_FALSE(options.showFps);
    // Written as a number on purpose: the table of good command lines uses
    // kDefaultFrameDelayMicroseconds and would follow a change of that constant, while this line
    // fails.
    EXPECT_EQ(options.frameDelayMicroseconds, 16667);
    EXPECT_FALSE(options.seed);
    EXPECT_FALSE(options.helpAsked);
    for (const SceneOption& scene : sceneOptions()) {
        // scene.member is a pointer to a member, so .* reads from both structs the field that this
        // row of the table names.
        EXPECT_EQ(options.settings.*(scene.member), kFixedSceneSettings.*(scene.member)) << scene.name;
    }
}

TEST(HackOptions, EachSceneOptionSetsItsOwnSettingOnlyOverItsWholeRange) {
    for (const SceneOption& scene : sceneOptions()) {
        for (const int32_t value : {scene.lowest, scene.highest}) {
            // parse() takes bare pointers, so both strings need names that outlive the call.
            const std::string name = "-" + std::string(scene.name);
            const std::string text = std::to_string(value);
            const Parsed parsed = parse({name.c_str(), text.c_str()});
            ASSERT_TRUE(parsed.options) << parsed.error;
            for (const SceneOption& other : sceneOptions()) {
                // One option is given, so one setting may change and the others must keep their
                // fixed values. With -fields 10, fieldCount must read 10; an option tied to the
                // wrong member fails twice, once for the setting it missed and once for the one it
                // hit.
                const int32_t expected = other.member == scene.member ? value : kFixedSceneSettings.*(other.member);
                EXPECT_EQ(parsed.options->settings.*(other.member), expected)
                    << name << " " << text << ", " << other.name;
            }
        }
    }
}

TEST(HackOptions, TheTenNamesMapToTheTenSettingsInTheirOrder) {
    // Compared index by index with sceneOptions(), so a new, removed or moved option needs the
    // same change here. Two rows with swapped members would still pass the test of the ranges
    // above, which takes the members from the table itself.
    const std::vector<std::pair<std::string_view, int32_t SceneSettings::*>> expected{
        {"fields", &SceneSettings::fieldCount},  {"trails", &SceneSettings::trailsPerField},
        {"length", &SceneSettings::trailLength}, {"size", &SceneSettings::spriteSize},
        {"reseed", &SceneSettings::reseedRate},  {"expansion", &SceneSettings::expansionRate},
        {"wind", &SceneSettings::windSpeed},     {"blur", &SceneSettings::blurAmount},
        {"spin", &SceneSettings::spinSpeed},     {"drift", &SceneSettings::driftSpeed},
    };
    // Has to be an ASSERT: the loop below indexes both lists up to expected.size() and would run
    // past the end of a shorter table.
    ASSERT_EQ(sceneOptions().size(), expected.size());
    for (std::size_t i = 0; i < expected.size(); ++i) {
        EXPECT_EQ(sceneOptions()[i].name, expected[i].first);
        EXPECT_EQ(sceneOptions()[i].member, expected[i].second) << expected[i].first;
        const int32_t fixed = kFixedSceneSettings.*(expected[i].second);
        // The default must lie within the range, or typing the value that the usage text shows as
        // default would be refused.
        EXPECT_LE(sceneOptions()[i].lowest, fixed) << expected[i].first;
        EXPECT_GE(sceneOptions()[i].highest, fixed) << expected[i].first;
    }
}

// What the scene is built from at the edges of every range: never an empty scene.
TEST(HackOptions, TheLowestCountsStillMakeAScene) {
    const Parsed parsed = parse({"-fields", "1", "-trails", "1", "-length", "1", "-size", "1"});
    ASSERT_TRUE(parsed.options) << parsed.error;
    EXPECT_EQ(parsed.options->settings.fieldCount, 1);
    EXPECT_EQ(parsed.options->settings.trailsPerField, 1);
    EXPECT_EQ(parsed.options->settings.trailLength, 1);
    EXPECT_EQ(parsed.options->settings.spriteSize, 1);
}

// windowId stays 0 unless target is givenWindow, and delay is in microseconds.
struct GoodCase {
    std::vector<const char*> args;
    const char* xscreensaverWindow;
    DrawTarget target;
    unsigned long windowId;
    bool showFps;
    int32_t delay;
};

class GoodCommandLine : public ::testing::TestWithParam<GoodCase> {};

constexpr int32_t kDefaultDelay = kDefaultFrameDelayMicroseconds;

TEST_P(GoodCommandLine, GivesTheTargetAndTheTiming) {
    const GoodCase& c = GetParam();
    const Parsed parsed = parse(c.args, c.xscreensaverWindow);
    // Stops the case here on a refusal, because the lines below dereference the optional.
    ASSERT_TRUE(parsed.options) << parsed.error;
    EXPECT_EQ(parsed.options->target, c.target);
    EXPECT_EQ(parsed.options->windowId, c.windowId);
    EXPECT_EQ(parsed.options->showFps, c.showFps);
    EXPECT_EQ(parsed.options->frameDelayMicroseconds, c.delay);
}

// With -root, a window id in XScreenSaver's variable turns the target from rootWindow into
// givenWindow; 0x600008 and 6291464 are the same id in two notations. An explicit -window-id wins
// over the variable, so 42 is used and 0x99 is not. Options may start with one dash or two, and a
// repeated option keeps its last value: -delay 5 -delay 7 gives 7.
INSTANTIATE_TEST_SUITE_P(
    Table, GoodCommandLine,
    ::testing::Values(GoodCase{{"-root"}, nullptr, DrawTarget::rootWindow, 0, false, kDefaultDelay},
                      GoodCase{{"-root"}, "", DrawTarget::rootWindow, 0, false, kDefaultDelay},
                      GoodCase{{"-root"}, "0x600008", DrawTarget::givenWindow, 0x600008, false, kDefaultDelay},
                      GoodCase{{"--root"}, "6291464", DrawTarget::givenWindow, 6291464, false, kDefaultDelay},
                      GoodCase{{"-root"}, "0X1a", DrawTarget::givenWindow, 0x1a, false, kDefaultDelay},
                      // XScreenSaver's variable only counts with -root.
                      GoodCase{{}, "0x600008", DrawTarget::ownWindow, 0, false, kDefaultDelay},
                      GoodCase{{"-window-id", "0x2a"}, nullptr, DrawTarget::givenWindow, 0x2a, false, kDefaultDelay},
                      GoodCase{{"--window-id", "42"}, nullptr, DrawTarget::givenWindow, 42, false, kDefaultDelay},
                      GoodCase{
                          {"-root", "-window-id", "42"}, "0x99", DrawTarget::givenWindow, 42, false, kDefaultDelay},
                      GoodCase{{"-fps", "-delay", "0"}, nullptr, DrawTarget::ownWindow, 0, true, 0},
                      GoodCase{{"--fps", "--delay", "100000"}, nullptr, DrawTarget::ownWindow, 0, true, 100000},
                      GoodCase{{"-delay", "5", "-delay", "7"}, nullptr, DrawTarget::ownWindow, 0, false, 7}));

TEST(HackOptions, SeedTakesTheWholeUnsignedRange) {
    EXPECT_EQ(parse({"-seed", "0"}).options->seed, 0u);
    // 4294967295 is 2^32 - 1; the next number up is in the table of refused command lines.
    EXPECT_EQ(parse({"-seed", "4294967295"}).options->seed, 4294967295u);
}

// Asking for help is a successful parse with a flag set, not an error, so the optional holds a
// value in all three cases.
TEST(HackOptions, HelpIsAskedWithEitherSpelling) {
    EXPECT_TRUE(parse({"-help"}).options->helpAsked);
    EXPECT_TRUE(parse({"--help"}).options->helpAsked);
    EXPECT_TRUE(parse({"-h"}).options->helpAsked);
}

// message is compared as a whole, so a change of wording in the parser has to be repeated in the
// table.
struct BadCase {
    std::vector<const char*> args;
    const char* xscreensaverWindow;
    const char* message;
};

class BadCommandLine : public ::testing::TestWithParam<BadCase> {};

TEST_P(BadCommandLine, IsRefusedWithOneLine) {
    const BadCase& c = GetParam();
    const Parsed parsed = parse(c.args, c.xscreensaverWindow);
    // A refusal gives no options at all, not the ones read before the bad argument.
    EXPECT_FALSE(parsed.options);
    EXPECT_EQ(parsed.error, c.message);
}

// The messages show the order of the checks: first that a value is there, then that it is a whole
// number, then that it is in range. So -fields 11 fails on its range, while 1.5 and +5 are already
// no whole numbers. 99999999999999999999 does not fit in 64 bits and counts as no number either,
// but 4294967296 is read and then fails the range of -seed. The option is quoted as it was typed,
// so --drift keeps both dashes.
INSTANTIATE_TEST_SUITE_P(
    Table, BadCommandLine,
    ::testing::Values(
        BadCase{{"-bogus"}, nullptr, "unknown option '-bogus'"}, BadCase{{"-"}, nullptr, "unexpected argument '-'"},
        BadCase{{"--"}, nullptr, "unexpected argument '--'"}, BadCase{{"root"}, nullptr, "unexpected argument 'root'"},
        BadCase{{"-fields"}, nullptr, "-fields needs a value"},
        BadCase{{"-fields", "0"}, nullptr, "-fields takes 1 to 10, not '0'"},
        BadCase{{"-fields", "11"}, nullptr, "-fields takes 1 to 10, not '11'"},
        BadCase{{"-trails", "-1"}, nullptr, "-trails takes 1 to 10, not '-1'"},
        BadCase{{"-length", "1001"}, nullptr, "-length takes 1 to 1000, not '1001'"},
        BadCase{{"-length", "0"}, nullptr, "-length takes 1 to 1000, not '0'"},
        BadCase{{"-size", "21"}, nullptr, "-size takes 1 to 20, not '21'"},
        BadCase{{"-reseed", "101"}, nullptr, "-reseed takes 0 to 100, not '101'"},
        BadCase{{"-expansion", "-101"}, nullptr, "-expansion takes -100 to 100, not '-101'"},
        BadCase{{"-wind", "101"}, nullptr, "-wind takes -100 to 100, not '101'"},
        BadCase{{"-blur", "101"}, nullptr, "-blur takes 0 to 100, not '101'"},
        BadCase{{"-spin", "-1"}, nullptr, "-spin takes 0 to 100, not '-1'"},
        BadCase{{"--drift", "101"}, nullptr, "--drift takes 0 to 100, not '101'"},
        BadCase{{"-spin", "1.5"}, nullptr, "-spin takes a whole number, not '1.5'"},
        BadCase{{"-spin", "fast"}, nullptr, "-spin takes a whole number, not 'fast'"},
        BadCase{{"-spin", ""}, nullptr, "-spin takes a whole number, not ''"},
        BadCase{{"-spin", "+5"}, nullptr, "-spin takes a whole number, not '+5'"},
        BadCase{{"-spin", "99999999999999999999"}, nullptr, "-spin takes a whole number, not '99999999999999999999'"},
        BadCase{{"-delay", "-1"}, nullptr, "-delay takes 0 to 100000, not '-1'"},
        BadCase{{"-delay", "100001"}, nullptr, "-delay takes 0 to 100000, not '100001'"},
        BadCase{{"-seed", "-1"}, nullptr, "-seed takes 0 to 4294967295, not '-1'"},
        BadCase{{"-seed", "4294967296"}, nullptr, "-seed takes 0 to 4294967295, not '4294967296'"},
        BadCase{{"-window-id", "0"}, nullptr, "-window-id takes a window id (decimal or 0x hexadecimal), not '0'"},
        BadCase{{"-window-id", "0x"}, nullptr, "-window-id takes a window id (decimal or 0x hexadecimal), not '0x'"},
        BadCase{
            {"-window-id", "0xZZ"}, nullptr, "-window-id takes a window id (decimal or 0x hexadecimal), not '0xZZ'"},
        BadCase{
            {"-window-id", "12ab"}, nullptr, "-window-id takes a window id (decimal or 0x hexadecimal), not '12ab'"},
        BadCase{{"-window-id"}, nullptr, "-window-id needs a value"},
        BadCase{{"-root"}, "window", "XSCREENSAVER_WINDOW is not a window id: 'window'"},
        BadCase{{"-root"}, "0x", "XSCREENSAVER_WINDOW is not a window id: '0x'"},
        // A bad option is found even after a good one, and a value is never taken as an option.
        BadCase{{"-root", "-fps", "-bogus"}, nullptr, "unknown option '-bogus'"},
        BadCase{{"-fields", "-fps"}, nullptr, "-fields takes a whole number, not '-fps'"}));

// A 0x or 0X prefix selects hexadecimal, and without it the digits are decimal. Signs, leading
// blanks and zero give no id; in X, 0 means no window.
TEST(HackOptions, WindowIdsAreDecimalOrHexadecimal) {
    EXPECT_EQ(parseWindowId("0x600008"), 0x600008ul);
    EXPECT_EQ(parseWindowId("0XaBc"), 0xabcul);
    EXPECT_EQ(parseWindowId("6291464"), 6291464ul);
    EXPECT_EQ(parseWindowId("0xffffffff"), 0xfffffffful);
    EXPECT_FALSE(parseWindowId("-5"));
    EXPECT_FALSE(parseWindowId(" 5"));
    EXPECT_FALSE(parseWindowId("0x-5"));
    EXPECT_FALSE(parseWindowId("0x0"));
}

TEST(HackOptions, UsageNamesEveryOptionWithItsRangeAndDefault) {
    const std::string usage = hackUsage();
    EXPECT_TRUE(usage.starts_with("usage: halvora "));
    for (const char* option : {"-root", "-window-id ID", "-fps", "-delay N", "-seed N"}) {
        EXPECT_NE(usage.find(option), std::string::npos) << option;
    }
    for (const SceneOption& scene : sceneOptions()) {
        // The leading blanks and the N after the name tie the match to the option's own line, not
        // to a mention of the word elsewhere in the text.
        const std::string line = "  -" + std::string(scene.name) + " N";
        const auto at = usage.find(line);
        ASSERT_NE(at, std::string::npos) << scene.name;
        // Cuts the text at the end of this line, so that the range has to close the same line that
        // names the option. For -fields it must end in "1 to 10" and the default in brackets.
        const std::string rest = usage.substr(at, usage.find('\n', at) - at);
        const std::string range = std::to_string(scene.lowest) + " to " + std::to_string(scene.highest) + " [" +
                                  std::to_string(kFixedSceneSettings.*(scene.member)) + "]";
        EXPECT_TRUE(rest.ends_with(range)) << rest;
    }
    EXPECT_EQ(usage.back(), '\n');
}

}  // namespace
}  // namespace halvora
