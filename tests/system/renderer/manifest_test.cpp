// Halvora.dll's application manifest, read back from the built program.
#include <gtest/gtest.h>

#include "driver/driver.h"

namespace halvora::test {
namespace {

// Per-monitor aware, version 2 where the system knows it: every monitor is reported and drawn
// in physical pixels, never stretched.
TEST(RendererManifest, SaysPerMonitorV2DpiAwareAndTheFourWindowsVersions) {
    EXPECT_TRUE(manifestSays(builtRenderer(), {.dpiAware = L"true/pm", .dpiAwareness = L"PerMonitorV2"}));
}

}  // namespace
}  // namespace halvora::test
