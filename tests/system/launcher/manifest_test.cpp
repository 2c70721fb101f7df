// Halvora.scr's application manifest, read back from the built program.
#include <gtest/gtest.h>

#include "driver/driver.h"

namespace halvora::test {
namespace {

// System DPI aware: the dialog lays itself out at the system's DPI and Windows does not stretch
// it; no common controls 6, so the dialog keeps its classic controls.
TEST(LauncherManifest, SaysSystemDpiAwareAndTheFourWindowsVersionsAndNoCommonControls) {
    EXPECT_TRUE(manifestSays(builtLauncher(), {.dpiAware = L"true", .dpiAwareness = L""}));
}

}  // namespace
}  // namespace halvora::test
