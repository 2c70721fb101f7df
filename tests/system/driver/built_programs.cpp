/*
 * Turns the Unix paths that the build passes in as macros into Windows paths, so that tests under
 * Wine can open programs, sources and fixtures.
 */
#include "driver/built_programs.h"

namespace halvora::test {

std::filesystem::path fromUnixPath(const std::string& unixPath) {
    // An empty path stays empty and does not become a bare "Z:", so callers can tell that a target
    // was not built.
    if (unixPath.empty()) return {};
    std::string windows = "Z:" + unixPath;
    for (char& c : windows) {
        if (c == '/') c = '\\';
    }
    return std::filesystem::path(windows);
}

std::filesystem::path builtLauncher() { return fromUnixPath(HALVORA_BUILT_LAUNCHER); }
std::filesystem::path builtRenderer() { return fromUnixPath(HALVORA_BUILT_RENDERER); }

std::filesystem::path sourceFile(const std::string& relative) {
    return fromUnixPath(std::string(HALVORA_SOURCE_DIR) + "/" + relative);
}

std::filesystem::path buildFile(const std::string& relative) {
    return fromUnixPath(std::string(HALVORA_BINARY_DIR) + "/" + relative);
}

std::filesystem::path mediaFixture(const std::filesystem::path& name) { return buildFile("tests/fixtures/media") / name; }

}  // namespace halvora::test
