#pragma once

// XScreenSaver's settings file (~/.xscreensaver, and the system's app-defaults file) read as
// XScreenSaver reads it: "name: value" lines, a backslash at a line's end continuing it on the
// next, comments starting with '#', '!' or ';'. Its lines are kept byte for byte, so that an
// edit touches only what it means to. Plain C++: no file or X11 access here.

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace halvora {

// The physical lines of one resource: from its name's line to the line that ends its value.
struct ResourceLines {
    std::size_t first = 0;
    std::size_t last = 0;  // inclusive
};

struct XScreenSaverFile {
    std::vector<std::string> lines;          // each with its '\n', the last one perhaps without
    std::optional<ResourceLines> programs;   // the list of hacks; the last one when it is given twice
};

// The text as XScreenSaver's file, its list of hacks under the resource `programsName`
// ("programs" in ~/.xscreensaver, "*programs" in the app-defaults file), or nothing, with the
// reason, when XScreenSaver could not read it as its own: a NUL byte, or a line that is not
// "name: value".
std::optional<XScreenSaverFile> readXScreenSaverFile(std::string_view text, std::string_view programsName,
                                                     std::string& error);

// The hacks a `programs` value lists, one a line as XScreenSaver splits them, each without the
// blanks around it ("- GL: maze --root"), from the resource's lines as the file holds them.
std::vector<std::string> listedHacks(const std::vector<std::string>& lines, ResourceLines programs);

// The program an entry of the list runs ("maze" for "- GL: maze --root"): the entry without
// its leading '-' (switched off), its visual ("GL:") and its quoted name, up to the first blank.
std::string hackProgram(std::string_view entry);

}  // namespace halvora
