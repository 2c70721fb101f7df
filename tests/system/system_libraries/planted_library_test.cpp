// Libraries planted beside the programs under the names of the system libraries they use, as a
// download folder may hold them: a saver session, the settings dialog and the preview run none of
// their code, while a plain program beside them that imports them does.
#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>
#include <optional>
#include <ostream>
#include <stdexcept>
#include <string>
#include <vector>

#include "dialog_session.h"
#include "driver/driver.h"
#include "preview_box.h"
#include "support/case_name.h"
#include "wine_library_overrides.h"

namespace halvora::test {
namespace {

constexpr const wchar_t* kPlantedNames[] = {L"winmm", L"opengl32", L"glu32", L"msimg32", L"uxtheme", L"wtsapi32"};
constexpr char kProbe[] = "planted_library_probe.exe";

std::filesystem::path fixture(const std::wstring& file) {
    return buildFile("tests/fixtures/planted_library") / file;
}

// The planted files are loaded only where Wine behaves as Windows does.
WineLibraryOverrides folderLibrariesFirst() {
    return WineLibraryOverrides(std::vector<std::wstring>(std::begin(kPlantedNames), std::end(kPlantedNames)),
                                L"native,builtin");
}

void plantLibrariesIn(const std::filesystem::path& folder) {
    for (const wchar_t* name : kPlantedNames) {
        const std::wstring file = std::wstring(name) + L".dll";
        std::filesystem::copy_file(fixture(file), folder / file, std::filesystem::copy_options::overwrite_existing);
    }
    std::filesystem::copy_file(fixture(L"planted_library_probe.exe"), folder / kProbe,
                               std::filesystem::copy_options::overwrite_existing);
}

// One line "<library> <program>" for every load of a planted library.
std::string marksIn(const std::filesystem::path& folder) { return fileBytes(folder / L"planted_marks.txt"); }

// A saver session to its end by a click, once the trails are on the screen: the renderer has
// drawn with OpenGL and GLU, the launcher has started its music.
std::string marksOfSaverSession() {
    Sandbox sandbox;
    sandbox.copyPrograms();
    plantLibrariesIn(sandbox.path());
    restCursorAt(512, 384);
    const Process launcher = Process::start(sandbox.file("Halvora.scr"), L"/s");
    const bool animating = waitForWindowInFront(nullptr, kRendererWindowTitle, 20s) != nullptr &&
                           waitUntil([] { return ScreenShot::ofScreen().countNonBlack() > 2000; }, 10s, 100ms);
    EXPECT_TRUE(animating) << "no light trails on the screen";
    pressButton(MouseButton::Left);
    EXPECT_EQ(launcher.waitForExit(15s).value_or(99), 0u) << "the session did not end by the click";
    return marksIn(sandbox.path());
}

// The settings dialog, painted (its buttons' gradients and their parent's background), then
// cancelled.
std::string marksOfSettingsDialog() {
    DialogSession session;
    plantLibrariesIn(session.programFolder());
    try {
        session.open();
        session.click(dialog::kIdCancel);
        EXPECT_TRUE(session.ended()) << "the dialog did not end by its cancel button";
    } catch (const std::exception& failure) {
        ADD_FAILURE() << failure.what();
    }
    return marksIn(session.programFolder());
}

// The preview in a stand-in for the Display Properties box, shown, until the box goes.
std::string marksOfPreview() {
    Sandbox sandbox;
    sandbox.copyLauncher();
    plantLibrariesIn(sandbox.path());
    PreviewBox box(400, 300, 152, 112);
    const Process launcher = Process::start(sandbox.file("Halvora.scr"), box.previewArgument());
    const bool shown = pumpUntil(
        [&] {
            const HWND form = box.previewForm();
            return form != nullptr && IsWindowVisible(form);
        },
        20s);
    EXPECT_TRUE(shown && launcher.waitForIdle(10s)) << "no preview in the box";
    box.destroy();
    EXPECT_TRUE(pumpUntil([&] { return !launcher.running(); }, 10s)) << "the preview did not end with its box";
    return marksIn(sandbox.path());
}

struct Mode {
    const char* name;
    std::string (*run)();
};

void PrintTo(const Mode& mode, std::ostream* out) { *out << mode.name; }

class PlantedLibrariesTest : public ::testing::TestWithParam<Mode> {};

TEST_P(PlantedLibrariesTest, NoneRunsItsCode) {
    const WineLibraryOverrides folderFirst = folderLibrariesFirst();
    const std::string marks = GetParam().run();
    std::printf("planted libraries loaded in %s:\n%s", GetParam().name, marks.empty() ? "none\n" : marks.c_str());
    EXPECT_EQ(marks, "");
}

INSTANTIATE_TEST_SUITE_P(Modes, PlantedLibrariesTest,
                         ::testing::Values(Mode{"SaverSession", marksOfSaverSession},
                                           Mode{"SettingsDialog", marksOfSettingsDialog},
                                           Mode{"Preview", marksOfPreview}),
                         NamedBy(&Mode::name));

// The planted files and the overrides do what the table above relies on: a program beside them
// that imports them by their system names loads every one.
TEST(PlantedLibraries, APlainProgramThatImportsThemRunsTheirCode) {
    const WineLibraryOverrides folderFirst = folderLibrariesFirst();
    Sandbox sandbox;
    plantLibrariesIn(sandbox.path());
    const Process probe = Process::start(sandbox.file(kProbe));
    EXPECT_EQ(probe.waitForExit(20s).value_or(99), std::size(kPlantedNames));
    const std::string marks = marksIn(sandbox.path());
    for (const wchar_t* name : kPlantedNames) {
        const std::string library(name, name + wcslen(name));
        EXPECT_NE(marks.find(library + ".dll " + kProbe + "\r\n"), std::string::npos) << library << " in:\n" << marks;
    }
}

}  // namespace
}  // namespace halvora::test
