/*
 * Stores named values of mixed types in a small list and converts between those types.
 * NumericValue is the centre: it brings booleans, numbers and number-like texts to a double, which
 * SameValue compares and the To functions round and range-check. WriteProperty uses SameValue to
 * decide whether an entry is worth keeping, and ReadProperty fills the gap with the caller's
 * default, so both calls must be given the same default for a value to survive the round trip.
 * Lookups go through the list in order and compare keys with SameKey.
 */
#include "runtime/property_bag.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

#include "runtime/number_text.h"

namespace halvora::runtime {
namespace {

// Only ASCII letters are folded. The four-iterator form of equal also compares lengths, so a key
// does not match a longer one that starts with it.
bool SameKey(std::string_view a, std::string_view b) {
    return std::equal(a.begin(), a.end(), b.begin(), b.end(), [](char x, char y) {
        const auto lower = [](char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c; };
        return lower(x) == lower(y);
    });
}

// The number rules read bytes; a character outside ASCII can never belong to a number, so it
// stands in as one that stops every reading.
std::string NarrowForNumber(std::wstring_view text) {
    std::string narrow;
    narrow.reserve(text.size());
    for (wchar_t c : text) {
        const auto code = static_cast<unsigned long>(c);
        narrow.push_back(code < 0x80 ? static_cast<char>(code) : '\x7f');
    }
    return narrow;
}

std::wstring TrimmedLower(std::wstring_view text) {
    while (!text.empty() && (text.front() == L' ' || text.front() == L'\t'))
        text.remove_prefix(1);
    while (!text.empty() && (text.back() == L' ' || text.back() == L'\t'))
        text.remove_suffix(1);
    std::wstring lower(text);
    for (wchar_t& c : lower)
        if (c >= L'A' && c <= L'Z') c = static_cast<wchar_t>(c - L'A' + L'a');
    return lower;
}

// The numeric value of a number, a boolean (true is -1) or a text that reads as a number.
std::optional<double> NumericValue(const PropertyValue& value) {
    struct Visitor {
        std::optional<double> operator()(bool b) const { return b ? -1.0 : 0.0; }
        std::optional<double> operator()(std::uint8_t n) const { return n; }
        std::optional<double> operator()(std::int16_t n) const { return n; }
        std::optional<double> operator()(std::int32_t n) const { return n; }
        std::optional<double> operator()(double d) const { return d; }
        std::optional<double> operator()(const std::wstring& text) const { return ParseNumber(NarrowForNumber(text)); }
        // A font counts as its face name here, so it converts only if that name reads as a number.
        std::optional<double> operator()(const FontDescription& font) const { return (*this)(font.name); }
    };
    return std::visit(Visitor{}, value);
}

// Widens byte by byte, which is right for the ASCII number texts passed in here.
std::wstring Widened(const std::string& text) { return std::wstring(text.begin(), text.end()); }

// Up to 15 significant digits, as the runtime writes a double: "0.5", "1E+20".
std::wstring DoubleText(double value) {
    char buffer[40];
    // Fifteen digits hide binary rounding noise: 0.1 + 0.2 gives "0.3".
    std::snprintf(buffer, sizeof buffer, "%.15G", value);
    return Widened(buffer);
}

}  // namespace

bool SameValue(const PropertyValue& a, const PropertyValue& b) {
    const auto* fontA = std::get_if<FontDescription>(&a);
    const auto* fontB = std::get_if<FontDescription>(&b);
    // Fonts are settled before the numeric step, which would otherwise take a font by its name and
    // could find it equal to a text or number.
    if (fontA || fontB) return fontA && fontB && *fontA == *fontB;
    const auto* textA = std::get_if<std::wstring>(&a);
    const auto* textB = std::get_if<std::wstring>(&b);
    // Two texts are compared as they stand, so "1" and "1.0" differ although each equals the
    // number 1.
    if (textA && textB) return *textA == *textB;
    const auto numberA = NumericValue(a);
    const auto numberB = NumericValue(b);
    return numberA && numberB && *numberA == *numberB;
}

std::optional<bool> ToBoolean(const PropertyValue& value) {
    if (const auto* b = std::get_if<bool>(&value)) return *b;
    if (const auto* text = std::get_if<std::wstring>(&value)) {
        // The words are tried before the numeric reading, which knows digits only. Other texts go
        // by value: "0" is false, "-1" is true, "yes" gives nothing.
        const std::wstring word = TrimmedLower(*text);
        if (word == L"true") return true;
        if (word == L"false") return false;
    }
    const auto number = NumericValue(value);
    if (!number || std::isnan(*number)) return std::nullopt;
    return *number != 0.0;
}

std::optional<std::uint8_t> ToByte(const PropertyValue& value) {
    const auto number = NumericValue(value);
    if (!number) return std::nullopt;
    // Going through 16 bits gives the same half-to-even rounding before the narrower check: 254.5
    // becomes 254, while 255.5 becomes 256 and is refused.
    const auto whole = ToInt16(*number);
    if (!whole || *whole < 0 || *whole > 255) return std::nullopt;
    return static_cast<std::uint8_t>(*whole);
}

std::optional<std::int16_t> ToInteger(const PropertyValue& value) {
    const auto number = NumericValue(value);
    return number ? ToInt16(*number) : std::nullopt;
}

std::optional<std::int32_t> ToLong(const PropertyValue& value) {
    const auto number = NumericValue(value);
    return number ? ToInt32(*number) : std::nullopt;
}

std::optional<std::wstring> ToText(const PropertyValue& value) {
    struct Visitor {
        std::wstring operator()(bool b) const { return b ? L"True" : L"False"; }
        std::wstring operator()(std::uint8_t n) const { return Widened(std::to_string(n)); }
        std::wstring operator()(std::int16_t n) const { return Widened(std::to_string(n)); }
        std::wstring operator()(std::int32_t n) const { return Widened(std::to_string(n)); }
        std::wstring operator()(double d) const { return DoubleText(d); }
        std::wstring operator()(const std::wstring& text) const { return text; }
        std::wstring operator()(const FontDescription& font) const { return font.name; }
    };
    return std::visit(Visitor{}, value);
}

void PropertyBag::WriteProperty(std::string_view key, PropertyValue value, const PropertyValue& defaultValue) {
    if (SameValue(value, defaultValue)) {
        // Skipping the store is not enough: an older value under this key would still be found and
        // hide the default.
        std::erase_if(entries_, [&](const auto& entry) { return SameKey(entry.first, key); });
        return;
    }
    Set(key, std::move(value));
}

PropertyValue PropertyBag::ReadProperty(std::string_view key, PropertyValue defaultValue) const {
    const PropertyValue* stored = Find(key);
    return stored ? *stored : std::move(defaultValue);
}

void PropertyBag::Set(std::string_view key, PropertyValue value) {
    for (auto& entry : entries_) {
        if (SameKey(entry.first, key)) {
            // Only the value is replaced, so the entry keeps its place and first spelling, which
            // Keys() reports.
            entry.second = std::move(value);
            return;
        }
    }
    entries_.emplace_back(std::string(key), std::move(value));
}

const PropertyValue* PropertyBag::Find(std::string_view key) const {
    // The pointer returned leads into the vector, so a later Set or WriteProperty can leave it
    // dangling.
    for (const auto& entry : entries_)
        if (SameKey(entry.first, key)) return &entry.second;
    return nullptr;
}

std::vector<std::string> PropertyBag::Keys() const {
    std::vector<std::string> keys;
    keys.reserve(entries_.size());
    for (const auto& entry : entries_)
        keys.push_back(entry.first);
    return keys;
}

}  // namespace halvora::runtime
