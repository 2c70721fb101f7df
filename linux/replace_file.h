#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

namespace halvora {

// The whole file, none when it does not exist; false, with the reason, when it cannot be read.
bool readWholeFile(const std::filesystem::path& path, std::optional<std::string>& text, std::string& error);

// Writes the text to a new file beside `path` and renames it over `path`, so that a failure
// leaves the old file whole. The new file keeps the old one's permissions (a file made anew
// gets those of the umask). False, with the reason, when it cannot.
bool replaceFile(const std::filesystem::path& path, std::string_view text, std::string& error);

}  // namespace halvora
