#pragma once
// A program's application manifest (its resource 1 of type 24), read back two ways: parsed as
// XML, and as the system's own activation-context reader takes it.
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

namespace halvora::test {

// What a manifest declares, each entry taken only where the system looks for it (its element's
// namespace and every ancestor's included).
struct ProgramManifest {
    std::vector<std::wstring> supportedOs;   // Id of each compatibility/application/supportedOS
    std::vector<std::wstring> dpiAware;      // text of each windowsSettings/dpiAware (2005 settings)
    std::vector<std::wstring> dpiAwareness;  // text of each windowsSettings/dpiAwareness (2016 settings)
    std::vector<std::wstring> dependencies;  // name of each dependency/dependentAssembly/assemblyIdentity
};

// The Windows versions a program says it was made for: 7, 8, 8.1, and 10 and 11 (one id).
inline const std::vector<std::wstring> kSupportedWindows = {
    L"{35138b9a-5d96-4fbd-8e2d-a2440225f93a}",  // 7
    L"{4a2f28e3-53b9-4441-ba9c-d69d4a4a6e38}",  // 8
    L"{1f676c76-80e1-4239-95bb-83d0f6d0da78}",  // 8.1
    L"{8e0f7a12-bfb3-4fe8-b9a5-48fd50a15a9a}",  // 10 and 11
};

inline constexpr wchar_t kWindowsSettings2005[] = L"http://schemas.microsoft.com/SMI/2005/WindowsSettings";
inline constexpr wchar_t kWindowsSettings2016[] = L"http://schemas.microsoft.com/SMI/2016/WindowsSettings";

// The bytes of `program`'s manifest resource; nothing when it has none.
std::optional<std::string> manifestBytes(const std::filesystem::path& program);

// The manifest parsed with XmlLite; nothing when it is not well-formed XML.
std::optional<ProgramManifest> parseManifest(const std::string& bytes);

// A windows setting as the system reads it from `program`'s manifest (an activation context made
// from the resource); nothing when the system refuses the manifest or finds no such setting.
std::optional<std::wstring> systemWindowsSetting(const std::filesystem::path& program, const wchar_t* settingsNamespace,
                                                 const wchar_t* name);

}  // namespace halvora::test
