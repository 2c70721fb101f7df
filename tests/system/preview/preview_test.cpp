// The preview request as the Display Properties dialog makes it: the test's own window stands
// for the preview box, and its handle goes on the launcher's command line.
#include <gtest/gtest.h>

#include <atomic>
#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <optional>
#include <string>
#include <thread>

#include "preview_in_box.h"

namespace halvora::test {
namespace {

// Starts the launcher with /p and a window handle and checks what ends its process: the box going
// away, the form being closed, an argument that names no window, or a settings dialog or saver
// session already up. Where the box is on another thread or in another program, the test writes
// the handle on the command line itself, in decimal. Tests that take the box away first wait for
// the form, so the exit they see follows from the loss and not from a failed start.
INSTANTIATE_TEST_SUITE_P(BoxSizes, PreviewInBoxTest,
                         ::testing::Values(BoxSize{152, 112}, BoxSize{300, 200}, BoxSize{100, 80}),
                         NamedBy(boxSizeName));

// The preview form shown in `box`, and the launcher waiting for input with its start done: the
// box may go at any time after that.
bool waitForShownIn(HWND box, const Process& launcher) {
    const bool shown = waitUntil(
        [&] {
            // With the box as parent only its direct children are searched, and with no class
            // given the title alone picks the form.
            const HWND form = FindWindowExW(box, nullptr, nullptr, L"Preview Window");
            return form != nullptr && IsWindowVisible(form);
        },
        kStartTimeout);
    // The idle wait is skipped when the form never showed; otherwise it has a timeout of its own,
    // so the whole call may take twice kStartTimeout.
    return shown && launcher.waitForIdle(kStartTimeout);
}

TEST_F(PreviewTest, DestroyingTheBoxEndsTheLauncher) {
    PreviewBox box(400, 300, kPictureWidth, kPictureHeight);
    Process launcher = startPreview(box);
    ASSERT_NE(waitForPreviewForm(box), nullptr);

    // Taken before destroy(), so the recorded time includes the destruction itself.
    const auto destroyed = std::chrono::steady_clock::now();
    box.destroy();
    const std::optional<DWORD> exitCode = waitForExit(launcher, kEndTimeout);
    const auto took =
        std::chrono::duration_cast<std::chrono::milliseconds>(std::chrono::steady_clock::now() - destroyed);
    ASSERT_TRUE(exitCode.has_value()) << "the launcher still runs after its preview box went";
    RecordProperty("launcher_end_ms", static_cast<int>(took.count()));
    std::printf("launcher ended %lld ms after its preview box was destroyed\n", static_cast<long long>(took.count()));
}

// The system destroys a thread's windows when the thread ends, without any close request.
TEST_F(PreviewTest, BoxGoingWithItsThreadEndsTheLauncher) {
    // Written by the box's thread and polled by the test's thread, hence atomic.
    std::atomic<HWND> boxWindow{nullptr};
    std::atomic<bool> leave{false};
    std::thread boxThread([&] {
        PreviewBox box(400, 300, kPictureWidth, kPictureHeight);
        boxWindow = box.window();
        pumpUntil([&] { return leave.load(); }, 30s);
        // Left to the system: the window goes when the thread ends.
        box.abandon();
    });
    // A failed ASSERT returns early, and destroying a std::thread that is still joinable
    // terminates the program. Declared after the thread, this runs before the thread's destructor;
    // it sets leave first, or the join would sit out the 30 s wait.
    struct EndThread {
        std::atomic<bool>& leave;
        std::thread& thread;
        ~EndThread() {
            leave = true;
            if (thread.joinable()) thread.join();
        }
    } endThread{leave, boxThread};
    ASSERT_TRUE(waitUntil([&] { return boxWindow.load() != nullptr; }, kStartTimeout));
    // Window handles carry only 32 significant bits even in a 64-bit process, so the narrowing
    // loses nothing.
    const auto value = static_cast<std::uint32_t>(reinterpret_cast<std::uintptr_t>(boxWindow.load()));
    Process launcher = Process::start(launcher_, L"/p " + std::to_wstring(value));
    ASSERT_TRUE(waitForShownIn(boxWindow, launcher));

    leave = true;
    // The window goes only with its thread, so the join has to come before the IsWindow check.
    boxThread.join();
    EXPECT_FALSE(IsWindow(boxWindow));
    EXPECT_TRUE(waitForExit(launcher, kEndTimeout).has_value()) << "the launcher still runs after its preview box went";
}

// The program that holds the box ends abruptly, as a host that crashes would.
TEST_F(PreviewTest, BoxGoingWithItsProgramEndsTheLauncher) {
    const std::filesystem::path handleFile = sandbox_.file("box-handle.txt");
    Process host = Process::start(fromUnixPath(PREVIEW_BOX_HOST), handleFile.wstring());
    // The host ends the number with a line end once it is all written.
    ASSERT_TRUE(waitUntil([&] { return sandbox_.readFile("box-handle.txt").ends_with('\n'); }, kStartTimeout));
    // Read again only after the line end was seen: an earlier read could give 6553 of 65538, which
    // is a valid number but another handle.
    std::string handleText = sandbox_.readFile("box-handle.txt");
    handleText.pop_back();
    const auto boxWindow = reinterpret_cast<HWND>(static_cast<std::uintptr_t>(std::stoul(handleText)));
    // Copying char by char into a wide string is enough, as the text is only ASCII digits.
    Process launcher = Process::start(launcher_, L"/p " + std::wstring(handleText.begin(), handleText.end()));
    ASSERT_TRUE(waitForShownIn(boxWindow, launcher));

    host.kill();
    EXPECT_TRUE(waitForExit(launcher, kEndTimeout).has_value()) << "the launcher still runs after its preview box went";
}

TEST_F(PreviewTest, ClosingThePreviewFormEndsTheLauncher) {
    PreviewBox box(400, 300, kPictureWidth, kPictureHeight);
    Process launcher = startPreview(box);
    const HWND form = waitForPreviewForm(box);
    ASSERT_NE(form, nullptr);

    // Posted, not sent, so the test does not block while the form handles the close.
    PostMessageW(form, WM_CLOSE, 0, 0);
    EXPECT_TRUE(waitForExit(launcher, kEndTimeout).has_value());
    EXPECT_FALSE(box.hasChildren());
}

// The parameter is the launcher's whole argument text, not just the handle.
class UnusableHandleTest : public PreviewTest, public ::testing::WithParamInterface<const wchar_t*> {};

TEST_P(UnusableHandleTest, EndsAtOnceWithoutAWindow) {
    // Handle values are given out by the system, so 12345 could be a live window by chance, and
    // the case would then test something else.
    ASSERT_FALSE(IsWindow(reinterpret_cast<HWND>(std::intptr_t{12345}))) << "12345 names a window here";
    Process launcher = Process::start(launcher_, GetParam());
    bool formSeen = false;
    pumpUntil(
        [&] {
            // Once true it stays true, so a form seen in one poll and gone by the next still fails
            // the test. Without a box the form could only be a top-level window.
            formSeen = formSeen || findTopWindow(nullptr, L"Preview Window") != nullptr;
            return !launcher.running();
        },
        kEndTimeout);
    // The time was already spent in the loop above; a zero wait only asks whether the process has
    // ended.
    EXPECT_TRUE(launcher.waitForExit(0ms).has_value()) << "the launcher is still running";
    EXPECT_FALSE(formSeen);
}

INSTANTIATE_TEST_SUITE_P(Arguments, UnusableHandleTest, ::testing::Values(L"/p", L"/p 0", L"/p 12345", L"/p abc"),
                         NamedBy([](const std::wstring& argument) {
                             // Test names allow no slash or space, so each argument gets a word.
                             // Comparing as std::wstring compares the text, not the pointers. A
                             // further argument would fall through to NotANumber and clash with
                             // "/p abc".
                             if (argument == L"/p") return "NoNumber";
                             if (argument == L"/p 0") return "Zero";
                             if (argument == L"/p 12345") return "NoSuchWindow";
                             return "NotANumber";
                         }));

// The guard counts hidden windows too.
TEST_F(PreviewTest, HiddenWindowTitledLikeTheDialogEndsThePreview) {
    // Must exist before the launcher starts and live until it has ended.
    const TitledWindow dialog(L"<Halvora>");
    PreviewBox box(400, 300, kPictureWidth, kPictureHeight);
    Process launcher = startPreview(box);
    EXPECT_TRUE(waitForExit(launcher, kEndTimeout).has_value());
    EXPECT_FALSE(box.hasChildren());
}

TEST_F(PreviewTest, RealSettingsDialogEndsThePreviewAndLeavesTheBoxEmpty) {
    sandbox_.copyRenderer();
    PreviewBox box(400, 300, kPictureWidth, kPictureHeight);
    Process settings = Process::start(launcher_, L"/c");
    // Without this wait the preview could start before the dialog exists and find nothing to give
    // way to.
    ASSERT_NE(waitForWindow(nullptr, L"<Halvora>", kStartTimeout), nullptr);

    Process preview = startPreview(box);
    EXPECT_TRUE(waitForExit(preview, kEndTimeout).has_value());
    EXPECT_FALSE(box.hasChildren());
    // The preview must give way without taking the dialog's process down.
    EXPECT_TRUE(settings.running());
}

TEST_F(PreviewTest, RunningSaverSessionEndsThePreviewAndLeavesTheBoxEmpty) {
    sandbox_.copyRenderer();
    // The box comes first: a window made later would take the activation from the saver.
    PreviewBox box(400, 300, kPictureWidth, kPictureHeight);
    Process session = Process::start(launcher_, L"/s");
    ASSERT_NE(waitForWindow(nullptr, L"Tavrin_Main", kStartTimeout), nullptr);

    Process preview = startPreview(box);
    EXPECT_TRUE(waitForExit(preview, kEndTimeout).has_value());
    EXPECT_FALSE(box.hasChildren());
    // Had the saver gone by now, the preview's exit would not show that a running session caused
    // it.
    EXPECT_NE(findTopWindow(nullptr, L"Tavrin_Main"), nullptr) << "the session ended early; nothing was shown";
}

TEST_F(PreviewTest, RunningPreviewBlocksNothing) {
    PreviewBox first(400, 300, kPictureWidth, kPictureHeight);
    PreviewBox second(600, 300, kPictureWidth, kPictureHeight);
    Process firstLauncher = startPreview(first);
    ASSERT_NE(waitForPreviewForm(first), nullptr);

    Process secondLauncher = startPreview(second);
    EXPECT_NE(waitForPreviewForm(second), nullptr);
    // Checked only once the second form is up, so the second start has had its chance to end the
    // first.
    EXPECT_TRUE(firstLauncher.running());
    EXPECT_TRUE(secondLauncher.running());
}

}  // namespace
}  // namespace halvora::test
