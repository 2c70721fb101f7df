// Halvora.scr's startup under Wine: which requests end, the renderer-missing message, and the
// single-instance guard.
#include <gtest/gtest.h>

#include "launcher_session.h"
#include "preview_box.h"

namespace halvora::test {
namespace {

// The programs are all present here, so a request wrongly taken for a saver request would start a
// session. It would then still be running after ten seconds or leave one of the two windows
// behind.
TEST(LauncherStartup, OtherRequestsEndAfterTheChecksWithoutASession) {
    for (const wchar_t* arguments : {L"s", L"/a 1234", L"/x"}) {
        Sandbox sandbox;
        sandbox.copyPrograms();
        const Process launcher = Process::start(sandbox.file("Halvora.scr"), arguments);
        const std::optional<DWORD> code = launcher.waitForExit(10s);
        ASSERT_TRUE(code.has_value()) << "still running: " << std::string(arguments, arguments + wcslen(arguments));
        EXPECT_EQ(*code, 0u);
        EXPECT_EQ(findTopWindow(nullptr, kRendererWindowTitle), nullptr);
        EXPECT_EQ(findTopWindow(nullptr, kHostTitle), nullptr);
    }
}

// Only the launcher is copied, so the renderer is missing. Requests that would otherwise end
// quietly, such as "s" or "/x", show the box too, which means the check for the file comes before
// the request is acted on.
TEST(LauncherStartup, WithoutTheRendererEveryRequestButThePreviewShowsTheMessageAndEndsWhenItCloses) {
    for (const wchar_t* arguments : {L"/s", L"/S", L"-s", L"", L"/c", L"/c:1234", L"s", L"/a 1234", L"/x"}) {
        const std::string shown(arguments, arguments + wcslen(arguments));
        Sandbox sandbox;
        sandbox.copyLauncher();
        const Process launcher = Process::start(sandbox.file("Halvora.scr"), arguments);
        HWND box = nullptr;
        // The box appears some time after the start, so it is polled for, and the handle found
        // last is kept for the checks below.
        ASSERT_TRUE(waitUntil([&] { return (box = FindMessageBox(launcher.id())) != nullptr; }, 15s)) << shown;
        const MessageBoxLook look = LookAt(box);
        EXPECT_EQ(look.title, L"Halvora") << shown;
        EXPECT_EQ(look.text, kMessageText) << shown;
        EXPECT_EQ(look.visibleButtons, 1) << shown;
        EXPECT_TRUE(look.okButton) << shown;
        EXPECT_FALSE(look.icon) << shown;

        Sleep(200);
        EXPECT_TRUE(launcher.running()) << "the launcher waits for the box: " << shown;
        // The same command the OK button sends, posted so that the test does not wait for the box
        // to handle it.
        PostMessageW(box, WM_COMMAND, IDOK, 0);
        const std::optional<DWORD> code = launcher.waitForExit(10s);
        ASSERT_TRUE(code.has_value()) << shown;
        EXPECT_EQ(*code, 0u);
        EXPECT_EQ(findTopWindow(nullptr, kHostTitle), nullptr) << shown;
    }
}

TEST(LauncherStartup, WhileASessionRunsASecondLauncherEndsAtOnceWhateverItsRequest) {
    // Made before the session starts: a window made later would take the activation from the saver.
    PreviewBox box(400, 300, 152, 112);
    Sandbox sandbox;
    sandbox.copyPrograms();
    // Without the guard, these requests would show the missing-renderer message from here.
    Sandbox launcherAlone;
    launcherAlone.copyLauncher();
    const Process session = Process::start(sandbox.file("Halvora.scr"), L"/s");
    ASSERT_NE(waitForWindow(nullptr, kRendererWindowTitle, 20s), nullptr);
    ASSERT_NE(findTopWindow(nullptr, kHostTitle), nullptr);

    struct SecondStart {
        // Refers to the sandbox without copying it, so both sandboxes must outlive the array.
        const Sandbox& from;
        std::wstring arguments;
    };
    // The first three requests come from a folder with the renderer and could open a second
    // session or the dialog. The rest come from the folder with only the launcher.
    const SecondStart starts[] = {{sandbox, L"/s"},       {sandbox, L""},
                                  {sandbox, L"/c"},       {launcherAlone, box.previewArgument()},
                                  {launcherAlone, L"/a"}, {launcherAlone, L"/x"}};
    for (const SecondStart& start : starts) {
        const std::string shown(start.arguments.begin(), start.arguments.end());
        const Process second = Process::start(start.from.file("Halvora.scr"), start.arguments);
        // The box belongs to this thread: its messages go on while the second launcher runs.
        pumpUntil([&] { return !second.running(); }, 5s);
        // The pump has already waited up to five seconds, so a launcher that is still running now
        // has failed to end at once.
        const std::optional<DWORD> code = second.waitForExit(0ms);
        ASSERT_TRUE(code.has_value()) << shown;
        EXPECT_EQ(*code, 0u) << shown;
        EXPECT_EQ(FindMessageBox(second.id()), nullptr) << shown;
        // A child window in the box would mean that the second launcher had begun a preview.
        EXPECT_FALSE(box.hasChildren()) << shown;
    }
    EXPECT_TRUE(session.running());
    int renderers = 0;
    EnumWindows(
        [](HWND window, LPARAM count) -> BOOL {
            if (windowTitle(window) == kRendererWindowTitle) ++*reinterpret_cast<int*>(count);
            return TRUE;
        },
        reinterpret_cast<LPARAM>(&renderers));
    // Exactly one window with the renderer's title: the first session's is still there and no
    // second start has added another.
    EXPECT_EQ(renderers, 1);

    EndRendererByClick();
    EXPECT_TRUE(session.waitForExit(10s).has_value());
}

}  // namespace
}  // namespace halvora::test
