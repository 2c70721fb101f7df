/*
 * Turns one property value into words by visiting its variant: the type held picks a branch at
 * compile time, which writes a type word and then the value. A std::int16_t of 5 gives "Integer 5"
 * and a std::int32_t of 5 gives "Long 5", so equal numbers of different types stay apart.
 */
#pragma once
// A value of the forms runtime's property bag as the words of a case name: its type and its value.
#include <sstream>
#include <string>
#include <type_traits>
#include <variant>

#include "runtime/property_bag.h"
#include "support/case_name.h"

namespace halvora::test {

inline std::string PropertyValueName(const runtime::PropertyValue& value) {
    return std::visit(
        [](const auto& v) -> std::string {
            using T = std::decay_t<decltype(v)>;
            // A double is written with the stream's default six significant digits: 0.1234567
            // becomes "Double 0.123457", and doubles that differ only beyond that get the same
            // words.
            std::ostringstream words;
            if constexpr (std::is_same_v<T, bool>)
                words << (v ? "True" : "False");
            else if constexpr (std::is_same_v<T, std::uint8_t>)
                words << "Byte " << static_cast<int>(v);
            else if constexpr (std::is_same_v<T, std::int16_t>)
                words << "Integer " << v;
            else if constexpr (std::is_same_v<T, std::int32_t>)
                words << "Long " << v;
            else if constexpr (std::is_same_v<T, double>)
                words << "Double " << v;
            else if constexpr (std::is_same_v<T, std::wstring>)
                words << "Text " << (v.empty() ? "empty" : Spelled(v));
            else
                words << "Font " << Spelled(v.name) << ' ' << v.size;
            return words.str();
        },
        value);
}

}  // namespace halvora::test
