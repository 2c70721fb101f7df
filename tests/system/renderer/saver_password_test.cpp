// The Windows 95/98 password check on the way out, with a stand-in PASSWORD.CPL in the system
// folder, where Windows 98 keeps it and the only place the renderer loads it from, and Wine told
// to report Windows 98 to Halvora.dll.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <thread>

#include "saver_run.h"
#include "support/case_name.h"

using namespace halvora::test;

namespace {

constexpr const wchar_t* kAppDefaults = L"Software\\Wine\\AppDefaults\\Halvora.dll";

// Wine: GetVersionExA reports the version set for the program file's name.
class ReportedWindowsVersion {
public:
    static ReportedWindowsVersion windows98() { return ReportedWindowsVersion(L"win98"); }
    static ReportedWindowsVersion ordinary() { return ReportedWindowsVersion(nullptr); }
    ~ReportedWindowsVersion() { RegDeleteTreeW(HKEY_CURRENT_USER, kAppDefaults); }
    ReportedWindowsVersion(const ReportedWindowsVersion&) = delete;
    ReportedWindowsVersion& operator=(const ReportedWindowsVersion&) = delete;
    ReportedWindowsVersion(ReportedWindowsVersion&&) = default;

private:
    explicit ReportedWindowsVersion(const wchar_t* version) {
        RegDeleteTreeW(HKEY_CURRENT_USER, kAppDefaults);
        if (!version) return;
        HKEY key = nullptr;
        RegCreateKeyExW(HKEY_CURRENT_USER, kAppDefaults, 0, nullptr, 0, KEY_SET_VALUE, nullptr, &key, nullptr);
        RegSetValueExW(key, L"Version", 0, REG_SZ, reinterpret_cast<const BYTE*>(version),
                       static_cast<DWORD>((wcslen(version) + 1) * sizeof(wchar_t)));
        RegCloseKey(key);
    }
};

enum class Component { WithEntryPoint, WithoutEntryPoint, Missing, OnlyBesideTheRenderer };

std::filesystem::path systemComponent() {
    wchar_t folder[MAX_PATH] = {};
    GetSystemDirectoryW(folder, MAX_PATH);
    return std::filesystem::path(folder) / L"PASSWORD.CPL";
}

// A sandbox with the renderer, and the chosen stand-in for PASSWORD.CPL in the system folder for
// the sandbox's life (or, planted, beside the renderer). The stand-in reports to the renderer's
// folder and takes its answer from there, wherever it is loaded from.
class PasswordSandbox : public Sandbox {
public:
    explicit PasswordSandbox(Component component) {
        copyRenderer();
        std::filesystem::remove(systemComponent());
        const auto copyTo = [](const char* from, const std::filesystem::path& to) {
            std::filesystem::copy_file(fromUnixPath(from), to, std::filesystem::copy_options::overwrite_existing);
        };
        if (component == Component::WithEntryPoint)
            copyTo(PASSWORD_CPL_WITH_ENTRY, systemComponent());
        else if (component == Component::WithoutEntryPoint)
            copyTo(PASSWORD_CPL_WITHOUT_ENTRY, systemComponent());
        else if (component == Component::OnlyBesideTheRenderer)
            copyTo(PASSWORD_CPL_WITH_ENTRY, file("PASSWORD.CPL"));
    }
    ~PasswordSandbox() {
        killProcessesInside();
        std::error_code error;
        std::filesystem::remove(systemComponent(), error);
    }
    PasswordSandbox(const PasswordSandbox&) = delete;
    PasswordSandbox& operator=(const PasswordSandbox&) = delete;
    void answer(int value) const { writeFile("password_answer.txt", std::to_string(value)); }
    int lines(const std::string& name) const {
        const std::string text = readFile(name);
        return static_cast<int>(std::count(text.begin(), text.end(), '\n'));
    }
    int calls() const { return lines("password_calls.txt"); }
    int loads() const { return lines("password_loads.txt"); }
    bool waitForCalls(int count) const {
        return waitUntil([&] { return calls() >= count; }, 5s, 10ms);
    }
};

bool systemSaysSaverRuns() {
    BOOL running = FALSE;
    SystemParametersInfoW(SPI_GETSCREENSAVERRUNNING, 0, &running, 0);
    return running != FALSE;
}

std::string expectedCallLine(HWND window) {
    char line[96];
    std::snprintf(line, sizeof line, "parent=%llx running=1\n",
                  static_cast<unsigned long long>(reinterpret_cast<UINT_PTR>(window)));
    return line;
}

TEST(SaverPassword, ARefusedPasswordKeepsTheSaverRunningAndTheNextInputAsksAgain) {
    auto version = ReportedWindowsVersion::windows98();
    PasswordSandbox sandbox(Component::WithEntryPoint);
    sandbox.answer(0);
    auto run = SaverRun::start(sandbox);
    ASSERT_TRUE(run.waitUntilAnimating());
    EXPECT_EQ(sandbox.loads(), 0);

    pressKey(VK_SPACE);
    ASSERT_TRUE(sandbox.waitForCalls(1));
    EXPECT_TRUE(run.survives());
    EXPECT_EQ(sandbox.calls(), 1);
    // Asked with the saver window as the dialog's parent, while the system believes a
    // screen saver runs; the component is loaded for this call only.
    EXPECT_EQ(sandbox.readFile("password_calls.txt"), expectedCallLine(run.window()));
    EXPECT_EQ(sandbox.loads(), 1);
    EXPECT_TRUE(showsAnimation(ScreenShot::ofScreen()));

    pressButton(MouseButton::Left);
    ASSERT_TRUE(sandbox.waitForCalls(2));
    EXPECT_TRUE(run.survives());
    EXPECT_EQ(sandbox.loads(), 2);

    // A small movement does not ask, a large one does.
    run.moveCursor(kRestingCursor.x + 2, kRestingCursor.y + 2);
    EXPECT_TRUE(run.survives(300ms));
    EXPECT_EQ(sandbox.calls(), 2);

    sandbox.answer(1);
    run.moveCursor(kRestingCursor.x + 40, kRestingCursor.y);
    EXPECT_EQ(run.exitCode(), 0u);
    EXPECT_EQ(sandbox.calls(), 3);
}

TEST(SaverPassword, NoFrameIsDrawnAndNoInputCountsWhileTheComponentAsks) {
    auto version = ReportedWindowsVersion::windows98();
    PasswordSandbox sandbox(Component::WithEntryPoint);
    sandbox.answer(0);
    sandbox.writeFile("password_hold", "");
    auto run = SaverRun::start(sandbox);
    ASSERT_TRUE(run.waitUntilAnimating());

    pressKey(VK_SPACE);
    ASSERT_TRUE(waitUntil([&] { return sandbox.exists("password_entered"); }, 5s, 10ms));
    std::this_thread::sleep_for(100ms);
    const auto before = ScreenShot::ofScreen();
    // Input while the component runs is left to default handling: it asks for nothing.
    pressKey(VK_SPACE);
    pressButton(MouseButton::Left);
    std::this_thread::sleep_for(400ms);
    const auto during = ScreenShot::ofScreen();
    EXPECT_TRUE(showsAnimation(before));
    EXPECT_EQ(before.countDifferent(during), 0u) << "frames were drawn while the component ran";

    // The user leaves the dialog with the cursor elsewhere. Wine: while a full-screen
    // window has the foreground the X pointer is grabbed, and a position set from another
    // process is seen for about 100 ms only, so the dialog ends right after the move.
    const POINT leftAt{kRestingCursor.x + 200, kRestingCursor.y + 100};
    placeCursor(leftAt.x, leftAt.y);
    std::filesystem::remove(sandbox.file("password_hold"));
    EXPECT_TRUE(run.survives());
    EXPECT_EQ(sandbox.calls(), 1);
    // The system no longer believes a screen saver runs, although this one goes on.
    // Wine: a process keeps the first value it reads, so this is the only reading.
    EXPECT_FALSE(systemSaysSaverRuns());
    const auto after = ScreenShot::ofScreen();
    EXPECT_GT(during.countDifferent(after), 500u) << "the animation did not go on";

    // The new baseline is where the cursor was left during the dialog.
    run.moveCursor(leftAt.x + 2, leftAt.y + 1);
    EXPECT_TRUE(run.survives(300ms));
    EXPECT_EQ(sandbox.calls(), 1);

    sandbox.answer(1);
    pressKey(VK_SPACE);
    EXPECT_EQ(run.exitCode(), 0u);
    EXPECT_EQ(sandbox.calls(), 2);
}

struct ClosingCase {
    const char* name;
    Component component;
    bool windows98;
    int expectedLoads;
};

class SaverPasswordAllowsClosing : public testing::TestWithParam<ClosingCase> {};

TEST_P(SaverPasswordAllowsClosing, InputEndsTheSaverAtOnce) {
    const ClosingCase& c = GetParam();
    auto version = c.windows98 ? ReportedWindowsVersion::windows98() : ReportedWindowsVersion::ordinary();
    PasswordSandbox sandbox(c.component);
    sandbox.answer(0);
    auto run = SaverRun::start(sandbox);
    ASSERT_TRUE(run.waitUntilAnimating());
    pressKey(VK_SPACE);
    EXPECT_EQ(run.exitCode(), 0u);
    EXPECT_EQ(sandbox.loads(), c.expectedLoads);
    EXPECT_EQ(sandbox.calls(), 0);
}

INSTANTIATE_TEST_SUITE_P(
    Password, SaverPasswordAllowsClosing,
    testing::Values(ClosingCase{"Windows98ComponentMissing", Component::Missing, true, 0},
                    ClosingCase{"Windows98ComponentOnlyBesideTheRenderer", Component::OnlyBesideTheRenderer, true, 0},
                    ClosingCase{"Windows98NoEntryPoint", Component::WithoutEntryPoint, true, 1},
                    ClosingCase{"OrdinaryWindowsNeverLoadsIt", Component::WithEntryPoint, false, 0}),
    NamedBy(&ClosingCase::name));

}  // namespace
