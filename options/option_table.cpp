/*
 * Walks the arguments once, looks each name up in the caller's table and runs the action found
 * there. Actions write straight into the caller's variables, so options read before a refused one
 * have already taken effect when the reader returns false.
 */
#include "options/option_table.h"

namespace halvora {
namespace {

// XScreenSaver writes options with one dash or, since version 6, with two.
std::optional<std::string_view> optionName(std::string_view arg) {
    // Two dashes are tested first, because "--fps" also starts with one dash and would otherwise
    // yield "-fps". A bare "-" or "--" leaves an empty name and counts as no option.
    if (arg.starts_with("--")) {
        arg.remove_prefix(2);
    } else if (arg.starts_with("-")) {
        arg.remove_prefix(1);
    } else {
        return std::nullopt;
    }
    if (arg.empty()) return std::nullopt;
    return arg;
}

// The first match wins if a name is in the table twice. The pointer is into the caller's table.
const CommandOption* optionNamed(std::span<const CommandOption> table, std::string_view name) {
    for (const CommandOption& option : table) {
        if (option.name == name) return &option;
    }
    return nullptr;
}

// Appended rather than "'" + text + "'", for which mingw's GCC 12 reports a false overlap
// (-Wrestrict) when inlined.
std::string quoted(std::string_view text) {
    std::string result(1, '\'');
    return result.append(text).append(1, '\'');
}

}  // namespace

bool readCommandOptions(std::span<const char* const> args, std::span<const CommandOption> table, std::string& error) {
    for (std::size_t i = 0; i < args.size(); ++i) {
        const std::string_view arg = args[i];
        const auto name = optionName(arg);
        if (!name) {
            error = "unexpected argument " + quoted(arg);
            return false;
        }
        const CommandOption* option = optionNamed(table, *name);
        if (option == nullptr) {
            error = "unknown option " + quoted(arg);
            return false;
        }
        if (const auto* flag = std::get_if<FlagAction>(&option->action)) {
            (*flag)();
            continue;
        }
        if (i + 1 == args.size()) {
            error = std::string(arg) + " needs a value";
            return false;
        }
        // Advancing the index here keeps the loop from reading the value as an option: after
        // "-delay -5" the next argument read is the one behind "-5".
        const std::string_view value = args[++i];
        if (const auto takes = std::get<ValueAction>(option->action)(value)) {
            error = std::string(arg) + " takes " + *takes + ", not " + quoted(value);
            return false;
        }
    }
    return true;
}

// The action holds a reference, so the destination must outlive it; the same goes for takeText.
FlagAction setFlag(bool& destination) {
    return [&destination] { destination = true; };
}

ValueAction takeText(std::string& destination) {
    return [&destination](std::string_view text) -> std::optional<std::string> {
        destination = text;
        return std::nullopt;
    };
}

}  // namespace halvora
