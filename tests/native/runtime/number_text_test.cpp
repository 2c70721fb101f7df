/*
 * Checks the conversions between numbers and text. ReadNumber is lenient and takes what it can
 * from the start of a text, ParseNumber accepts a text as a whole or not at all, and ToInt16 and
 * ToInt32 round a double and then test its range. The rest covers writing numbers and small
 * helpers for upper case and the end of a text.
 */
#include "runtime/number_text.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

namespace halvora::runtime {
namespace {

struct ReadCase {
    const char* text;
    double value;
};

// Blanks, tabs and line breaks are dropped even between digits, so "1234 5678" reads as 12345678.
// An exponent may begin with e or d, and one without digits is ignored: "1e+" gives 1. Text with
// no number at its start gives 0, which the result alone cannot tell from a real "0".
TEST(ReadNumber, IgnoresBlanksAndStopsAtTheFirstForeignCharacter) {
    const ReadCase cases[] = {
        {"1234", 1234},
        {" 1234", 1234},
        {"12 34", 1234},
        {"\t1\n2\r3", 123},
        {"", 0},
        {"   ", 0},
        {"abc", 0},
        {"12abc", 12},
        {"-5", -5},
        {"- 5", -5},
        {"+7", 7},
        {"--1", 0},
        {"1.5", 1.5},
        {".5", 0.5},
        {"1.2.3", 1.2},
        {"1e3", 1000},
        {"1E+2x", 100},
        {"2d2", 200},
        {"1e", 1},
        {"1e+", 1},
        {"3,5", 3},
        {"4294967295", 4294967295.0},
        {"&H10", 0},
        {":1234", 0},
        {"1234 5678", 12345678},
    };
    for (const ReadCase& c : cases) {
        // Compared exactly, so a text such as "1.2.3" has to give the very double of the literal
        // 1.2. The quotes in the message make blanks visible.
        EXPECT_EQ(ReadNumber(c.text), c.value) << '"' << c.text << '"';
    }
}

TEST(ReadNumber, HugeValuesBecomeInfinityAndTinyOnesZero) {
    EXPECT_TRUE(std::isinf(ReadNumber("1e999")));
    // Overflow keeps the sign: the result lies below zero and is not plain infinity.
    EXPECT_LT(ReadNumber("-1e999"), 0);
    EXPECT_EQ(ReadNumber("1e-999"), 0.0);
}

struct ParseCase {
    const char* text;
    std::optional<double> value;
};

// Hex text of up to four digits is read as a signed 16-bit value, so "&HFFFF" is -1, while the six
// digits of "&HFFFFFF" give 16777215. Eight digits are signed 32-bit, and nine are refused.
TEST(ParseNumber, AcceptsOnlyAWholeNumberWithBlanksAround) {
    const ParseCase cases[] = {
        {"2", 2.0},
        {" 2", 2.0},
        {"2 ", 2.0},
        {"\t-3\t", -3.0},
        {"1.9", 1.9},
        {"-0.5", -0.5},
        {"+4", 4.0},
        {"1e2", 100.0},
        {"40000", 40000.0},
        {"", std::nullopt},
        {"  ", std::nullopt},
        {"abc", std::nullopt},
        {"2x", std::nullopt},
        {"1 2", std::nullopt},
        {"-", std::nullopt},
        {".", std::nullopt},
        {"&HFFFFFF", 16777215.0},
        {"&HC6C5D7", 13026775.0},
        {"&HFFFF", -1.0},
        {"&H10", 16.0},
        {"&hff", 255.0},
        {"&HFFFFFFFF", -1.0},
        {"&H123456789", std::nullopt},
        {"&HG", std::nullopt},
        {"&O17", 15.0},
        {"&O8", std::nullopt},
        {"&", std::nullopt},
    };
    for (const ParseCase& c : cases) {
        EXPECT_EQ(ParseNumber(c.text), c.value) << '"' << c.text << '"';
    }
}

// An empty optional means that the rounded value does not fit the type.
struct WholeCase {
    double value;
    std::optional<std::int16_t> as16;
    std::optional<std::int32_t> as32;
};

// Rounding comes before the range test. Thus 32767.5 becomes 32768 and fails for 16 bits, while
// -32768.5 becomes -32768 and still fits. NaN and infinity fit neither type.
TEST(ToWholeNumber, RoundsHalvesToEvenAndFailsOutsideTheRange) {
    const double inf = std::numeric_limits<double>::infinity();
    const WholeCase cases[] = {
        {0.5, 0, 0},
        {1.5, 2, 2},
        {2.5, 2, 2},
        {3.5, 4, 4},
        {-0.5, 0, 0},
        {-1.5, -2, -2},
        {-2.5, -2, -2},
        {1.4999, 1, 1},
        {2.5001, 3, 3},
        {32767, 32767, 32767},
        {32767.4, 32767, 32767},
        {32767.5, std::nullopt, 32768},
        {-32768.5, -32768, -32768},
        {-32769, std::nullopt, -32769},
        {40000, std::nullopt, 40000},
        {2147483647.0, std::nullopt, 2147483647},
        {2147483647.5, std::nullopt, std::nullopt},
        {-2147483648.5, std::nullopt, -2147483647 - 1},
        {4294967295.0, std::nullopt, std::nullopt},
        {inf, std::nullopt, std::nullopt},
        {std::nan(""), std::nullopt, std::nullopt},
    };
    for (const WholeCase& c : cases) {
        EXPECT_EQ(ToInt16(c.value), c.as16) << c.value;
        EXPECT_EQ(ToInt32(c.value), c.as32) << c.value;
    }
}

// The blank stands where a negative number has its minus sign.
TEST(WriteNumber, PutsABlankBeforeANumberThatIsNotNegative) {
    EXPECT_EQ(WriteNumber(2), " 2");
    EXPECT_EQ(WriteNumber(0), " 0");
    EXPECT_EQ(WriteNumber(-1), "-1");
    EXPECT_EQ(WriteNumber(32767), " 32767");
    EXPECT_EQ(WriteNumber(-32768), "-32768");
}

// Unlike WriteNumber, this puts no blank in front, and zero leaves no digit at all.
TEST(FormatHashHash, WritesNoLeadingZerosAndZeroAsTheEmptyText) {
    EXPECT_EQ(FormatHashHash(0), "");
    EXPECT_EQ(FormatHashHash(5), "5");
    EXPECT_EQ(FormatHashHash(30), "30");
    EXPECT_EQ(FormatHashHash(123), "123");
    EXPECT_EQ(FormatHashHash(-7), "-7");
}

TEST(TextHelpers, UpperCaseTouchesOnlyAsciiLetters) {
    EXPECT_EQ(UpperCaseAscii("/s a.Wav"), "/S A.WAV");
    // The byte E9 on both sides has to come through unchanged, whatever letter a code page gives
    // it.
    EXPECT_EQ(UpperCaseAscii("\xE9t\xE9"), "\xE9T\xE9");
    EXPECT_EQ(RightChars("track.mp3", 3), "mp3");
    // Asking for more characters than there are gives the whole text.
    EXPECT_EQ(RightChars("ab", 3), "ab");
}

}  // namespace
}  // namespace halvora::runtime
