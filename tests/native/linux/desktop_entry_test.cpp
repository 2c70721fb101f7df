// The desktop entry by which MATE's and Xfce's screen savers list the hack: both read the
// entries of the category Screensaver shown in their desktop, and run the Exec line only when
// its program lies in one of the folders they run hacks from, with XSCREENSAVER_WINDOW set and
// no window option.

#include <gtest/gtest.h>

#include <fstream>
#include <map>
#include <ostream>
#include <sstream>
#include <string>
#include <vector>

#include "support/case_name.h"

namespace halvora {
namespace {

using test::NamedBy;

// The keys of the [Desktop Entry] group.
std::map<std::string, std::string> desktopEntry(const std::string& path) {
    std::ifstream in(path);
    std::map<std::string, std::string> keys;
    std::string line;
    bool inGroup = false;
    while (std::getline(in, line)) {
        if (line.starts_with('[')) {
            inGroup = line == "[Desktop Entry]";
        } else if (inGroup && line.find('=') != std::string::npos) {
            keys[line.substr(0, line.find('='))] = line.substr(line.find('=') + 1);
        }
    }
    return keys;
}

std::vector<std::string> split(const std::string& text, char separator) {
    std::vector<std::string> parts;
    std::istringstream in(text);
    for (std::string part; std::getline(in, part, separator);) {
        if (!part.empty()) parts.push_back(part);
    }
    return parts;
}

bool holds(const std::vector<std::string>& list, const std::string& item) {
    return std::find(list.begin(), list.end(), item) != list.end();
}

struct Host {
    std::string name;
    std::string desktop;                    // as OnlyShowIn names it
    std::vector<std::string> hackFolders;  // where it runs hacks from, besides its own
};

void PrintTo(const Host& host, std::ostream* out) { *out << host.name; }

class ScreenSaverHost : public ::testing::TestWithParam<Host> {};

TEST_P(ScreenSaverHost, ListsTheEntryAndRunsTheInstalledHackOnItsWindow) {
    const auto entry = desktopEntry(HALVORA_DESKTOP_ENTRY);
    ASSERT_FALSE(entry.empty()) << HALVORA_DESKTOP_ENTRY;
    EXPECT_EQ(entry.at("Type"), "Application");
    EXPECT_EQ(entry.at("Name"), "Halvora");
    EXPECT_FALSE(entry.at("Comment").empty());
    EXPECT_TRUE(holds(split(entry.at("Categories"), ';'), "Screensaver")) << entry.at("Categories");
    EXPECT_TRUE(holds(split(entry.at("OnlyShowIn"), ';'), GetParam().desktop)) << entry.at("OnlyShowIn");

    const std::vector<std::string> command = split(entry.at("Exec"), ' ');
    ASSERT_EQ(command.size(), 2u) << entry.at("Exec");
    EXPECT_EQ(command[0], HALVORA_INSTALLED_HACK);
    EXPECT_TRUE(holds(GetParam().hackFolders, command[0].substr(0, command[0].rfind('/')))) << command[0];
    // -root draws into XSCREENSAVER_WINDOW, which the host sets.
    EXPECT_EQ(command[1], "-root");
    EXPECT_EQ(entry.at("TryExec"), command[0]);
}

INSTANTIATE_TEST_SUITE_P(
    Table, ScreenSaverHost,
    ::testing::Values(Host{"MateScreensaver", "MATE", {"/usr/libexec/xscreensaver", "/usr/lib/xscreensaver"}},
                      Host{"Xfce4Screensaver", "XFCE", {"/usr/libexec/xscreensaver", "/usr/lib/xscreensaver"}}),
    NamedBy(&Host::name));

}  // namespace
}  // namespace halvora
