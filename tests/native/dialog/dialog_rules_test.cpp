/*
 * Checks the dialog's decisions as plain functions, without a window: where the form stands, which
 * controls a kind enables, how the repeat text becomes a number and back, where the animation
 * starts and whether a chosen path can be kept. Many of them share one concern, numbers that must
 * fit a smaller type, and they answer it differently: with an empty result, with zero, or with the
 * earlier value.
 */
#include "dialog/dialog_rules.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <string>

namespace halvora::dialog {
namespace {

// The free space is 15360 - 7185 = 8175 across and 11520 - 3780 = 7740 down. The backslash in
// these notes is whole-number division, which drops the fraction.
TEST(DialogPlace, CentresAcrossAndStandsAThirdOfTheFreeHeightDown) {
    // A 1024 x 768 screen at 15 twips a pixel.
    const std::optional<TwipsPoint> place = DialogPlace(15360, 11520, 7185, 3780);
    ASSERT_TRUE(place.has_value());
    EXPECT_EQ(place->left, 4087);  // 8175 \ 2
    EXPECT_EQ(place->top, 2580);   // 7740 \ 3
}

// Rounding after dividing would give other results: 8175.5 becomes 8176 first and then 4088.
// Negative differences, for a form larger than the screen, are cut towards zero, so -7185 gives
// -3592 and not -3593.
TEST(DialogPlace, RoundsEachDifferenceHalfToEvenBeforeDividing) {
    struct Case {
        double screen, form;
        int left;
    } const cases[] = {
        {8174.5, 0, 4087},  // 8174 \ 2
        {8175.5, 0, 4088},  // 8176 \ 2
        {7185, 7185.6, 0},  // -1 \ 2 goes towards zero
        {0, 7185, -3592},
    };
    for (const Case& c : cases) {
        const std::optional<TwipsPoint> place = DialogPlace(c.screen, 0, c.form, 0);
        ASSERT_TRUE(place.has_value()) << c.screen;
        EXPECT_EQ(place->left, c.left) << c.screen << " " << c.form;
    }
    EXPECT_EQ(DialogPlace(0, 7.5, 0, 0)->top, 2);  // 8 \ 3
}

// 3e9 is beyond the 2147483647 of a 32-bit integer. One bad difference empties the whole place,
// even when the other direction is fine, so the form is not moved in one direction only.
TEST(DialogPlace, LeavesTheFormWhereItIsWhenADifferenceDoesNotFit) {
    EXPECT_FALSE(DialogPlace(3e9, 11520, 7185, 3780).has_value());
    EXPECT_FALSE(DialogPlace(15360, -3e9, 7185, 3780).has_value());
}

// The mark is optional because 0 is a real mark, so "none selected" needs a value of its own.
TEST(LookOfKind, SelectsOneMarkAndEnablesOnlyTheKindsOwnControl) {
    struct Case {
        std::int16_t kind;
        std::optional<int> mark;
        bool repeat, file;
    } const cases[] = {
        {0, 0, false, false},
        {1, 1, true, false},
        {2, 2, false, true},
        {3, std::nullopt, false, false},  // a hand-edited kind: no mark, nothing usable
        {-1, std::nullopt, false, false},
    };
    for (const Case& c : cases) {
        const OptionLook look = LookOfKind(c.kind);
        EXPECT_EQ(look.selectedMark, c.mark) << c.kind;
        EXPECT_EQ(look.repeatBoxEnabled, c.repeat) << c.kind;
        EXPECT_EQ(look.fileButtonEnabled, c.file) << c.kind;
    }
}

TEST(RepeatBox, ShowsTheTrackWithoutLeadingZerosAndZeroAsNothing) {
    EXPECT_EQ(RepeatText(0), "");
    EXPECT_EQ(RepeatText(5), "5");
    EXPECT_EQ(RepeatText(30), "30");
    EXPECT_EQ(RepeatText(-3), "-3");
}

// The empty text at index 0 makes the index equal to the track: item 5 reads "5".
TEST(RepeatBox, ListsTheEmptyTextThenOneToThirty) {
    const std::vector<std::string> items = RepeatList();
    ASSERT_EQ(items.size(), 31u);
    EXPECT_EQ(items.front(), "");
    for (int track = 1; track <= 30; ++track)
        EXPECT_EQ(items[static_cast<std::size_t>(track)], std::to_string(track));
}

// The range is tested after rounding: "32767.4" becomes 32767 and is kept, while "32767.5" becomes
// 32768 and gives 0. Spaces around the number are accepted, but a trailing letter spoils all of
// it. The list's end at 30 is no limit here, so "40" is taken.
TEST(RepeatFromText, TakesANumberRoundedHalfToEvenAndAnythingElseAsZero) {
    struct Case {
        const char* text;
        std::int16_t stored;
    } const cases[] = {
        {"7", 7},           {"2.5", 2},       {"3.5", 4},   {"-2.5", -2},       {" 12 ", 12},
        {"40", 40},         {"1e2", 100},     {"", 0},      {"abc", 0},         {"7x", 0},
        {"40000", 0},       {"32767", 32767}, {"32768", 0}, {"-32768", -32768}, {"-32769", 0},
        {"32767.4", 32767}, {"32767.5", 0},
    };
    for (const Case& c : cases)
        EXPECT_EQ(RepeatFromText(c.text), c.stored) << '"' << c.text << '"';
}

}  // namespace
}  // namespace halvora::dialog

