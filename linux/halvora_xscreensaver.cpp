// halvora-xscreensaver: puts Halvora into the user's list of XScreenSaver hacks, or takes it
// out again, in ~/.xscreensaver.

#include <pwd.h>
#include <unistd.h>

#include <array>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <span>
#include <string>

#include "halvora_listing.h"
#include "options/option_table.h"
#include "replace_file.h"

namespace {

namespace fs = std::filesystem;
using halvora::ListingEdit;

constexpr const char* kUsage =
    "usage: halvora-xscreensaver -add | -remove\n"
    "  -add     add \"halvora -root\" to XScreenSaver's list of hacks in ~/.xscreensaver\n"
    "           (a new file starts from the system's list)\n"
    "  -remove  take it out of that list again\n";

// Where XScreenSaver keeps its list when it comes from the user's own file.
constexpr const char* kSystemDefaults = "/etc/X11/app-defaults/XScreenSaver";

// XScreenSaver 6 starts a new xscreensaver-gfx, which reads the file, every time it blanks.
constexpr const char* kHowToReload =
    "The running XScreenSaver reads it by itself the next time it blanks the screen\n"
    "(\"xscreensaver-command -restart\" makes it read it at once); xscreensaver-settings\n"
    "shows the new list when it is next opened.\n";

// Returns the exit status 1 besides printing, so that callers can end with `return fail(...)`.
int fail(const std::string& message) {
    std::fprintf(stderr, "halvora-xscreensaver: %s\n", message.c_str());
    return 1;
}

// ~/.xscreensaver, from HOME as XScreenSaver takes it, or the account's home folder; the file
// a symbolic link points to, so that the link stays.
fs::path settingsFile() {
    const char* home = std::getenv("HOME");
    // An empty HOME counts as unset, since it would otherwise give the relative path .xscreensaver
    // in whatever folder the command runs. A user without an account entry falls back to "/".
    if (home == nullptr || *home == '\0') {
        const passwd* account = getpwuid(getuid());
        home = account != nullptr ? account->pw_dir : "/";
    }
    fs::path file = fs::path(home) / ".xscreensaver";
    std::error_code error;
    // replaceFile renames over the path it gets, which would put a plain file where the link was.
    // Handing it the link's target avoids that; when resolving fails, the link's own path stays.
    if (fs::is_symlink(file, error)) {
        const fs::path target = fs::weakly_canonical(file, error);
        if (!error) file = target;
    }
    return file;
}

// Reads the file, has the list edited in memory and writes only on `changed`. The exit status is 0
// when nothing had to change, and 1 for a refusal or when the user's file cannot be read or
// replaced.
int run(bool adding) {
    const fs::path file = settingsFile();
    std::string error;
    std::optional<std::string> user;
    if (!halvora::readWholeFile(file, user, error)) return fail(error);
    // A missing file is no failure: readWholeFile then returns true with `user` empty. Stopping
    // here for -remove is what lets `*user` be dereferenced below; -add goes on without it.
    if (!adding && !user) {
        std::printf("Halvora is not in XScreenSaver's list: there is no %s. Nothing changed.\n", file.c_str());
        return 0;
    }
    std::optional<std::string> system;
    // An unreadable system file is treated like a missing one: its error text is dropped and
    // addHalvora decides what to do without it.
    if (adding && !halvora::readWholeFile(kSystemDefaults, system, error)) system.reset();
    const ListingEdit edit = adding ? halvora::addHalvora(user, system) : halvora::removeHalvora(*user);
    switch (edit.outcome) {
    case ListingEdit::Outcome::refused:
        return fail(file.string() + " is left as it was: " + edit.reason);
    case ListingEdit::Outcome::unchanged:
        std::printf(adding ? "Halvora is already in XScreenSaver's list in %s. Nothing changed.\n"
                           : "Halvora is not in XScreenSaver's list in %s. Nothing changed.\n",
                    file.c_str());
        return 0;
    case ListingEdit::Outcome::changed:
        break;
    }
    if (!halvora::replaceFile(file, edit.text, error)) return fail(error + "; " + file.string() + " is left as it was");
    std::printf(adding ? "Halvora is now in XScreenSaver's list in %s.\n%s"
                       : "Halvora is no longer in XScreenSaver's list in %s.\n%s",
                file.c_str(), kHowToReload);
    return 0;
}

}  // namespace

int main(int argc, char** argv) {
    bool add = false;
    bool remove = false;
    bool help = false;
    // The actions write to these three bools through references, so the bools must outlive the
    // table.
    const std::array<halvora::CommandOption, 3> table{{
        {"add", halvora::setFlag(add)},
        {"remove", halvora::setFlag(remove)},
        {"help", halvora::setFlag(help)},
    }};
    std::string error;
    if (!halvora::readCommandOptions(std::span<const char* const>(argv + 1, static_cast<std::size_t>(argc - 1)), table,
                                     error)) {
        std::fprintf(stderr, "halvora-xscreensaver: %s\n%s", error.c_str(), kUsage);
        return 1;
    }
    // Help comes before the check below, so -help works alone or beside either option.
    if (help) {
        std::fputs(kUsage, stdout);
        return 0;
    }
    // Equal means both or neither was given; past this point `add` alone tells the two commands
    // apart.
    if (add == remove) {
        std::fprintf(stderr, "halvora-xscreensaver: give -add or -remove\n%s", kUsage);
        return 1;
    }
    return run(add);
}
