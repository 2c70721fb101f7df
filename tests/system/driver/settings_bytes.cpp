/*
 * Builds the settings file and takes it apart as raw bytes, with no code page conversion on the
 * way. sectionValues turns a file's bytes into a map, and storedNumber reads a number out of that
 * map.
 */
#include "settings_bytes.h"

#include <cstdlib>

namespace halvora::test {

std::string settingsFile(const std::string& kind, const std::string& repeat, const std::string& file) {
    return "[Section]\r\n" + std::string(kKindKey) + "=" + kind + "\r\n" + kRepeatKey + "=" + repeat + "\r\n" +
           kFileKey + "=" + file + "\r\n";
}

std::map<std::string, std::string> sectionValues(const std::string& fileBytes) {
    std::map<std::string, std::string> values;
    bool inSection = false;
    std::size_t start = 0;
    while (start < fileBytes.size()) {
        std::size_t end = fileBytes.find("\r\n", start);
        // A last line without CRLF still counts; `start` then passes the end and the loop stops.
        if (end == std::string::npos) end = fileBytes.size();
        const std::string line = fileBytes.substr(start, end - start);
        start = end + 2;
        if (!line.empty() && line.front() == '[') {
            // The header must match exactly, and any other header closes the section.
            inSection = line == "[Section]";
            continue;
        }
        const std::size_t equals = line.find('=');
        // Split at the first equals sign, so "a=b=c" gives key a with value b=c. A repeated key
        // keeps its last value.
        if (inSection && equals != std::string::npos) values[line.substr(0, equals)] = line.substr(equals + 1);
    }
    return values;
}

std::optional<long> storedNumber(const std::map<std::string, std::string>& values, const std::string& key) {
    const auto found = values.find(key);
    if (found == values.end()) return std::nullopt;
    std::string text = found->second;
    if (!text.empty() && text.front() == ' ') text.erase(0, 1);
    // strtol would read an empty text as 0 with no sign of an error.
    if (text.empty()) return std::nullopt;
    char* end = nullptr;
    const long number = std::strtol(text.c_str(), &end, 10);
    // The whole text must be a number: "12x" gives nothing.
    if (*end != '\0') return std::nullopt;
    return number;
}

}  // namespace halvora::test