namespace halvora::dialog {
namespace {

TEST(OriginFromCursor, TakesTheCursorOrTheScreensCornerWhenItCannotBeRead) {
    EXPECT_EQ(OriginFromCursor(CursorPosition{100, 700}, {}), (AnimationOrigin{100, 700}));
    EXPECT_EQ(OriginFromCursor(CursorPosition{-5, 0}, {40, 50}), (AnimationOrigin{-5, 0}));
    // A failed read gives (0, 0) whatever the origin was.
    EXPECT_EQ(OriginFromCursor(std::nullopt, {100, 700}), (AnimationOrigin{0, 0}));
}

// The two coordinates are judged separately, so the result can mix both points: (32768, 10) after
// (1, 2) gives (1, 10). The limits themselves, 32767 and -32768, still fit.
TEST(OriginFromCursor, ACoordinateBeyondSixteenBitsKeepsItsEarlierValue) {
    struct Case {
        CursorPosition cursor;
        AnimationOrigin earlier, origin;
    } const cases[] = {
        {{32767, 10}, {1, 2}, {32767, 10}},       {{32768, 10}, {1, 2}, {1, 10}},
        {{10, 40000}, {1, 2}, {10, 2}},           {{-32769, -32768}, {0, 0}, {0, -32768}},
        {{70000, 70000}, {100, 700}, {100, 700}},
    };
    for (const Case& c : cases)
        EXPECT_EQ(OriginFromCursor(c.cursor, c.earlier), c.origin) << c.cursor.x << ", " << c.cursor.y;
}

// The limit counts bytes, not characters: 254 bytes and the closing NUL make 255. The path of 508
// bytes is 254 double-byte characters, which is too long although the character count alone would
// fit.
TEST(ChooseFileSetting, TakesAnAnsiPathThatFitsTheBufferWithItsNulAndTellsWhatItCannotKeep) {
    // 127 double-byte characters fit the wide buffer but take 254 bytes; one more byte is too many.
    struct Case {
        std::optional<std::string> ansiPath;
        FileChoice::Outcome outcome;
        std::string path;
    } const cases[] = {
        {std::string(254, 'a'), FileChoice::Outcome::Take, std::string(254, 'a')},
        {"C:\\MUSIC~1\\E9F1~1.MP3", FileChoice::Outcome::Take, "C:\\MUSIC~1\\E9F1~1.MP3"},
        {std::string(254, '\x82'), FileChoice::Outcome::Take, std::string(254, '\x82')},
        {std::string(255, '\x82'), FileChoice::Outcome::TooLong, ""},
        {std::string(508, '\x82'), FileChoice::Outcome::TooLong, ""},
        {std::nullopt, FileChoice::Outcome::NoAnsiForm, ""},
    };
    for (const Case& c : cases) {
        const FileChoice choice = ChooseFileSetting(c.ansiPath);
        // Prints the length and not the path, as the length is what tells the long cases apart.
        EXPECT_EQ(choice.outcome, c.outcome) << c.ansiPath.value_or("(none)").size();
        // The path is empty unless the outcome is Take, so the outcome has to be looked at first.
        EXPECT_EQ(choice.path, c.path);
    }
}

}  // namespace
}  // namespace halvora::dialog
