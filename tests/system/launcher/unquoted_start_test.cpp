// Halvora.scr started the way Windows' logon process starts the selected saver: its stored
// path, a blank and the request, without quotes, from a folder whose path has blanks (inside
// the profile folder of a user named with a blank, where a default install goes).
#include <gtest/gtest.h>

#include "launcher_session.h"

namespace halvora::test {
namespace {

// The programs in a folder whose path has a blank; the precondition of every test here.
class UnquotedStart : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_NE(launcher_.wstring().find(L' '), std::wstring::npos) << launcher_;
        restCursorAt(512, 384);
    }

    Process start(const std::wstring& path, const std::wstring& request) const {
        return Process::startWithCommandLine(path, path + L" " + request);
    }

    Sandbox sandbox_;
    const std::filesystem::path folder_ = sandbox_.copyProgramsInto(std::filesystem::path(L"Screen Savers") / L"Halvora");
    const std::filesystem::path launcher_ = folder_ / L"Halvora.scr";
};

TEST_F(UnquotedStart, SaverRequestRunsASessionOverTheScreenThatAKeyEnds) {
    const Process launcher = start(launcher_.wstring(), L"/s");
    const HWND renderer = waitForWindow(nullptr, kRendererWindowTitle, 20s);
    ASSERT_NE(renderer, nullptr) << "no session; the launcher ended with "
                                 << launcher.waitForExit(0ms).value_or(STILL_ACTIVE);
    // The title comes while the window is being made; the window shows a moment later.
    ASSERT_TRUE(waitUntil([&] { return IsWindowVisible(renderer) != FALSE; }, 10s));
    const RECT covered = windowRect(renderer);
    EXPECT_EQ(covered.left, 0);
    EXPECT_EQ(covered.top, 0);
    EXPECT_EQ(covered.right, GetSystemMetrics(SM_CXSCREEN));
    EXPECT_EQ(covered.bottom, GetSystemMetrics(SM_CYSCREEN));
    EXPECT_NE(findTopWindow(nullptr, kHostTitle), nullptr);

    Sleep(500);
    ASSERT_TRUE(launcher.running());
    ASSERT_EQ(waitForWindowInFront(nullptr, kRendererWindowTitle, 20s), renderer);
    pressKey(VK_SPACE);
    EXPECT_TRUE(waitForNoWindow(nullptr, kRendererWindowTitle, 10s));
    EXPECT_EQ(launcher.waitForExit(10s), std::optional<DWORD>(0));
}

TEST_F(UnquotedStart, SettingsRequestWithThePathInOtherLetterCaseOpensTheDialog) {
    std::wstring path = launcher_.wstring();
    CharUpperBuffW(path.data(), static_cast<DWORD>(path.size()));
    const Process launcher = start(path, L"/c");
    const HWND dialog = waitForWindow(nullptr, L"<Halvora>", 20s);
    ASSERT_NE(dialog, nullptr) << "no dialog; the launcher ended with "
                               << launcher.waitForExit(0ms).value_or(STILL_ACTIVE);
    DWORD owner = 0;
    GetWindowThreadProcessId(dialog, &owner);
    EXPECT_EQ(owner, launcher.id());
    EXPECT_TRUE(waitUntil([&] { return IsWindowVisible(dialog) != FALSE; }, 10s));
    EXPECT_EQ(findTopWindow(nullptr, kRendererWindowTitle), nullptr);

    PostMessageW(dialog, WM_CLOSE, 0, 0);
    EXPECT_EQ(launcher.waitForExit(15s), std::optional<DWORD>(0));
}

}  // namespace
}  // namespace halvora::test
