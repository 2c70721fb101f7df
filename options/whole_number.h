#pragma once

#include <charconv>
#include <optional>
#include <string_view>
#include <system_error>

namespace halvora {

// The whole text as a decimal integer of type Integer, or nothing.
template <class Integer>
std::optional<Integer> parseWholeNumber(std::string_view text) {
    Integer value{};
    const char* end = text.data() + text.size();
    const auto [stop, failure] = std::from_chars(text.data(), end, value);
    if (text.empty() || failure != std::errc{} || stop != end) {
        return std::nullopt;
    }
    return value;
}

}  // namespace halvora
