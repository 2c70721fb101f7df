/*
 * Turns text into numbers and numbers into text, working on bytes and ASCII characters. Both
 * readers share two steps: DecimalPrefixLength measures how much of the text is a number, then
 * DecimalValue converts just that part. ReadNumber accepts whatever prefix it finds, while
 * ParseNumber insists that the prefix is the whole trimmed text and also takes hexadecimal and
 * octal. Values stay doubles until ToInt16 or ToInt32 rounds and range-checks them.
 */
#include "runtime/number_text.h"

#include <cctype>
#include <charconv>
#include <cmath>
#include <limits>

namespace halvora::runtime {
namespace {

bool IsBlank(char c) { return c == ' ' || c == '\t' || c == '\n' || c == '\r'; }
bool IsDigit(char c) { return c >= '0' && c <= '9'; }

// The longest prefix of `text` that has the form [sign] digits [. digits] [(E|D) [sign] digits];
// an exponent without digits is left out. `text` holds no blanks.
std::size_t DecimalPrefixLength(std::string_view text) {
    std::size_t i = 0;
    if (i < text.size() && (text[i] == '+' || text[i] == '-')) ++i;
    const std::size_t mantissaStart = i;
    while (i < text.size() && IsDigit(text[i]))
        ++i;
    if (i < text.size() && text[i] == '.') {
        ++i;
        while (i < text.size() && IsDigit(text[i]))
            ++i;
    }
    // A sign or a point alone is no number: "+." has moved the index to 2 by now but holds no
    // digit, so the length is 0.
    const bool hasDigits = [&] {
        for (std::size_t k = mantissaStart; k < i; ++k)
            if (IsDigit(text[k])) return true;
        return false;
    }();
    if (!hasDigits) return 0;
    if (i < text.size() && (text[i] == 'e' || text[i] == 'E' || text[i] == 'd' || text[i] == 'D')) {
        std::size_t j = i + 1;
        if (j < text.size() && (text[j] == '+' || text[j] == '-')) ++j;
        const std::size_t exponentDigits = j;
        while (j < text.size() && IsDigit(text[j]))
            ++j;
        // The exponent counts only once a digit follows it. For "1e+" the length stays 1, so
        // ReadNumber gives 1 and ParseNumber fails because two characters are left over.
        if (j > exponentDigits) i = j;
    }
    return i;
}

// Converts a text already known to have the decimal form, without locale.
double DecimalValue(std::string_view text) {
    // A copy is needed because from_chars does not know "d" as an exponent mark: "1d3" becomes
    // "1e3".
    std::string normal(text);
    for (char& c : normal)
        if (c == 'd' || c == 'D') c = 'e';
    bool negative = false;
    std::size_t start = 0;
    // from_chars takes no leading plus, so the sign is taken off here and put back on the result.
    if (!normal.empty() && (normal[0] == '+' || normal[0] == '-')) {
        negative = normal[0] == '-';
        start = 1;
    }
    double value = 0.0;
    const auto result = std::from_chars(normal.data() + start, normal.data() + normal.size(), value);
    if (result.ec == std::errc::result_out_of_range) {
        // from_chars leaves the value alone on overflow and underflow; tell them apart.
        const bool tiny =
            normal.find_first_of("123456789") == std::string::npos || normal.find("e-") != std::string::npos;
        value = tiny ? 0.0 : std::numeric_limits<double>::infinity();
    }
    return negative ? -value : value;
}

std::string_view TrimBlanks(std::string_view text) {
    while (!text.empty() && (text.front() == ' ' || text.front() == '\t'))
        text.remove_prefix(1);
    while (!text.empty() && (text.back() == ' ' || text.back() == '\t'))
        text.remove_suffix(1);
    return text;
}

// "&H…" or "&O…": up to 4 digits are a 16-bit, more up to the 32-bit width a 32-bit value,
// both in two's complement.
std::optional<double> RadixValue(std::string_view digits, unsigned radix) {
    // The width depends on the count of digits as well as the value. "FFFF" is 65535 in 4 digits
    // and wraps to -1, while "0FFFF" has 5 and stays 65535. Six octal digits can exceed 16 bits:
    // "200000" is 65536 and goes the 32-bit way.
    const std::size_t short_limit = radix == 16 ? 4 : 6;
    const std::size_t long_limit = radix == 16 ? 8 : 11;
    if (digits.empty() || digits.size() > long_limit) return std::nullopt;
    unsigned long long value = 0;
    for (char c : digits) {
        // The cast to unsigned char is required: toupper is undefined for negative values other
        // than EOF, which bytes above 0x7F would be where char is signed.
        const int upper = std::toupper(static_cast<unsigned char>(c));
        unsigned digit = 0;
        if (IsDigit(static_cast<char>(upper))) {
            digit = static_cast<unsigned>(upper - '0');
        } else if (radix == 16 && upper >= 'A' && upper <= 'F') {
            digit = static_cast<unsigned>(upper - 'A' + 10);
        } else {
            return std::nullopt;
        }
        if (digit >= radix) return std::nullopt;
        value = value * radix + digit;
    }
    // Eleven octal digits carry up to 33 bits, so the digit limit alone does not keep the value
    // within 32.
    if (value > 0xFFFFFFFFull) return std::nullopt;
    if (digits.size() <= short_limit && value <= 0xFFFFull) {
        return static_cast<double>(static_cast<std::int16_t>(static_cast<std::uint16_t>(value)));
    }
    return static_cast<double>(static_cast<std::int32_t>(static_cast<std::uint32_t>(value)));
}

template <typename Int>
std::optional<Int> ToWhole(double value) {
    if (!std::isfinite(value)) return std::nullopt;
    const double rounded = std::nearbyint(value);  // the default rounding: half to even
    // The range is checked after rounding and before the cast, which would be undefined for a
    // value that does not fit. For 16 bits 32767.4 rounds to 32767 and passes, 32767.5 rounds to
    // 32768 and fails.
    if (rounded < static_cast<double>(std::numeric_limits<Int>::min()) ||
        rounded > static_cast<double>(std::numeric_limits<Int>::max())) {
        return std::nullopt;
    }
    return static_cast<Int>(rounded);
}

}  // namespace

// Blanks are removed first, so the prefix scan can run across them. The radix forms are not known
// here: "&H10" has no decimal prefix and gives 0.
double ReadNumber(std::string_view text) {
    std::string compact;
    compact.reserve(text.size());
    for (char c : text)
        if (!IsBlank(c)) compact.push_back(c);
    const std::size_t length = DecimalPrefixLength(compact);
    if (length == 0) return 0.0;
    return DecimalValue(std::string_view(compact).substr(0, length));
}

std::optional<double> ParseNumber(std::string_view text) {
    const std::string_view trimmed = TrimBlanks(text);
    // A bare "&H" is too short for this branch and fails below, since "&" starts no decimal
    // number.
    if (trimmed.size() > 2 && trimmed[0] == '&') {
        const char radix = static_cast<char>(std::toupper(static_cast<unsigned char>(trimmed[1])));
        if (radix == 'H') return RadixValue(trimmed.substr(2), 16);
        if (radix == 'O') return RadixValue(trimmed.substr(2), 8);
        return std::nullopt;
    }
    const std::size_t length = DecimalPrefixLength(trimmed);
    if (length == 0 || length != trimmed.size()) return std::nullopt;
    return DecimalValue(trimmed);
}

std::optional<std::int16_t> ToInt16(double value) { return ToWhole<std::int16_t>(value); }
std::optional<std::int32_t> ToInt32(double value) { return ToWhole<std::int32_t>(value); }

std::string WriteNumber(std::int64_t value) {
    const std::string digits = std::to_string(value);
    return value < 0 ? digits : " " + digits;
}

std::string FormatHashHash(std::int64_t value) { return value == 0 ? std::string() : std::to_string(value); }

std::string UpperCaseAscii(std::string_view text) {
    std::string upper(text);
    for (char& c : upper)
        if (c >= 'a' && c <= 'z') c = static_cast<char>(c - 'a' + 'A');
    return upper;
}

std::string_view RightChars(std::string_view text, std::size_t count) {
    // Comparing first keeps the unsigned subtraction from wrapping when count exceeds the length.
    return count >= text.size() ? text : text.substr(text.size() - count);
}

}  // namespace halvora::runtime
