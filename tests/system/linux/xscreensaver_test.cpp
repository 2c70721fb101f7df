// End to end with the real XScreenSaver daemon: halvora-xscreensaver puts "halvora -root" into a
// user's list in ~/.xscreensaver (made anew from the system's list, or one line more in the
// user's own file, once only, never in a file XScreenSaver could not read), the running daemon
// runs Halvora from that list when asked, the screen shows the moving trails, and when the user
// comes back the hack has ended.

#include <gtest/gtest.h>
#include <pwd.h>
#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <sstream>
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

// The user's own file as xscreensaver-settings writes it, its list ending with a blank line.
const std::string kUsersOwnFile =
    "# XScreenSaver Preferences File\n"
    "# Written by xscreensaver-settings 6.06 for nobody on Sat Jan  2 15:00:00 2027.\n"
    "# https://www.jwz.org/xscreensaver/\n"
    "\n"
    "timeout:\t0:30:00\n"
    "lock:\t\tFalse\n"
    "fade:\t\tFalse\n"
    "unfade:\t\tFalse\n"
    "splash:\t\tFalse\n"
    "dpmsEnabled:\tFalse\n"
    "mode:\t\tone\n"
    "selected:\t0\n"
    "\n"
    "programs:\t\t\t\t\t\t\t\t      \\\n"
    "\t\t\t\tmaze --root\t\t\t\t    \\n\\\n"
    "- GL: \t\t\t\tsuperquadrics --root\t\t\t    \\n\\\n"
    "\n"
    "\n"
    "pointerHysteresis:\t10\n";
// Halvora's place in that list once added, as xscreensaver-command -select counts.
constexpr int kHalvoraInTheUsersList = 3;

std::vector<std::string> linesOf(const std::string& text) {
    std::vector<std::string> lines;
    std::istringstream in(text);
    for (std::string line; std::getline(in, line);) lines.push_back(line);
    return lines;
}

// The system's list as its app-defaults file holds it: from "*programs:" to the line that is
// not continued.
std::vector<std::string> systemList() {
    std::ifstream in("/etc/X11/app-defaults/XScreenSaver");
    std::vector<std::string> list;
    for (std::string line; std::getline(in, line);) {
        if (list.empty() && !line.starts_with("*programs:")) continue;
        list.push_back(line);
        if (!line.ends_with('\\')) break;
    }
    return list;
}

// The commands a user runs. XScreenSaver's daemon refuses to launch hacks as root ("running as
// root: not launching hacks"). When the tests run as root (as they do in CI), the daemon, every
// xscreensaver-command and halvora-xscreensaver therefore run as the unprivileged user nobody,
// through `setpriv --reuid=nobody --regid=nogroup --clear-groups`, with a HOME that nobody owns
// (holding its .xscreensaver) and the hack and the command copied into a folder of that HOME,
// which is put first on the PATH, so that the programs: line names the hack as an installed one.
class XScreenSaverUser : public ::testing::Test {
protected:
    void SetUp() override { ASSERT_NO_FATAL_FAILURE(makeHome()); }

    void TearDown() override {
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
        fs::copy_file(HALVORA_XSCREENSAVER_COMMAND, home / "bin" / "halvora-xscreensaver");
        fs::permissions(home, fs::perms::owner_all | fs::perms::group_read | fs::perms::group_exec |
                                  fs::perms::others_read | fs::perms::others_exec);
        for (const fs::path& path : {home, home / "bin", hack, home / "bin" / "halvora-xscreensaver"}) {
            ASSERT_NO_FATAL_FAILURE(giveToUser(path));
        }
    }

    static void giveToUser(const fs::path& path) {
        if (geteuid() == 0) {
            const passwd* nobody = getpwnam("nobody");
            ASSERT_NE(nobody, nullptr);
            ASSERT_EQ(chown(path.c_str(), nobody->pw_uid, nobody->pw_gid), 0) << path;
        }
    }

    // The user's own ~/.xscreensaver, readable by the user alone.
    void writeSettings(const std::string& text) {
        std::ofstream(home / ".xscreensaver", std::ios::binary) << text;
        fs::permissions(home / ".xscreensaver", fs::perms::owner_read | fs::perms::owner_write);
        ASSERT_NO_FATAL_FAILURE(giveToUser(home / ".xscreensaver"));
    }

