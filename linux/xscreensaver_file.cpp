/*
 * Splits settings text into physical lines, groups the lines that a trailing backslash joins, and
 * checks that each group is blank, a comment or a "name: value" resource. The physical lines are
 * stored untouched with the range of the hack list, while names and values are judged on a decoded
 * copy. listedHacks decodes that range again into entries, and hackProgram takes the program's
 * name out of one entry.
 */
#include "xscreensaver_file.h"

#include <algorithm>
#include <cctype>

namespace halvora {
namespace {

bool isBlank(char c) { return c == ' ' || c == '\t' || c == '\r' || c == '\n'; }

std::string_view stripped(std::string_view text) {
    while (!text.empty() && isBlank(text.front())) text.remove_prefix(1);
    while (!text.empty() && isBlank(text.back())) text.remove_suffix(1);
    return text;
}

// XScreenSaver joins a line that ends with a backslash to the next, whatever comes before it.
bool continues(std::string_view line) { return line.ends_with("\\\n"); }

// The '\n' stays with its line, so joining the lines gives the text back exactly; text that ends
// in '\n' yields no empty last line.
std::vector<std::string> splitLines(std::string_view text) {
    std::vector<std::string> lines;
    while (!text.empty()) {
        const std::size_t end = text.find('\n');
        const std::size_t length = end == std::string_view::npos ? text.size() : end + 1;
        lines.emplace_back(text.substr(0, length));
        text.remove_prefix(length);
    }
    return lines;
}

// The lines of one resource as XScreenSaver reads them: continuations swallowed, then "\n",
// "\r" and "\t" made the characters they name and any other backslash dropped before the
// character it escapes.
std::string logicalText(const std::vector<std::string>& lines, ResourceLines range) {
    // Joining comes before unescaping. A line ending in `maze -root \n\` loses its last backslash
    // and line end, and the `\n` before them then becomes the line break that separates two hacks.
    std::string joined;
    for (std::size_t i = range.first; i <= range.last; ++i) {
        std::string_view line = lines[i];
        if (i < range.last && continues(line)) line.remove_suffix(2);
        joined += line;
    }
    std::string text;
    for (std::size_t i = 0; i < joined.size(); ++i) {
        // A backslash that ends the text has nothing to escape and is kept.
        if (joined[i] != '\\' || i + 1 == joined.size()) {
            text += joined[i];
            continue;
        }
        const char escaped = joined[++i];
        text += escaped == 'n' ? '\n' : escaped == 'r' ? '\r' : escaped == 't' ? '\t' : escaped;
    }
    return text;
}

bool isComment(std::string_view text) {
    return text.empty() || text.front() == '#' || text.front() == '!' || text.front() == ';';
}

bool isResourceName(std::string_view name) {
    return !name.empty() && std::all_of(name.begin(), name.end(), [](unsigned char c) {
        return std::isalnum(c) != 0 || c == '.' || c == '_' || c == '*' || c == '-';
    });
}

bool sameName(std::string_view a, std::string_view b) {
    return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin(), [](unsigned char x, unsigned char y) {
               return std::tolower(x) == std::tolower(y);
           });
}

std::string lineReport(std::size_t number, std::string_view text) {
    constexpr std::size_t kShown = 40;
    std::string shown(text.substr(0, kShown));
    std::replace_if(shown.begin(), shown.end(), [](unsigned char c) { return std::iscntrl(c) != 0; }, '?');
    return "line " + std::to_string(number) + " is not \"name: value\" (" + shown +
           (text.size() > kShown ? "...)" : ")");
}

}  // namespace

std::optional<XScreenSaverFile> readXScreenSaverFile(std::string_view text, std::string_view programsName,
                                                     std::string& error) {
    if (text.find('\0') != std::string_view::npos) {
        error = "it holds binary data";
        return std::nullopt;
    }
    XScreenSaverFile file{splitLines(text), std::nullopt};
    for (std::size_t first = 0; first < file.lines.size();) {
        std::size_t last = first;
        while (last + 1 < file.lines.size() && continues(file.lines[last])) ++last;
        const ResourceLines range{first, last};
        first = last + 1;
        const std::string logical = logicalText(file.lines, range);
        const std::string_view content = stripped(logical);
        // Checked on the joined lines, so a comment ending in a backslash takes the next line with
        // it.
        if (isComment(content)) continue;
        const std::size_t colon = content.find(':');
        const std::string_view name = stripped(content.substr(0, colon));
        if (colon == std::string_view::npos || !isResourceName(name)) {
            // The number counts from 1 and names the first line of a continued group.
            error = lineReport(range.first + 1, content);
            return std::nullopt;
        }
        if (sameName(name, programsName)) file.programs = range;
    }
    return file;
}

std::vector<std::string> listedHacks(const std::vector<std::string>& lines, ResourceLines programs) {
    const std::string text = logicalText(lines, programs);
    std::string_view value(text);
    // Without a colon, npos + 1 wraps to 0 and nothing is removed.
    value.remove_prefix(std::min(value.size(), value.find(':') + 1));
    std::vector<std::string> hacks;
    while (!value.empty()) {
        const std::size_t end = std::min(value.size(), value.find('\n'));
        const std::string_view entry = stripped(value.substr(0, end));
        if (!entry.empty()) hacks.emplace_back(entry);
        // The last entry may have no line break; the clamp keeps the removal within the text.
        value.remove_prefix(std::min(value.size(), end + 1));
    }
    return hacks;
}

// "- GL: maze --root" becomes "GL: maze --root", then "maze --root", then "maze". An unclosed
// quote gives an empty name.
std::string hackProgram(std::string_view entry) {
    entry = stripped(entry);
    if (entry.starts_with('-')) entry = stripped(entry.substr(1));
    const std::size_t colon = entry.find(':');
    const std::size_t blank = entry.find_first_of(" \t\"");
    // A colon marks a visual only ahead of the first blank or quote: in "GL: maze" it is at 2 and
    // the blank at 3, while a colon inside a quoted name or an argument comes later and is left
    // alone.
    if (colon != std::string_view::npos && colon < blank) entry = stripped(entry.substr(colon + 1));
    if (entry.starts_with('"')) {
        const std::size_t close = entry.find('"', 1);
        entry = close == std::string_view::npos ? std::string_view{} : stripped(entry.substr(close + 1));
    }
    return std::string(entry.substr(0, std::min(entry.size(), entry.find_first_of(" \t"))));
}

}  // namespace halvora
