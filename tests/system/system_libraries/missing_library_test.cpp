// A system library that the system lacks (Wine: an empty DllOverrides entry disables it): the
// programs fail as its calls fail, and neither crashes.
#include <gtest/gtest.h>

#include <cstdio>
#include <ostream>
#include <stdexcept>

#include "dialog_session.h"
#include "driver/driver.h"
#include "support/case_name.h"
#include "wine_library_overrides.h"

namespace halvora::test {
namespace {

// A saver session to its end by a click: without OpenGL the renderer's window stays black (no
// context), without GLU its trails are drawn without their perspective, without winmm the
// session has no music.
void sessionEndsByAClick(bool blackWindow) {
    Sandbox sandbox;
    sandbox.copyPrograms();
    restCursorAt(512, 384);
    const Process launcher = Process::start(sandbox.file("Halvora.scr"), L"/s");
    ASSERT_NE(waitForWindowInFront(nullptr, kRendererWindowTitle, 20s), nullptr) << "no renderer window";
    Sleep(500);
    const std::size_t lit = ScreenShot::ofScreen().countNonBlack();
    std::printf("non-black pixels on the screen: %zu\n", lit);
    if (blackWindow) {
        EXPECT_EQ(lit, 0u) << "a window without OpenGL shows something";
    }
    pressButton(MouseButton::Left);
    EXPECT_EQ(launcher.waitForExit(15s).value_or(99), 0u) << "the session did not end by the click";
}

// The settings dialog painted and cancelled: without uxtheme its buttons draw no parent
// background; without comdlg32 the file button opens no file dialog.
void dialogOpensAndCancels(bool chooseFile) {
    DialogSession session;
    try {
        session.open();
        if (chooseFile) {
            EXPECT_EQ(session.chooseFileDialog(2s), nullptr) << "a file dialog without comdlg32";
        }
        session.click(dialog::kIdCancel);
        EXPECT_TRUE(session.ended()) << "the dialog did not end by its cancel button";
    } catch (const std::exception& failure) {
        ADD_FAILURE() << failure.what();
    }
}

struct MissingLibrary {
    const wchar_t* library;
    void (*run)();
};

void PrintTo(const MissingLibrary& missing, std::ostream* out) { *out << Spelled(missing.library); }

class MissingLibraryTest : public ::testing::TestWithParam<MissingLibrary> {};

TEST_P(MissingLibraryTest, TheProgramsFailAsItsCallsFail) {
    const WineLibraryOverrides missing({GetParam().library}, L"");
    GetParam().run();
}

INSTANTIATE_TEST_SUITE_P(
    Libraries, MissingLibraryTest,
    ::testing::Values(MissingLibrary{L"opengl32", [] { sessionEndsByAClick(true); }},
                      MissingLibrary{L"glu32", [] { sessionEndsByAClick(false); }},
                      MissingLibrary{L"winmm", [] { sessionEndsByAClick(false); }},
                      MissingLibrary{L"uxtheme", [] { dialogOpensAndCancels(false); }},
                      MissingLibrary{L"comdlg32", [] { dialogOpensAndCancels(true); }}),
    NamedBy([](const MissingLibrary& missing) { return Spelled(missing.library); }));

}  // namespace
}  // namespace halvora::test
