#pragma once

// Halvora in XScreenSaver's list of hacks: the `programs` resource of ~/.xscreensaver gains
// the one line "halvora -root", or loses it, and every other byte of the file stays as it was.
// Plain C++ over the file's text; reading and replacing the file is the command's.

#include <optional>
#include <string>
#include <string_view>

namespace halvora {

// How XScreenSaver runs the hack, as its list names it.
inline constexpr std::string_view kHalvoraEntry = "halvora -root";

struct ListingEdit {
    enum class Outcome {
        changed,    // `text` is the new file
        unchanged,  // the list is already as asked: nothing to write
        refused,    // `reason` says why the file is left alone
    };
    Outcome outcome = Outcome::unchanged;
    std::string text;
    std::string reason;
};

// The user's file (none when there is no ~/.xscreensaver yet) with Halvora added at the end of
// its list. Where the file has no list, XScreenSaver runs the system's, `systemDefaults` (the
// text of its app-defaults file, none when it cannot be read): the new list is that one with
// Halvora added.
ListingEdit addHalvora(std::optional<std::string_view> userFile, std::optional<std::string_view> systemDefaults);

// The user's file with every line of the list that runs halvora taken out.
ListingEdit removeHalvora(std::string_view userFile);

}  // namespace halvora
