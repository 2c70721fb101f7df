#pragma once
// The set of named values a host keeps for each of its user controls when it stores its
// layout. A value equal to its default is not written, a missing key reads as its default, and
// key names match without regard to case. Values are compared and converted by value, the way
// the forms runtime's variants are ("1" equals 1; "12" taken as an 8-bit number is 12). Plain
// C++: no window, no platform call.
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <variant>
#include <vector>

namespace halvora::runtime {

// A font object's description: what a stored font keeps and a label draws with.
struct FontDescription {
    std::wstring name;
    double size = 9.75;  // points
    std::int16_t weight = 400;
    bool italic = false;
    bool underline = false;
    bool strikethrough = false;
    std::int16_t charset = 0;

    friend bool operator==(const FontDescription&, const FontDescription&) = default;
};

// One stored value: a boolean, an 8-bit unsigned, 16-bit or 32-bit signed number, a double,
// a text or a font.
using PropertyValue =
    std::variant<bool, std::uint8_t, std::int16_t, std::int32_t, double, std::wstring, FontDescription>;

// Equality by value: numbers (true is -1, false 0) by their numeric value, a text against a
// number by the text's value when it reads as one, texts exactly (case counts), fonts by every
// attribute. Anything else is unequal.
bool SameValue(const PropertyValue& a, const PropertyValue& b);

// Conversions to a target's type; empty when the value cannot be converted, so that the
// target keeps what it had. Numbers round half to even and must fit the target.
std::optional<bool> ToBoolean(const PropertyValue& value);
std::optional<std::uint8_t> ToByte(const PropertyValue& value);
std::optional<std::int16_t> ToInteger(const PropertyValue& value);
std::optional<std::int32_t> ToLong(const PropertyValue& value);
// A font gives its face name; true and false give "True" and "False".
std::optional<std::wstring> ToText(const PropertyValue& value);

class PropertyBag {
public:
    // Stores `value` under `key`, unless it equals `defaultValue`; then the key is left out
    // (an earlier entry of that key goes, so that reading it gives the default again).
    void WriteProperty(std::string_view key, PropertyValue value, const PropertyValue& defaultValue);
    // The stored value, or `defaultValue` when the key is missing.
    PropertyValue ReadProperty(std::string_view key, PropertyValue defaultValue) const;

    // Stores without comparing with a default: the host's own entries ("_extentx") and a
    // stored layout written out by hand.
    void Set(std::string_view key, PropertyValue value);
    const PropertyValue* Find(std::string_view key) const;
    bool Contains(std::string_view key) const { return Find(key) != nullptr; }
    // Keys in the order they were first stored, spelled as then.
    std::vector<std::string> Keys() const;
    std::size_t Size() const { return entries_.size(); }

private:
    std::vector<std::pair<std::string, PropertyValue>> entries_;
};

}  // namespace halvora::runtime