    std::string settings() const {
        std::ifstream in(home / ".xscreensaver", std::ios::binary);
        return std::string((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    }

    static std::vector<std::string> asUser(std::vector<std::string> command) {
        if (geteuid() == 0) {
            command.insert(command.begin(), {"setpriv", "--reuid=nobody", "--regid=nogroup", "--clear-groups"});
        }
        return command;
    }

    virtual std::vector<std::string> environment() const {
        return environmentWith({"HOME=" + home.string(), "PATH=" + (home / "bin").string() + ":/usr/bin:/bin"});
    }

    struct Run {
        std::optional<int> status;
        std::string output;
        std::string errors;
    };

    // halvora-xscreensaver as the user runs it.
    Run listing(const std::string& verb) const {
        std::string error;
        const auto process = ChildProcess::start(asUser({"halvora-xscreensaver", verb}), environment(), error);
        if (!process) return Run{std::nullopt, "", error};
        const auto status = process->waitForExit(milliseconds{10000});
        return Run{status, process->standardOutput(), process->standardError()};
    }

    fs::path home;
    fs::path hack;
};

TEST_F(XScreenSaverUser, WithoutAFileTheCommandStartsFromTheSystemsListAndAddsHalvora) {
    const std::vector<std::string> system = systemList();
    ASSERT_GT(system.size(), 2u) << "no *programs: list in /etc/X11/app-defaults/XScreenSaver";

    const Run added = listing("-add");
    ASSERT_EQ(added.status, 0) << added.output << added.errors;
    EXPECT_NE(added.output.find("xscreensaver-command -restart"), std::string::npos) << added.output;

    // The system's list, its name without the '*' and its last line continued onto Halvora's.
    const std::vector<std::string> lines = linesOf(settings());
    ASSERT_EQ(lines.size(), system.size() + 1) << settings();
    EXPECT_EQ(lines.front(), system.front().substr(1));
    for (std::size_t i = 1; i + 1 < system.size(); ++i) EXPECT_EQ(lines[i], system[i]) << "line " << i + 1;
    EXPECT_EQ(lines[system.size() - 1], system.back() + "\\");
    EXPECT_EQ(lines.back(), "\t\t\t\thalvora -root\t\t\t\t    \\n");
}

TEST_F(XScreenSaverUser, TheCommandAddsOneLineToTheUsersOwnFileOnceAndTakesItOutAgain) {
    ASSERT_NO_FATAL_FAILURE(writeSettings(kUsersOwnFile));
    const Run added = listing("-add");
    ASSERT_EQ(added.status, 0) << added.output << added.errors;

    // Every line as it was, in its place, and Halvora's after the list's last hack.
    std::vector<std::string> lines = linesOf(settings());
    const std::vector<std::string> before = linesOf(kUsersOwnFile);
    ASSERT_EQ(lines.size(), before.size() + 1) << settings();
    const std::size_t addedAt = 16;
    EXPECT_EQ(lines[addedAt], "\t\t\t\thalvora -root\t\t\t\t    \\n\\");
    lines.erase(lines.begin() + addedAt);
    EXPECT_EQ(lines, before);
    EXPECT_EQ(fs::status(home / ".xscreensaver").permissions(), fs::perms::owner_read | fs::perms::owner_write);

    // The second time: the same file, not even written again.
    struct stat first;
    ASSERT_EQ(stat((home / ".xscreensaver").c_str(), &first), 0);
    const std::string once = settings();
    const Run again = listing("-add");
    EXPECT_EQ(again.status, 0) << again.output << again.errors;
    EXPECT_NE(again.output.find("already"), std::string::npos) << again.output;
    EXPECT_EQ(settings(), once);
    struct stat second;
    ASSERT_EQ(stat((home / ".xscreensaver").c_str(), &second), 0);
    EXPECT_EQ(second.st_ino, first.st_ino);

    const Run removed = listing("-remove");
    EXPECT_EQ(removed.status, 0) << removed.output << removed.errors;
    EXPECT_EQ(settings(), kUsersOwnFile);
    EXPECT_EQ(listing("-remove").status, 0);
    EXPECT_EQ(settings(), kUsersOwnFile);
}

TEST_F(XScreenSaverUser, TheCommandRefusesAFileXScreenSaverCannotReadAndLeavesItWhole) {
    // Left half merged: the conflict's markers are no settings.
    const std::string broken = "timeout:\t0:30:00\n<<<<<<< ours\nmode:\t\tone\n=======\nmode:\t\trandom\n>>>>>>> theirs\n";
    ASSERT_NO_FATAL_FAILURE(writeSettings(broken));
    for (const char* verb : {"-add", "-remove"}) {
        const Run refused = listing(verb);
        EXPECT_EQ(refused.status, 1) << verb;
        EXPECT_NE(refused.errors.find((home / ".xscreensaver").string() + " is left as it was"), std::string::npos)
            << refused.errors;
        EXPECT_NE(refused.errors.find("line 2 is not \"name: value\" (<<<<<<< ours)"), std::string::npos)
            << refused.errors;
    }
    EXPECT_EQ(settings(), broken);
    // Nothing was written beside it either.
    EXPECT_EQ(std::distance(fs::directory_iterator(home), fs::directory_iterator()), 2);
}

TEST_F(XScreenSaverUser, TheCommandLeavesTheFileWholeWhenItCannotWriteBesideIt) {
    ASSERT_NO_FATAL_FAILURE(writeSettings(kUsersOwnFile));
    // A home folder the user may read but not write in.
    fs::permissions(home, fs::perms::owner_write, fs::perm_options::remove);
    const Run added = listing("-add");
    fs::permissions(home, fs::perms::owner_write, fs::perm_options::add);
    EXPECT_EQ(added.status, 1);
    EXPECT_NE(added.errors.find("cannot write beside " + (home / ".xscreensaver").string()), std::string::npos)
        << added.errors;
    EXPECT_EQ(settings(), kUsersOwnFile);
    EXPECT_EQ(std::distance(fs::directory_iterator(home), fs::directory_iterator()), 2);
}

// The user's session: an Xvfb of its own and XScreenSaver's daemon, running the user's file.
class XScreenSaverSession : public XScreenSaverUser {
protected:
    void SetUp() override {
        std::string error;
        server = XvfbServer::start(1024, 768, error);
        ASSERT_TRUE(server) << error;
        screen = TestDisplay::open(server->display(), error);
        ASSERT_TRUE(screen) << error;
        ASSERT_NO_FATAL_FAILURE(makeHome());
        ASSERT_NO_FATAL_FAILURE(writeSettings(kUsersOwnFile));
        daemon = ChildProcess::start(asUser({"xscreensaver", "-no-splash", "-verbose"}), environment(), error);
        ASSERT_TRUE(daemon) << error;
    }

    void TearDown() override {
        if (daemon && daemon->running()) {
            runToEnd(asUser({"xscreensaver-command", "-exit"}), environment(), milliseconds{5000});
            daemon->waitForExit(milliseconds{5000});
        }
        daemon.reset();
        XScreenSaverUser::TearDown();
    }

    std::vector<std::string> environment() const override {
        return environmentWith({"DISPLAY=" + server->display(), "HOME=" + home.string(),
                                "PATH=" + (home / "bin").string() + ":/usr/bin:/bin", "XSCREENSAVER_WINDOW="});
    }

    // xscreensaver-command, retried while the daemon is still starting.
    bool command(const std::vector<std::string>& verb) const {
        std::vector<std::string> line{"xscreensaver-command"};
        line.insert(line.end(), verb.begin(), verb.end());
        return waitUntil([&] { return runToEnd(asUser(line), environment(), milliseconds{5000}) == 0; },
                         milliseconds{10000});
    }

    std::unique_ptr<XvfbServer> server;
    std::unique_ptr<TestDisplay> screen;
    std::unique_ptr<ChildProcess> daemon;
};

TEST_F(XScreenSaverSession, TheRunningDaemonShowsHalvoraOnceAddedAndEndsItOnDeactivation) {
    ASSERT_TRUE(command({"-time"})) << daemon->standardError();
    const Run added = listing("-add");
    ASSERT_EQ(added.status, 0) << added.output << added.errors;

    ASSERT_TRUE(command({"-select", std::to_string(kHalvoraInTheUsersList)})) << daemon->standardError();
    ASSERT_TRUE(waitUntil([&] { return !processesOf(hack).empty(); }, milliseconds{10000}))
        << "the daemon started no halvora: " << daemon->standardError();
    const pid_t running = processesOf(hack).front();

    // The daemon passes on what the hack writes to its standard error.
    ASSERT_NO_FATAL_FAILURE(expectMovingTrailsIn(*screen, screen->root(), *daemon));

    ASSERT_TRUE(command({"-deactivate"}));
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
