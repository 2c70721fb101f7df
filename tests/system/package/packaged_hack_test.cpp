// The hack as the Debian package installs it, unpacked from the package (dpkg -x) and run into
// a window of another client (this test) on a private Xvfb screen.

#include <gtest/gtest.h>

#include <string>

#include "child_process.h"
#include "test_display.h"
#include "trail_expectations.h"
#include "xvfb_server.h"

namespace halvora::test {
namespace {

TEST(PackagedHack, DrawsMovingTrailsIntoAWindowOfAnotherClient) {
    std::string error;
    const auto server = XvfbServer::start(640, 480, error);
    ASSERT_TRUE(server) << error;
    const auto screen = TestDisplay::open(server->display(), error);
    ASSERT_TRUE(screen) << error;
    const Window window = screen->createWindow(0, 0, 400, 300);
    const auto hack = ChildProcess::start({HALVORA_PACKAGED_HACK, "-window-id", windowIdText(window)},
                                          environmentWith({"DISPLAY=" + server->display()}), error);
    ASSERT_TRUE(hack) << error;
    expectMovingTrailsIn(*screen, window, *hack);
    EXPECT_TRUE(hack->running());
}

}  // namespace
}  // namespace halvora::test
