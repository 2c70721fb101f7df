#pragma once
// The settings file as bytes: what a test writes before the launcher starts and what it reads
// back afterwards, with the key names in their code page 932 bytes.
#include <map>
#include <optional>
#include <string>

namespace halvora::test {

inline constexpr char kKindKey[] = "BGM\x8B\xE6\x95\xAA";        // BGM区分
inline constexpr char kRepeatKey[] = "BGM\xD8\xCB\xDF\xB0\xC4";  // BGMﾘﾋﾟｰﾄ
inline constexpr char kFileKey[] = "BGM\xCC\xA7\xB2\xD9";        // BGMﾌｧｲﾙ

// "[Section]" with the three keys, CRLF line ends.
std::string settingsFile(const std::string& kind, const std::string& repeat, const std::string& file);

// The keys of section "Section" with their values, as bytes; empty when there is no section.
std::map<std::string, std::string> sectionValues(const std::string& fileBytes);

// A stored number: Windows keeps the blank before a number that is not negative, Wine drops
// it; both read the same.
std::optional<long> storedNumber(const std::map<std::string, std::string>& values, const std::string& key);

}  // namespace halvora::test
