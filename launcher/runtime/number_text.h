#pragma once
// The launcher's rules for reading and writing numbers as text. Plain functions: no window,
// no locale, no platform call.
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace halvora::runtime {

// Reads the text as a decimal number the lenient way: blanks (space, tab, line feed, carriage
// return) are ignored wherever they stand, reading stops at the first character that cannot
// belong to the number, and a text without digits gives 0. "  12ab" gives 12, "- 3" gives -3,
// "1 2" gives 12, ".5" gives 0.5, "1e3" gives 1000. A value too large for a double gives
// plus or minus infinity, which no integer conversion accepts.
double ReadNumber(std::string_view text);

// Converts the whole text to a number the strict way: blanks around it are allowed, anything
// else that is not part of the number makes it fail. Decimal with an optional sign, fraction
// and exponent, or hexadecimal "&H…" and octal "&O…" with up to 4 digits read as a 16-bit and
// up to 8 hexadecimal (11 octal) digits as a 32-bit two's-complement value ("&HFFFF" is -1,
// "&HFFFFFF" is 16777215).
std::optional<double> ParseNumber(std::string_view text);

// Rounds to the nearest whole number, a half to the even neighbour, and fails when the result
// does not fit the type (or the value is not finite).
std::optional<std::int16_t> ToInt16(double value);
std::optional<std::int32_t> ToInt32(double value);

// The decimal text of a number with a blank in front when it is not negative: " 2", "-2", " 0".
std::string WriteNumber(std::int64_t value);

// The pattern "##": a whole number without leading zeros, and 0 as the empty text.
std::string FormatHashHash(std::int64_t value);

// Upper case for the ASCII letters; every other byte unchanged.
std::string UpperCaseAscii(std::string_view text);

// The last `count` characters (all of them when the text is shorter).
std::string_view RightChars(std::string_view text, std::size_t count);

}  // namespace halvora::runtime
