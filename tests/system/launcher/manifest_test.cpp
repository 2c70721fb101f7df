// Halvora.scr's application manifest, read back from the built program.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "driver/driver.h"

namespace halvora::test {
namespace {

// System DPI aware: the dialog lays itself out at the system's DPI and Windows does not stretch
// it; no common controls 6, so the dialog keeps its classic controls.
TEST(LauncherManifest, SaysSystemDpiAwareAndTheFourWindowsVersionsAndNoCommonControls) {
    const std::optional<std::string> bytes = manifestBytes(builtLauncher());
    ASSERT_TRUE(bytes.has_value()) << "no resource 1 of type 24";
    const std::optional<ProgramManifest> manifest = parseManifest(*bytes);
    ASSERT_TRUE(manifest.has_value()) << "not well-formed XML:\n" << *bytes;
    EXPECT_EQ(manifest->dpiAware, std::vector<std::wstring>{L"true"});
    EXPECT_TRUE(manifest->dpiAwareness.empty());
    EXPECT_THAT(manifest->supportedOs, ::testing::UnorderedElementsAreArray(kSupportedWindows));
    EXPECT_TRUE(manifest->dependencies.empty());

    EXPECT_EQ(systemWindowsSetting(builtLauncher(), kWindowsSettings2005, L"dpiAware"), std::wstring(L"true"));
    EXPECT_EQ(systemWindowsSetting(builtLauncher(), kWindowsSettings2016, L"dpiAwareness"), std::nullopt);
}

}  // namespace
}  // namespace halvora::test
