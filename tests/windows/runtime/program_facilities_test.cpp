/*
 * Checks several small services of the runtime against what Windows itself reports: the program's
 * folder and path forms, the twips of the screen, the starting of other programs and the mouse
 * pointer. The start tests copy a probe program into a temporary folder, start it and read the
 * report it writes beside itself. The pointer choice outlives a single call, so its test begins
 * and ends with the default.
 */
#include <windows.h>

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>

#include "message_pump.h"
#include "runtime/mouse_pointer.h"
#include "runtime/path_forms.h"
#include "runtime/program_folder.h"
#include "runtime/screen_twips.h"
#include "runtime/start_program.h"
#include "support/temp_folder.h"

namespace halvora::runtime {
namespace {

// Asks Windows for the path of the running test program, as an independent value to compare the
// runtime's answers with.
std::filesystem::path ThisProgram() {
    wchar_t path[MAX_PATH] = {};
    GetModuleFileNameW(nullptr, path, MAX_PATH);
    return path;
}

TEST(ProgramFolder, IsTheFolderOfTheRunningProgramWithoutATrailingSeparator) {
    const std::wstring folder = ProgramFolder();
    EXPECT_EQ(folder, ThisProgram().parent_path().wstring());
    ASSERT_FALSE(folder.empty());
    EXPECT_NE(folder.back(), L'\\');
}

TEST(ProgramPathForms, AreThePathAsLoadedThenItsShortFormOnce) {
    const std::vector<std::wstring> forms = ProgramPathForms();
    ASSERT_FALSE(forms.empty());
    EXPECT_EQ(forms.front(), ThisProgram().wstring());
    // The build folder's names are longer than 8.3, so the short form differs.
    const std::wstring shortForm = ShortPathForm(ThisProgram().wstring());
    // Without this difference the two counts below would look at the same string and could not
    // show that both forms are listed.
    ASSERT_NE(shortForm, forms.front());
    EXPECT_EQ(std::count(forms.begin(), forms.end(), shortForm), 1);
    EXPECT_EQ(std::count(forms.begin(), forms.end(), forms.front()), 1);
}

TEST(ScreenTwips, AreFifteenPerPixelAt96DotsPerInch) {
    const HDC screen = GetDC(nullptr);
    const int dpiX = GetDeviceCaps(screen, LOGPIXELSX);
    ReleaseDC(nullptr, screen);
    const TwipsPerPixel factors = ScreenTwipsPerPixel();
    // An inch has 1440 twips: 96 dots per inch give 15 twips per pixel, 120 dots give 12.
    EXPECT_DOUBLE_EQ(factors.x, 1440.0 / dpiX);
    if (dpiX == 96) {
        EXPECT_EQ(factors.x, 15.0);
    }
}

TEST(StartProgram, RunsTheProgramWithoutArgumentsInANormalWindowEvenWithBlanksInItsPath) {
    test::TempFolder folder;
    const std::filesystem::path probeFolder = folder.Path() / "a b";
    std::filesystem::create_directories(probeFolder);
    // Blanks stand in both the folder and the file name, and the copied program carries a .dll
    // ending, so the start must depend neither on a path without blanks nor on an .exe name.
    const std::filesystem::path probe = probeFolder / "start probe.dll";
    std::filesystem::copy_file(ThisProgram().parent_path() / "runtime_start_probe.exe", probe);

    const StartedProgram started = StartProgram(probe.wstring());
    ASSERT_TRUE(started.started);
    ASSERT_NE(started.process, nullptr);
    // The probe must have ended before its report is read; the limit keeps a hanging probe from
    // blocking the tests.
    ASSERT_EQ(WaitForSingleObject(started.process, 10000), WAIT_OBJECT_0);
    DWORD exitCode = 0;
    GetExitCodeProcess(started.process, &exitCode);
    // The caller owns the process handle that StartProgram returns and has to close it.
    CloseHandle(started.process);
    EXPECT_EQ(exitCode, 0u);

    std::ifstream report(probeFolder / "probe.txt");
    std::string commandLine, showWindow;
    std::getline(report, commandLine);
    std::getline(report, showWindow);
    // The whole command line must be the quoted path and nothing after it, which proves that no
    // arguments were passed.
    const std::string quoted = std::string(1, '"').append(probe.string()).append(1, '"');
    EXPECT_EQ(commandLine, quoted);
    // The probe writes -1 if its start information carries no show mode, so this also proves that
    // one was given explicitly.
    EXPECT_EQ(showWindow, std::to_string(SW_SHOWNORMAL));
}

TEST(StartProgram, AFileThatIsNoProgramDoesNotStart) {
    test::TempFolder folder;
    folder.Write("Halvora.dll", "not a program\r\n");
    const StartedProgram started = StartProgram(folder.Path().wstring() + L"\\Halvora.dll");
    EXPECT_FALSE(started.started);
    EXPECT_EQ(started.process, nullptr);
    // A missing file and an existing file with unusable content fail in the same way, through the
    // result.
    EXPECT_FALSE(StartProgram(folder.Path().wstring() + L"\\gone.exe").started);
}

TEST(MousePointer, TheHourglassIsChosenUntilTheDefaultComesBack) {
    EXPECT_EQ(ScreenMousePointer(), MousePointer::Default);
    // False means that the default pointer is chosen; with the hourglass chosen the call sets the
    // cursor and returns true.
    EXPECT_FALSE(ApplyMousePointer());
    SetScreenMousePointer(MousePointer::Hourglass);
    EXPECT_EQ(ScreenMousePointer(), MousePointer::Hourglass);
    EXPECT_TRUE(ApplyMousePointer());
    EXPECT_EQ(GetCursor(), LoadCursorA(nullptr, IDC_WAIT));
    SetScreenMousePointer(MousePointer::Default);
    EXPECT_FALSE(ApplyMousePointer());
}

}  // namespace
}  // namespace halvora::runtime
