/*
 * Checks two readers of the raw argument text by table. ModeLetter takes the second character
 * whatever the first one is, and PreviewHandleValue reads a number from the fourth on. Both answer
 * 0 when they find nothing usable.
 */
#include "startup/command_line.h"

#include <gtest/gtest.h>

namespace halvora::startup {
namespace {

// A leading blank counts as the first character, so " s" gives S. The accented letter comes back
// unchanged.
TEST(ModeLetter, IsTheSecondCharacterUpperCased) {
    const struct {
        const wchar_t* arguments;
        wchar_t letter;
    } cases[] = {
        {L"/s", L'S'},
        {L"/S", L'S'},
        {L"-s", L'S'},
        {L"xs", L'S'},
        {L"/p 1234", L'P'},
        {L"/P", L'P'},
        {L"/c:1234", L'C'},
        {L"/c", L'C'},
        {L"/a 1234", L'A'},
        {L"/x", L'X'},
        {L"s", 0},
        {L"", 0},
        {L"/", 0},
        {L"ss", L'S'},
        {L"/1", L'1'},
        {L" s", L'S'},
        {L"/\u00e9", L'\u00e9'},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(ModeLetter(c.arguments), c.letter) << '"' << c.arguments << '"';
    }
}

TEST(PreviewHandleValue, ReadsTheNumberFromTheFourthCharacter) {
    const struct {
        const wchar_t* arguments;
        std::int32_t handle;
    } cases[] = {
        {L"/p 1234", 1234},
        {L"/P 1234", 1234},
        {L"/p:1234", 1234},
        {L"/p  12 34", 1234},
        {L"/p 1234abc", 1234},
        {L"/p", 0},
        {L"/p ", 0},
        {L"/p abc", 0},
        {L"/p 0x10", 0},
        {L"/p 12.5", 12},
        {L"/p 13.5", 14},
        {L"/p -5", -5},
        {L"/p 2147483647", 2147483647},
        // Windows writes the handle unsigned: the upper half names the same 32-bit handle.
        {L"/p 2147483648", -2147483647 - 1},
        {L"/p 4294967295", -1},
        {L"/p 3000000000", -1294967296},
        {L"/p 4294967296", 0},
        {L"/p 99999999999", 0},
        {L"/p -2147483649", 0},
        {L"/p 1e999", 0},
        {L"/p 12\u00e934", 12},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(PreviewHandleValue(c.arguments), c.handle) << '"' << c.arguments << '"';
    }
}

}  // namespace
}  // namespace halvora::startup
