// End to end with the real XScreenSaver daemon: a user whose ~/.xscreensaver lists
// "halvora -root" asks for the screen saver, the screen shows the moving trails, and
// when the user comes back the hack has ended.

#include <gtest/gtest.h>
#include <pwd.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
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

// XScreenSaver's daemon refuses to launch hacks as root ("running as root: not launching
// hacks"). When the tests run as root (as they do in CI), the daemon and every
// xscreensaver-command therefore run as the unprivileged user nobody, through
// `setpriv --reuid=nobody --regid=nogroup --clear-groups`, with a HOME that nobody owns
// (holding its .xscreensaver) and the hack copied into a folder of that HOME, which is put
// first on the daemon's PATH, so that the programs: line names it as an installed hack.
class XScreenSaverSession : public ::testing::Test {
protected:
    void SetUp() override {
        std::string error;
        server = XvfbServer::start(1024, 768, error);
        ASSERT_TRUE(server) << error;
        screen = TestDisplay::open(server->display(), error);
        ASSERT_TRUE(screen) << error;
        ASSERT_NO_FATAL_FAILURE(makeHome());
        daemon = ChildProcess::start(asUser({"xscreensaver", "-no-splash", "-verbose"}), environment(), error);
        ASSERT_TRUE(daemon) << error;
    }

    void TearDown() override {
        if (daemon && daemon->running()) {
            runToEnd(asUser({"xscreensaver-command", "-exit"}), environment(), milliseconds{5000});
            daemon->waitForExit(milliseconds{5000});
        }
        daemon.reset();
        std::error_code ignored;
        fs::remove_all(home, ignored);
    }

    void makeHome() {
        std::string folder = (fs::temp_directory_path() / "halvora-xscreensaver-XXXXXX").string();
        ASSERT_NE(mkdtemp(folder.data()), nullptr);
        home = folder;
        fs::create_directory(home / "bin");
        hack = home / "bin" / "halvora";
        fs::copy_file(HALVORA_HACK, hack);
        fs::permissions(home, fs::perms::owner_all | fs::perms::group_read | fs::perms::group_exec |
                                  fs::perms::others_read | fs::perms::others_exec);
        std::ofstream(home / ".xscreensaver") << "mode: one\n"
                                                 "selected: 0\n"
                                                 "timeout: 0:30:00\n"
                                                 "lock: False\n"
                                                 "fade: False\n"
                                                 "unfade: False\n"
                                                 "splash: False\n"
                                                 "dpmsEnabled: False\n"
                                                 "programs: halvora -root \\n\n";
        if (geteuid() == 0) {
            const passwd* nobody = getpwnam("nobody");
            ASSERT_NE(nobody, nullptr);
            for (const fs::path& path : {home, home / "bin", hack, home / ".xscreensaver"}) {
                ASSERT_EQ(chown(path.c_str(), nobody->pw_uid, nobody->pw_gid), 0) << path;
            }
        }
    }

    static std::vector<std::string> asUser(std::vector<std::string> command) {
        if (geteuid() == 0) {
            command.insert(command.begin(), {"setpriv", "--reuid=nobody", "--regid=nogroup", "--clear-groups"});
        }
        return command;
    }

    std::vector<std::string> environment() const {
        return environmentWith({"DISPLAY=" + server->display(), "HOME=" + home.string(),
                                "PATH=" + (home / "bin").string() + ":/usr/bin:/bin", "XSCREENSAVER_WINDOW="});
    }

    // xscreensaver-command, retried while the daemon is still starting.
    bool command(const std::string& verb) const {
        return waitUntil(
            [&] {
                return runToEnd(asUser({"xscreensaver-command", verb}), environment(), milliseconds{5000}) == 0;
            },
            milliseconds{10000});
    }

    std::unique_ptr<XvfbServer> server;
    std::unique_ptr<TestDisplay> screen;
    fs::path home;
    fs::path hack;
    std::unique_ptr<ChildProcess> daemon;
};

TEST_F(XScreenSaverSession, ActivatingShowsTheMovingTrailsAndDeactivatingEndsTheHack) {
    ASSERT_TRUE(command("-activate")) << daemon->standardError();
    ASSERT_TRUE(waitUntil([&] { return !processesOf(hack).empty(); }, milliseconds{10000}))
        << "the daemon started no halvora: " << daemon->standardError();
    const pid_t running = processesOf(hack).front();

    // The daemon passes on what the hack writes to its standard error.
    ASSERT_NO_FATAL_FAILURE(expectMovingTrailsIn(*screen, screen->root(), *daemon));

    ASSERT_TRUE(command("-deactivate"));
    // How soon the hack ends after the signal is measured where the signal is sent (the hack's
    // own tests); here the daemon's round trip comes first, and in the sanitized build on a
    // busy machine a frame in flight was seen to keep the hack for more than 5 s.
    EXPECT_TRUE(waitUntil([&] { return processesOf(hack).empty(); }, milliseconds{15000}))
        << "halvora still runs after -deactivate";
    // The daemon ran the programs: line as it runs every hack (its options with two
    // dashes) and stopped the hack with SIGTERM.
    const std::string log = daemon->standardError();
    EXPECT_NE(log.find("forked \"halvora --root\""), std::string::npos) << log;
    EXPECT_NE(log.find("killing pid " + std::to_string(running) + " (halvora)"), std::string::npos) << log;
}

}  // namespace
}  // namespace halvora::test
