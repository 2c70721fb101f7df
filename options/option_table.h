#pragma once

// A program's command line as a table of its options, read by one rule for the XScreenSaver
// hack and the tools alike: an option is written with one dash or two, a value is the next
// argument whatever it looks like, and every refusal reads "-name takes WHAT, not 'VALUE'".

#include <cstdint>
#include <functional>
#include <limits>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <variant>

#include "options/whole_number.h"

namespace halvora {

// What an option without a value does.
using FlagAction = std::function<void()>;
// What an option does with its value: nothing when it takes it, otherwise what it takes
// instead ("1 to 10", "a whole number").
using ValueAction = std::function<std::optional<std::string>(std::string_view value)>;

struct CommandOption {
    std::string_view name;  // without the dashes
    std::variant<FlagAction, ValueAction> action;
};

// Applies every argument through the table, in order. False at the first argument that is not
// an option of the table, lacks its value or whose value is refused, with the one-line reason
// in `error`.
bool readCommandOptions(std::span<const char* const> args, std::span<const CommandOption> table, std::string& error);

// A flag that sets `destination`.
FlagAction setFlag(bool& destination);

// Takes any text into `destination`.
ValueAction takeText(std::string& destination);

// Takes a whole number from `lowest` to `highest` into `destination`, an Integer or an optional
// one.
template <class Integer, class Destination>
ValueAction takeWholeNumber(Destination& destination, Integer lowest = std::numeric_limits<Integer>::min(),
                            Integer highest = std::numeric_limits<Integer>::max()) {
    static_assert(sizeof(Integer) <= sizeof(int32_t), "the range is checked in 64 bits");
    return [&destination, lowest, highest](std::string_view text) -> std::optional<std::string> {
        const auto number = parseWholeNumber<int64_t>(text);
        if (!number) return "a whole number";
        if (*number < int64_t{lowest} || *number > int64_t{highest})
            return std::to_string(lowest) + " to " + std::to_string(highest);
        destination = static_cast<Integer>(*number);
        return std::nullopt;
    };
}

}  // namespace halvora
