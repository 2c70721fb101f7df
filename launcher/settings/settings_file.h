#pragma once
// The settings file Halvora.ini beside the launcher, read and written through the ANSI
// private-profile calls, so its text is in the system's ANSI code page; and the file test.
#include <optional>
#include <string>

namespace halvora::settings {

// The launcher's folder joined with "\Halvora.ini", built afresh at every use, in a form the
// ANSI calls can open: the folder's short form where the code page cannot spell its long one;
// nothing where it spells neither, and then the file is neither read nor written.
std::optional<std::string> IniPath();
// The same path as the user knows it, for messages.
std::wstring IniFileShown();

// The key's value, cut to 255 bytes; the empty text when the key, section or file is missing.
std::string ReadIni(const std::string& section, const std::string& key, const std::string& path);
// Section and key are cut to their first 128 characters. True when the value was written; the
// platform call's result (non-zero for success) also goes to LastApiResult.
bool WriteIni(const std::string& section, const std::string& key, const std::string& value, const std::string& path);

// Sets BgmKind, BgmRepeat and BgmFile from the settings file.
void LoadBgmSettings();
// The same from a settings file at `iniPath`; none reads as a missing file.
void LoadBgmSettingsFromFile(const std::optional<std::string>& iniPath);

// True when the file can be opened for reading. A last "\" is dropped first; a folder, the
// empty path and an invalid name give false.
bool FileExists(std::string path);
bool FileExists(std::wstring path);

}  // namespace halvora::settings
