// Halvora.dll's application manifest, read back from the built program.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "driver/driver.h"

namespace halvora::test {
namespace {

// Per-monitor aware, version 2 where the system knows it: every monitor is reported and drawn
// in physical pixels, never stretched.
TEST(RendererManifest, SaysPerMonitorV2DpiAwareAndTheFourWindowsVersions) {
    const std::optional<std::string> bytes = manifestBytes(builtRenderer());
    ASSERT_TRUE(bytes.has_value()) << "no resource 1 of type 24";
    const std::optional<ProgramManifest> manifest = parseManifest(*bytes);
    ASSERT_TRUE(manifest.has_value()) << "not well-formed XML:\n" << *bytes;
    EXPECT_EQ(manifest->dpiAware, std::vector<std::wstring>{L"true/pm"});
    EXPECT_EQ(manifest->dpiAwareness, std::vector<std::wstring>{L"PerMonitorV2"});
    EXPECT_THAT(manifest->supportedOs, ::testing::UnorderedElementsAreArray(kSupportedWindows));
    EXPECT_TRUE(manifest->dependencies.empty());

    EXPECT_EQ(systemWindowsSetting(builtRenderer(), kWindowsSettings2005, L"dpiAware"), std::wstring(L"true/pm"));
    EXPECT_EQ(systemWindowsSetting(builtRenderer(), kWindowsSettings2016, L"dpiAwareness"),
              std::wstring(L"PerMonitorV2"));
}

}  // namespace
}  // namespace halvora::test
