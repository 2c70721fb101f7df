#pragma once
#include <filesystem>
#include <string>

namespace halvora::test {

// The programs this build produced (empty path when the build has no such target).
std::filesystem::path builtLauncher();
std::filesystem::path builtRenderer();
// The renderer's window title, by which the launcher watches it and the tests find it.
inline constexpr wchar_t kRendererWindowTitle[] = L"Tavrin_VC";
// A file of the source tree or of the build tree, by its path relative to the tree's top.
std::filesystem::path sourceFile(const std::string& relative);
std::filesystem::path buildFile(const std::string& relative);
// A sound file of the media fixtures in the build tree ("tone.wav", "tone.mp3").
std::filesystem::path mediaFixture(const std::filesystem::path& name);

// Wine sees the Linux file system as drive Z:.
std::filesystem::path fromUnixPath(const std::string& unixPath);

}  // namespace halvora::test
