#include "halvora_listing.h"

#include <algorithm>
#include <vector>

#include "xscreensaver_file.h"

namespace halvora {
namespace {

using Outcome = ListingEdit::Outcome;

bool runsHalvora(std::string_view entry) {
    const std::string program = hackProgram(entry);
    return program == "halvora" || std::string_view(program).ends_with("/halvora");
}

bool listsHalvora(const std::vector<std::string>& hacks) { return std::any_of(hacks.begin(), hacks.end(), runsHalvora); }

bool isBlankLine(std::string_view line) { return line.find_first_not_of(" \t\r\n") == std::string_view::npos; }

std::string joined(const std::vector<std::string>& lines) {
    std::string text;
    for (const std::string& line : lines) text += line;
    return text;
}

ListingEdit refused(std::string reason) { return ListingEdit{Outcome::refused, {}, std::move(reason)}; }

// The entry as a line of its own, in the columns xscreensaver-settings writes, continued
// ("\n\" at its end) when the list goes on after it.
std::string entryLine(bool continued) {
    return "\t\t\t\t" + std::string(kHalvoraEntry) + "\t\t\t\t    \\n" + (continued ? "\\\n" : "\n");
}

// Adds the entry after the list's last hack. A list that xscreensaver-settings wrote ends with
// a blank line, before which the entry goes as one more line; otherwise the list's last line
// is continued onto the entry's.
void appendEntry(std::vector<std::string>& lines, ResourceLines programs) {
    if (programs.last > programs.first && isBlankLine(lines[programs.last])) {
        lines.insert(lines.begin() + static_cast<std::ptrdiff_t>(programs.last), entryLine(true));
        return;
    }
    std::string& end = lines[programs.last];
    if (end.ends_with('\n')) end.pop_back();
    std::string_view value(end);
    if (programs.last == programs.first) value.remove_prefix(std::min(value.size(), value.find(':') + 1));
    const std::string_view kept = value.substr(0, value.find_last_not_of(" \t\r") + 1);
    const std::string blank = end.ends_with(' ') || end.ends_with('\t') ? "" : " ";
    const std::string continuation = kept.ends_with("\\n") ? "\\" : blank + (isBlankLine(kept) ? "\\" : "\\n\\");
    end += continuation + '\n';
    lines.insert(lines.begin() + static_cast<std::ptrdiff_t>(programs.last) + 1, entryLine(false));
}

// The system's list as a resource of the user's file: "*programs:" becomes "programs:".
std::vector<std::string> listFromSystem(std::string_view systemDefaults, std::string& error) {
    const auto system = readXScreenSaverFile(systemDefaults, "*programs", error);
    if (!system || !system->programs) {
        if (system) error = "it has no list of hacks (*programs)";
        return {};
    }
    std::vector<std::string> list(system->lines.begin() + static_cast<std::ptrdiff_t>(system->programs->first),
                                  system->lines.begin() + static_cast<std::ptrdiff_t>(system->programs->last) + 1);
    list.front().erase(0, list.front().find('*') + 1);
    return list;
}

// The new file's list must be the old one with exactly the change asked for, or nothing is written.
bool listBecomes(std::string_view text, const std::vector<std::string>& expected) {
    std::string ignored;
    const auto file = readXScreenSaverFile(text, "programs", ignored);
    return file && file->programs && listedHacks(file->lines, *file->programs) == expected;
}

}  // namespace

ListingEdit addHalvora(std::optional<std::string_view> userFile, std::optional<std::string_view> systemDefaults) {
    std::string error;
    const auto user = readXScreenSaverFile(userFile.value_or(""), "programs", error);
    if (!user) return refused("XScreenSaver could not read it: " + error);
    std::vector<std::string> lines = user->lines;
    std::optional<ResourceLines> programs = user->programs;
    if (!programs) {
        if (!systemDefaults) return refused("it lists no hacks, and XScreenSaver's own list cannot be read");
        std::vector<std::string> list = listFromSystem(*systemDefaults, error);
        if (list.empty()) return refused("it lists no hacks, and XScreenSaver's own list cannot be read: " + error);
        if (!lines.empty() && !lines.back().ends_with('\n')) lines.back() += '\n';
        programs = ResourceLines{lines.size(), lines.size() + list.size() - 1};
        lines.insert(lines.end(), list.begin(), list.end());
    }
    std::vector<std::string> hacks = listedHacks(lines, *programs);
    if (listsHalvora(hacks)) return ListingEdit{};
    appendEntry(lines, *programs);
    hacks.emplace_back(kHalvoraEntry);
    std::string text = joined(lines);
    if (!listBecomes(text, hacks)) return refused("its list of hacks has a form this command cannot extend");
    return ListingEdit{Outcome::changed, std::move(text), {}};
}

ListingEdit removeHalvora(std::string_view userFile) {
    std::string error;
    const auto user = readXScreenSaverFile(userFile, "programs", error);
    if (!user) return refused("XScreenSaver could not read it: " + error);
    if (!user->programs || !listsHalvora(listedHacks(user->lines, *user->programs))) return ListingEdit{};
    std::vector<std::string> lines = user->lines;
    const ResourceLines programs = *user->programs;
    std::size_t last = programs.last;
    for (std::size_t i = programs.last; i > programs.first; --i) {
        // The line alone, read as a list of its own.
        const std::vector<std::string> hacks = listedHacks({":" + lines[i]}, ResourceLines{0, 0});
        if (hacks.size() != 1 || !runsHalvora(hacks.front())) continue;
        // The list's last line goes: the one before it ends the list instead.
        if (i == last && lines[i - 1].ends_with("\\\n")) lines[i - 1].erase(lines[i - 1].size() - 2, 1);
        lines.erase(lines.begin() + static_cast<std::ptrdiff_t>(i));
        --last;
    }
    std::vector<std::string> hacks = listedHacks(user->lines, programs);
    std::erase_if(hacks, runsHalvora);
    std::string text = joined(lines);
    if (!listBecomes(text, hacks)) return refused("halvora shares a line of its list with other hacks: take it out by hand");
    return ListingEdit{Outcome::changed, std::move(text), {}};
}

}  // namespace halvora
