#pragma once
// A path in a form that the ANSI platform calls can open (the settings file's private-profile
// calls, the sound player, the media commands), which see only what the ANSI code page spells.
#include <functional>
#include <optional>
#include <string>

namespace halvora::runtime {

// `ansiOf` gives a text in the ANSI code page, or nothing when a letter has no form there;
// `shortFormOf` gives the file system's short 8.3 form of a path, or nothing.
using AnsiOf = std::function<std::optional<std::string>(const std::wstring&)>;
using ShortFormOf = std::function<std::optional<std::wstring>(const std::wstring&)>;

// The path itself where the code page spells it, else its short form where the code page
// spells that; nothing where neither does (a volume without short names keeps the long
// letters in the short form). Portable; tested without a system.
std::optional<std::string> AnsiPathFrom(const std::wstring& path, const AnsiOf& ansiOf, const ShortFormOf& shortFormOf);

#ifdef _WIN32
// The same for a file or folder that exists, in this system's ANSI code page.
std::optional<std::string> AnsiPathOf(const std::wstring& path);
#endif

}  // namespace halvora::runtime
