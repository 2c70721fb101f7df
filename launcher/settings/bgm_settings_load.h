#pragma once
// How the music settings are taken from the settings file's three values. Portable: the
// reading of the file and the file test come in as functions.
#include <cstdint>
#include <functional>
#include <string>
#include <string_view>

namespace halvora::settings {

using ReadSettingValue = std::function<std::string(const std::string& key)>;
using ProbeFile = std::function<bool(const std::string& path)>;

// Sets BgmKind, BgmRepeat and BgmFile, each step with errors ignored.
void LoadBgmSettingsFrom(const ReadSettingValue& read, const ProbeFile& fileExists);

// A stored number: the empty text gives 0; otherwise the largest whole number not greater than
// the value, when it is a number and that whole number fits 16 bits; else the setting keeps its
// value.
void ApplyStoredNumber(std::string_view text, std::int16_t& setting);

}  // namespace halvora::settings
