// MATE's screen saver (Debian's mate-screensaver) with the package's files in /usr: chosen in
// its settings as a user chooses it, it finds Halvora by the package's desktop entry, runs the
// installed hack on its own window when asked to blank, and ends it when asked to stop.
//
// The package is not installed: the test lays the unpacked package's /usr over the system's in
// a mount namespace of its own (an overlay, which needs root), which every program it starts
// shares and nothing else sees.

#include <gtest/gtest.h>
#include <sched.h>
#include <sys/mount.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "child_process.h"
#include "running_processes.h"
#include "test_display.h"
#include "trail_expectations.h"
#include "xvfb_server.h"

namespace halvora::test {
namespace {

namespace fs = std::filesystem;
using std::chrono::milliseconds;

const fs::path kInstalledHack = "/usr/libexec/xscreensaver/halvora";

// Sets the saver's settings in its session's dconf, then runs the saver in that session. The
// session's bus address goes to the file given, for the commands the test sends.
constexpr const char* kSession =
    "gsettings set org.mate.screensaver mode single && "
    "gsettings set org.mate.screensaver themes \"['screensavers-halvora']\" && "
    "gsettings set org.mate.screensaver lock-enabled false && "
    "printf %s \"$DBUS_SESSION_BUS_ADDRESS\" > \"$1\" && "
    "exec mate-screensaver --no-daemon --debug";

// The package's /usr over the system's, for this process and the programs it starts.
bool layPackageOverUsr(std::string& error) {
    const std::string layers = "lowerdir=" HALVORA_UNPACKED_PACKAGE "/usr:/usr";
    if (unshare(CLONE_NEWNS) != 0 || mount(nullptr, "/", nullptr, MS_REC | MS_PRIVATE, nullptr) != 0 ||
        mount("overlay", "/usr", "overlay", MS_RDONLY, layers.c_str()) != 0) {
        error = std::string("cannot lay the package over /usr: ") + std::strerror(errno);
        return false;
    }
    return true;
}

std::string readFile(const fs::path& path) {
    std::ifstream in(path);
    return std::string((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
}

class MateScreensaverSession : public ::testing::Test {
protected:
    void SetUp() override {
        std::string error;
        ASSERT_TRUE(layPackageOverUsr(error)) << error;
        server = XvfbServer::start(800, 600, error);
        ASSERT_TRUE(server) << error;
        screen = TestDisplay::open(server->display(), error);
        ASSERT_TRUE(screen) << error;
        std::string folder = (fs::temp_directory_path() / "halvora-mate-XXXXXX").string();
        ASSERT_NE(mkdtemp(folder.data()), nullptr);
        home = folder;
        fs::create_directory(home / "runtime");
        fs::permissions(home / "runtime", fs::perms::owner_all);
        session = ChildProcess::start(
            {"dbus-run-session", "--", "sh", "-c", kSession, "sh", (home / "bus").string()}, environment(), error);
        ASSERT_TRUE(session) << error;
        ASSERT_TRUE(waitUntil([&] { return fs::exists(home / "bus") || !session->running(); }, milliseconds{20000}))
            << session->standardError();
        ASSERT_TRUE(session->running()) << "the session ended: " << session->standardOutput()
                                        << session->standardError();
        bus = "DBUS_SESSION_BUS_ADDRESS=" + readFile(home / "bus");
    }

    void TearDown() override {
        if (session && session->running()) {
            runToEnd({"mate-screensaver-command", "--exit"}, environment({bus}), milliseconds{5000});
            session->waitForExit(milliseconds{5000});
        }
        session.reset();
        std::error_code ignored;
        fs::remove_all(home, ignored);
    }

    // A user's session on the test's screen, MATE's desktop, its settings in the test's home.
    std::vector<std::string> environment(std::vector<std::string> more = {}) const {
        more.insert(more.end(), {"DISPLAY=" + server->display(), "HOME=" + home.string(),
                                 "XDG_CONFIG_HOME=" + (home / "config").string(),
                                 "XDG_CACHE_HOME=" + (home / "cache").string(),
                                 "XDG_RUNTIME_DIR=" + (home / "runtime").string(), "XDG_DATA_DIRS=",
                                 "XDG_CONFIG_DIRS=", "XDG_CURRENT_DESKTOP=MATE", "XSCREENSAVER_WINDOW=",
                                 "NO_AT_BRIDGE=1"});
        return environmentWith(more);
    }

    // mate-screensaver-command, retried while the saver is still taking its name on the bus.
    bool command(const std::string& verb) const {
        return waitUntil(
            [&] {
                const auto query = ChildProcess::start({"mate-screensaver-command", "--query"}, environment({bus}),
                                                       queryError);
                return query && query->waitForExit(milliseconds{5000}) == 0 &&
                       query->standardOutput().find("The screensaver is") != std::string::npos;
            },
            milliseconds{20000}) &&
               runToEnd({"mate-screensaver-command", verb}, environment({bus}), milliseconds{5000}) == 0;
    }

    // The hack that the saver started on this screen.
    std::optional<pid_t> hackOnThisScreen() const {
        for (const pid_t process : processesOf(kInstalledHack)) {
            if (environmentOf(process, "DISPLAY") == server->display()) return process;
        }
        return std::nullopt;
    }

    std::unique_ptr<XvfbServer> server;
    std::unique_ptr<TestDisplay> screen;
    fs::path home;
    std::unique_ptr<ChildProcess> session;
    std::string bus;
    mutable std::string queryError;
};

TEST_F(MateScreensaverSession, RunsHalvoraFromItsDesktopEntryOnTheSaversWindowUntilDeactivated) {
    ASSERT_TRUE(command("--activate")) << session->standardOutput() << session->standardError();
    std::optional<pid_t> hack;
    ASSERT_TRUE(waitUntil([&] { return (hack = hackOnThisScreen()).has_value(); }, milliseconds{15000}))
        << "the saver started no halvora: " << session->standardOutput() << session->standardError();
    // The saver found the theme by the desktop entry's name and took its Exec line.
    EXPECT_NE(session->standardError().find("Setting command for job: '" + kInstalledHack.string() + " -root'"),
              std::string::npos)
        << session->standardError();

    // It drew into the saver's window, which the saver gave it in XSCREENSAVER_WINDOW.
    const auto given = environmentOf(*hack, "XSCREENSAVER_WINDOW");
    ASSERT_TRUE(given.has_value());
    const Window window = std::strtoul(given->c_str(), nullptr, 0);
    EXPECT_NE(window, screen->root());
    ASSERT_NO_FATAL_FAILURE(expectMovingTrailsIn(*screen, window, *session));

    ASSERT_TRUE(command("--deactivate"));
    EXPECT_TRUE(waitUntil([&] { return !hackOnThisScreen(); }, milliseconds{15000}))
        << "halvora still runs after --deactivate";
}

}  // namespace
}  // namespace halvora::test
