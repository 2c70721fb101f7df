// The installer's fault table: Halvora-Setup.exe and its uninstaller where real users' machines
// differ (user names and folders with blanks and Japanese letters, both ANSI code pages, a
// Japanese and an English user interface, a drive without short names) and where they fail (a
// folder that cannot be used, a full drive, programs in use, a run ended partway). Each case
// runs in a prefix of its own (fault_table), whose user, code page, user interface language and
// Unix account the first word of the case's name chooses; the case checks that it got them.
// Each prints one "fault-table:" line, which fault_table collects into the table.
#include <gtest/gtest.h>
#include <windows.h>

#include <functional>
#include <iostream>
#include <string>
#include <vector>

#include "driver/driver.h"
#include "installation.h"
#include "installer_wizard.h"
#include "installer_words.h"
#include "machine_state.h"
#include "support/case_name.h"

namespace halvora::test {
namespace {

namespace fs = std::filesystem;

constexpr DWORD kExitFailed = 2;
constexpr DWORD kExitInUse = 3;
const std::wstring kPreviousSaver = L"C:\\windows\\system32\\previous.scr";
const SaverSelection kPreviousSelection{kPreviousSaver, L"0"};

std::string caseName() {
    const auto* info = testing::UnitTest::GetInstance()->current_test_info();
    return std::string(info->test_suite_name()) + "." + info->name();
}

// One line a case: a message's line ends become " / ".
void tableRow(std::string seen) {
    for (std::size_t at; (at = seen.find("\r\n")) != std::string::npos;)
        seen.replace(at, 2, " / ");
    std::cout << "fault-table: " << caseName() << "\t" << seen << std::endl;
}

std::string exitText(const std::optional<DWORD>& code) {
    return code ? "exit " + std::to_string(*code) : std::string("did not end");
}

// The prefix a case runs in, as its name asks for it.
struct Environment {
    UINT codePage;
    const wchar_t* user = nullptr;  // nullptr: whichever the prefix was made for
};

// Wine takes the code page and the user interface language from one Unix locale (fault_table):
// Japanese with 932, English with 1252.
UiLanguage languageOf(UINT codePage) { return codePage == 932 ? UiLanguage::Japanese : UiLanguage::English; }

void expectEnvironment(const Environment& environment) {
    ASSERT_EQ(GetACP(), environment.codePage) << "the case runs with another ANSI code page than its name says";
    ASSERT_EQ(installersLanguage(), languageOf(environment.codePage)) << "the user interface language";
    if (!environment.user) return;
    wchar_t name[256] = {};
    DWORD size = 256;
    ASSERT_TRUE(GetUserNameW(name, &size));
    ASSERT_EQ(std::wstring(name), environment.user) << "the prefix was made for another user";
    ASSERT_NE(defaultInstallFolder().wstring().find(environment.user), std::wstring::npos);
}

// The user's uninstall entries whose names begin with Halvora's.
std::vector<std::wstring> halvorasEntries() {
    std::vector<std::wstring> found;
    for (const std::wstring& name : userSubkeys(kUninstallEntriesKey))
        if (name.rfind(L"Halvora", 0) == 0) found.push_back(name);
    return found;
}

// A complete installation in `folder`, selected by a value Windows can start without quotes.
void expectCompleteInstallation(const fs::path& folder) {
    EXPECT_TRUE(sameFile(folder / "Halvora.scr", releaseProgram("Halvora.scr")));
    EXPECT_TRUE(sameFile(folder / "Halvora.dll", releaseProgram("Halvora.dll")));
    EXPECT_TRUE(present(folder / "Uninstall.exe"));
    for (const char* staged : {"Halvora.scr.new", "Halvora.dll.new", "Uninstall.exe.new"})
        EXPECT_FALSE(present(folder / staged)) << staged;
    const InstallerWords& words = installerWords(installersLanguage());
    EXPECT_EQ(userString(kUninstallKey, L"DisplayName"), words.entryName);
    EXPECT_EQ(halvorasEntries(), std::vector<std::wstring>{L"Halvora"}) << "an entry left beside Halvora's";
    EXPECT_EQ(userString(kUninstallKey, L"DisplayVersion"), projectVersion());
    EXPECT_TRUE(samePath(userString(kUninstallKey, L"InstallLocation"), folder));
    EXPECT_TRUE(samePath(userString(kUninstallKey, L"QuietUninstallString"),
                         L"\"" + (folder / "Uninstall.exe").wstring() + L"\" /S"));
    const auto saver = userString(kDesktopKey, kSaverValue).value_or(L"");
    EXPECT_EQ(saver.find(L' '), std::wstring::npos) << utf8(saver);
    EXPECT_TRUE(samePath(selectedSaverFile(), folder / "Halvora.scr")) << utf8(saver);
    EXPECT_EQ(userString(kDesktopKey, kActiveValue), L"1");
    EXPECT_EQ(shortcutDifferences(shortcutsOfAnInstallation(folder, words), startMenuShortcuts()), "");
}

// The selected saver started as Windows starts it runs a session from `folder`; a key ends it.
// Says what was seen.
std::string expectASessionStartedAsWindowsStartsIt(const fs::path& folder) {
    restCursorAt(512, 384);
    const Process launcher = startSaverAsWindowsDoes();
    const HWND session = waitForWindowInFront(nullptr, kRendererWindowTitle, 30s);
    EXPECT_NE(session, nullptr) << "no session window in front";
    if (!session) return "NO session, the launcher " + exitText(launcher.waitForExit(0ms));
    const std::size_t fromFolder = processesInside(folder).size();
    EXPECT_EQ(fromFolder, 2u) << "the launcher and the renderer, both from the installed folder";
    pressKey('A');
    const auto code = launcher.waitForExit(15s);
    EXPECT_EQ(code, 0u);
    const bool ended = waitForNoWindow(nullptr, kRendererWindowTitle, 5s);
    EXPECT_TRUE(ended);
    return std::string("the session ran") + (fromFolder == 2 ? "" : " (NOT both programs from the folder)") +
           (ended ? ", a key ended it" : ", a key did NOT end it") + ", the launcher " + exitText(code);
}

void expectUninstalled(const fs::path& folder) {
    EXPECT_FALSE(userKeyExists(kUninstallKey));
    EXPECT_TRUE(halvorasEntries().empty());
    EXPECT_FALSE(present(folder));
    EXPECT_FALSE(present(startMenuFolder()));
    EXPECT_EQ(selectedSaver(), kPreviousSelection);
}

// ---------------------------------------------------------------------------------------------
// Installed for users and into folders whose names hold blanks and Japanese letters.

struct InstallationCase {
    const char* name;
    Environment environment;
    const wchar_t* folder;  // nullptr: the default one, in the user's profile
};

class Installation : public testing::TestWithParam<InstallationCase> {};

TEST_P(Installation, RunsAsWindowsStartsItAndUninstallsBackToTheEarlierSaver) {
    const InstallationCase& c = GetParam();
    expectEnvironment(c.environment);
    const fs::path folder = c.folder ? fs::path(c.folder) : defaultInstallFolder();
    selectSaver(kPreviousSelection);

    const auto code = installSilently(c.folder ? folder : fs::path());
    ASSERT_EQ(code, 0u);
    expectCompleteInstallation(folder);
    const auto saver = userString(kDesktopKey, kSaverValue).value_or(L"");
    const Shortcut wayBack = startMenuShortcuts()[installerWords(installersLanguage()).wayBackShortcut];
    const std::string session = expectASessionStartedAsWindowsStartsIt(folder);
    const bool uninstalled = uninstallQuietly();
    EXPECT_TRUE(uninstalled);
    expectUninstalled(folder);
    tableRow(exitText(code) + " into " + utf8(folder.wstring()) + "; SCRNSAVE.EXE " + utf8(saver) + "; the way back " +
             utf8(wayBack.target.filename().wstring()) + " " + utf8(wayBack.arguments) + "; started as Windows does: " +
             session + "; " + (uninstalled ? "uninstalled" : "the uninstaller did NOT finish") +
             (selectedSaver() == kPreviousSelection ? ", the earlier saver back" : ", the earlier saver NOT back"));
}

void PrintTo(const InstallationCase& c, std::ostream* out) { *out << c.name; }

// Code page 1252 cannot spell the Japanese names; 932 can.
#define HALVORA_FOLDER_CASES(codePage)                                                                         \
    InstallationCase{"FolderWithABlank", {codePage}, L"C:\\Screen savers\\Halvora"},                           \
        InstallationCase{"JapaneseFolder", {codePage}, L"C:\\スクリーンセーバー\\Halvora"}, InstallationCase { \
        "JapaneseFolderWithABlank", {codePage}, L"C:\\スクリーン セーバー\\Halvora"                   \
    }

INSTANTIATE_TEST_SUITE_P(Cp1252, Installation, testing::Values(HALVORA_FOLDER_CASES(1252)),
                         NamedBy(&InstallationCase::name));
INSTANTIATE_TEST_SUITE_P(Cp932, Installation, testing::Values(HALVORA_FOLDER_CASES(932)),
                         NamedBy(&InstallationCase::name));
// The default folder, in the profile of a user with such a name.
#define HALVORA_PROFILE_CASE(environment, codePage, user)                                                   \
    INSTANTIATE_TEST_SUITE_P(environment, Installation,                                                     \
                             testing::Values(InstallationCase{"DefaultFolder", {codePage, user}, nullptr}), \
                             NamedBy(&InstallationCase::name))
HALVORA_PROFILE_CASE(BlankUserCp1252, 1252, L"first last");
HALVORA_PROFILE_CASE(BlankUserCp932, 932, L"first last");
HALVORA_PROFILE_CASE(JapaneseUserCp1252, 1252, L"山田");
HALVORA_PROFILE_CASE(JapaneseUserCp932, 932, L"山田");
HALVORA_PROFILE_CASE(BlankJapaneseUserCp1252, 1252, L"山田 太郎");
HALVORA_PROFILE_CASE(BlankJapaneseUserCp932, 932, L"山田 太郎");

// ---------------------------------------------------------------------------------------------
// A /D= folder that cannot be used: refused, with a non-zero exit code and nothing changed.

struct RefusedCase {
    const char* name;
    const wchar_t* folder;
    // Watched beside the default folder and the Start menu: what the folder's refusal must not touch.
    const wchar_t* watched;
    std::function<void()> prepare;
};

class RefusedFolder : public testing::TestWithParam<RefusedCase> {};

TEST_P(RefusedFolder, EndsWithANonZeroExitCodeAndChangesNothing) {
    const RefusedCase& c = GetParam();
    if (c.prepare) c.prepare();
    selectSaver(kPreviousSelection);
    const std::vector<fs::path> watched{defaultInstallFolder(), startMenuFolder(), c.watched};
    const MachineState before = machineState(watched);

    const auto code = installSilently(c.folder);
    EXPECT_EQ(code, kExitFailed);
    const MachineState after = machineState(watched);
    EXPECT_EQ(differences(before, after), "");
    EXPECT_FALSE(present(defaultInstallFolder())) << "installed into the default folder instead";
    tableRow(exitText(code) + " for /D=" + utf8(c.folder) +
             (before == after ? "; machine unchanged" : "; machine CHANGED: " + differences(before, after)));
}

void PrintTo(const RefusedCase& c, std::ostream* out) { *out << c.name; }

// As root Wine writes anywhere; an ordinary user cannot write in C:\Read-only folder (fault_table
// makes it without write permission).
void expectUnprivileged() {
    ASSERT_EQ(GetACP(), 1252u);
    ASSERT_TRUE(present(L"C:\\Read-only folder"));
    const bool made = CreateDirectoryW(L"C:\\Read-only folder\\probe", nullptr);
    if (made) RemoveDirectoryW(L"C:\\Read-only folder\\probe");
    ASSERT_FALSE(made) << "this account may write in the read-only folder";
}

INSTANTIATE_TEST_SUITE_P(Cp1252, RefusedFolder,
                         testing::Values(RefusedCase{"MissingDrive", L"Q:\\Halvora", L"C:\\",
                                                     [] { ASSERT_FALSE(present(L"Q:\\")); }},
                                         RefusedCase{"FolderInsideAFile", L"C:\\Notes.txt\\Halvora", L"C:\\Notes.txt",
                                                     [] { writeFileBytes(L"C:\\Notes.txt", "a file, not a folder"); }},
                                         RefusedCase{"RootOfADrive", L"C:\\", L"C:\\Halvora.scr", nullptr}),
                         NamedBy(&RefusedCase::name));
INSTANTIATE_TEST_SUITE_P(Unprivileged, RefusedFolder,
                         testing::Values(RefusedCase{"ReadOnlyFolder", L"C:\\Read-only folder", L"C:\\Read-only folder",
                                                     expectUnprivileged},
                                         RefusedCase{"FolderInsideAReadOnlyFolder", L"C:\\Read-only folder\\Halvora",
                                                     L"C:\\Read-only folder", expectUnprivileged}),
                         NamedBy(&RefusedCase::name));

// ---------------------------------------------------------------------------------------------
// A volume that keeps no short names, where Windows would start a saver in a folder with a blank
// by the path's first part: such a folder is refused, the default one in the profile kept. Wine
// makes a short name for every name, so the installer runs with one change that answers every
// path's short form with the path itself, as such a volume does (tests/system/installer/
// no_short_names.nsh).

struct BlankPathCase {
    const char* name;
    Environment environment;
    const wchar_t* folder;
    const wchar_t* madeBefore;     // a folder with a blank that is there already, or nullptr
    const wchar_t* withoutABlank;  // a folder on the same drive that is taken
};

class VolumeWithoutShortNames : public testing::TestWithParam<BlankPathCase> {};

std::vector<std::wstring> namesIn(const fs::path& folder) {
    std::vector<std::wstring> names;
    std::error_code error;
    for (const auto& item : fs::directory_iterator(folder, error))
        names.push_back(item.path().filename().wstring());
    return names;
}

// The refusal as the directory page shows it: says why and names the default folder; the page
// stays. Says what the message was.
std::wstring refusalOnThePage(const fs::path& installer, const fs::path& folder, const InstallerWords& words) {
    Process setup = startInstaller(L"/D=" + folder.wstring(), installer);
    const HWND wizard = waitForWizard(words.setupCaption, 30s);
    EXPECT_NE(wizard, nullptr);
    if (!wizard) return L"(no wizard)";
    EXPECT_TRUE(waitForButton(wizard, kNextButton, words.nextButton, 30s));
    clickButton(wizard, kNextButton);
    EXPECT_TRUE(waitForShownText(wizard, words.directoryTitle, 30s));
    EXPECT_TRUE(waitForShownText(wizard, folder.wstring(), 5s)) << "the folder given by /D=";
    EXPECT_TRUE(waitForButton(wizard, kNextButton, words.installButton, 5s));
    clickButton(wizard, kNextButton);
    const HWND box = waitForAnotherWindowOf(setup.id(), wizard, 30s);
    EXPECT_NE(box, nullptr) << "no message";
    if (!box) return L"(no message)";
    const std::wstring message = messageOf(box);
    EXPECT_EQ(message, words.blankRefusal(folder.wstring(), defaultInstallFolder().wstring()) + L"\r\n\r\n" +
                           words.chooseAnotherFolder);
    savePictureOf(box, std::string(languageName(installersLanguage())) + "-refused-folder");
    clickButton(box, IDOK);
    EXPECT_TRUE(waitUntil([&] { return !IsWindow(box); }, 10s, 20ms));
    EXPECT_TRUE(waitForShownText(wizard, words.directoryTitle, 5s)) << "the directory page stays";
    EXPECT_TRUE(setup.running());
    setup.kill();
    return message;
}

TEST_P(VolumeWithoutShortNames, RefusesAFolderWithABlankSaysWhyAndKeepsTheDefaultFolder) {
    const BlankPathCase& c = GetParam();
    expectEnvironment(c.environment);
    const fs::path installer = installerOnAVolumeWithoutShortNames();
    const fs::path folder = c.folder;
    const fs::path defaultFolder = defaultInstallFolder();
    ASSERT_NE(defaultFolder.wstring().find(L' '), std::wstring::npos) << "a default folder without a blank";
    const InstallerWords& words = installerWords(installersLanguage());
    if (c.madeBefore) {
        ASSERT_TRUE(CreateDirectoryW(c.madeBefore, nullptr));
    }
    selectSaver(kPreviousSelection);
    const std::vector<fs::path> watched{defaultFolder, startMenuFolder(), c.madeBefore ? c.madeBefore : c.folder};
    const MachineState before = machineState(watched);
    const auto driveRoot = namesIn(folder.root_path());

    const auto code = installSilently(folder, installer);
    EXPECT_EQ(code, kExitFailed);
    const std::wstring message = refusalOnThePage(installer, folder, words);
    const MachineState after = machineState(watched);
    EXPECT_EQ(differences(before, after), "");
    EXPECT_EQ(namesIn(folder.root_path()), driveRoot) << "a probe left in the drive's root";

    const auto taken = installSilently(c.withoutABlank, installer);
    EXPECT_EQ(taken, 0u);
    EXPECT_TRUE(samePath(userString(kDesktopKey, kSaverValue), fs::path(c.withoutABlank) / "Halvora.scr"));
    EXPECT_TRUE(uninstallQuietly());

    const auto kept = installSilently({}, installer);
    EXPECT_EQ(kept, 0u);
    const auto saver = userString(kDesktopKey, kSaverValue);
    EXPECT_TRUE(samePath(saver, defaultFolder / "Halvora.scr")) << "the full path, blank and all";
    EXPECT_TRUE(sameFile(defaultFolder / "Halvora.scr", releaseProgram("Halvora.scr")));
    EXPECT_EQ(shortcutDifferences(shortcutsOfAnInstallation(defaultFolder, words), startMenuShortcuts()), "");
    const bool uninstalled = uninstallQuietly();
    EXPECT_TRUE(uninstalled);
    EXPECT_EQ(selectedSaver(), kPreviousSelection);
    tableRow(exitText(code) + " for /D=" + utf8(folder.wstring()) +
             (before == after ? ", machine unchanged" : ", machine CHANGED: " + differences(before, after)) +
             "; on its page: \"" + utf8(message) + "\"; " + utf8(c.withoutABlank) + " " + exitText(taken) +
             "; the default folder " + exitText(kept) + ", SCRNSAVE.EXE " + utf8(saver.value_or(L"(none)")) +
             (uninstalled ? ", uninstalled" : ", NOT uninstalled"));
}

void PrintTo(const BlankPathCase& c, std::ostream* out) { *out << c.name; }

INSTANTIATE_TEST_SUITE_P(BlankUserCp1252, VolumeWithoutShortNames,
                         testing::Values(BlankPathCase{"FolderInsideAFolderWithABlank",
                                                       {1252, L"first last"},
                                                       L"C:\\My Tools\\Halvora",
                                                       L"C:\\My Tools",
                                                       L"C:\\Tools\\Halvora"}),
                         NamedBy(&BlankPathCase::name));
INSTANTIATE_TEST_SUITE_P(
    BlankJapaneseUserCp932, VolumeWithoutShortNames,
    testing::Values(BlankPathCase{
        "NewFolderWithABlank", {932, L"山田 太郎"}, L"C:\\New Tools\\Halvora", nullptr, L"C:\\新しい道具\\Halvora"}),
    NamedBy(&BlankPathCase::name));

// ---------------------------------------------------------------------------------------------
// The pages in the user's language, Japanese or English, from the welcome page to the
// uninstaller's, each saved as a picture; the shortcuts' names and targets.

struct PagesCase {
    const char* name;
    Environment environment;
};

class InstallerPages : public testing::TestWithParam<PagesCase> {};

TEST_P(InstallerPages, SpeakTheUsersLanguageFromWelcomeToUninstall) {
    expectEnvironment(GetParam().environment);
    const InstallerWords& words = installerWords(installersLanguage());
    const std::string language = languageName(installersLanguage());
    const fs::path folder = defaultInstallFolder();
    selectSaver(kPreviousSelection);

    Process setup = startInstaller(L"");
    const HWND wizard = waitForWizard(words.setupCaption, 30s);
    ASSERT_NE(wizard, nullptr) << "no window " << utf8(words.setupCaption);
    EXPECT_TRUE(waitForShownText(wizard, L"Halvora " + projectVersion(), 30s));
    EXPECT_TRUE(waitForShownText(wizard, words.welcomeText, 5s));
    EXPECT_TRUE(waitForButton(wizard, kNextButton, words.nextButton, 5s));
    savePictureOf(wizard, language + "-welcome");
    clickButton(wizard, kNextButton);

    EXPECT_TRUE(waitForShownText(wizard, words.directoryTitle, 30s));
    EXPECT_TRUE(waitForShownText(wizard, folder.wstring(), 5s));
    EXPECT_TRUE(waitForButton(wizard, kNextButton, words.installButton, 5s));
    savePictureOf(wizard, language + "-folder");
    clickButton(wizard, kNextButton);

    EXPECT_TRUE(waitForShownText(wizard, words.finishTitle, 60s));
    EXPECT_TRUE(waitForShownText(wizard, words.finishText, 5s));
    EXPECT_TRUE(waitForShownText(wizard, words.openSettings, 5s));
    EXPECT_TRUE(waitForButton(wizard, kNextButton, words.finishButton, 5s));
    savePictureOf(wizard, language + "-finish");
    clickButton(wizard, kNextButton);
    EXPECT_EQ(setup.waitForExit(30s), 0u);
    expectCompleteInstallation(folder);
    const auto shortcuts = startMenuShortcuts();

    // The uninstaller goes on from its copy in the temporary folder.
    EXPECT_TRUE(Process::start(folder / "Uninstall.exe").waitForExit(30s).has_value());
    const HWND uninstaller = waitForWizard(words.uninstallCaption, 30s);
    ASSERT_NE(uninstaller, nullptr) << "no window " << utf8(words.uninstallCaption) << " among "
                                    << utf8(shownWindowTitles());
    EXPECT_TRUE(waitForShownText(uninstaller, words.uninstallConfirm, 30s));
    EXPECT_TRUE(waitForButton(uninstaller, kNextButton, words.uninstallButton, 5s));
    savePictureOf(uninstaller, language + "-uninstall");
    clickButton(uninstaller, kNextButton);
    EXPECT_TRUE(waitForButton(uninstaller, kNextButton, words.closeButton, 60s));
    // The button reads Close a moment before the page takes a click on it: clicked until it goes.
    const bool closed = waitUntil(
        [&] {
            clickButton(uninstaller, kNextButton);
            return waitUntil([&] { return !IsWindow(uninstaller); }, 1s, 20ms);
        },
        30s);
    EXPECT_TRUE(closed);
    if (!closed) savePictureOf(uninstaller, language + "-uninstaller-not-closed");
    EXPECT_TRUE(waitUntil([&] { return !userKeyExists(kUninstallKey) && !present(folder); }, 30s, 20ms));
    expectUninstalled(folder);

    std::string seen;
    for (const auto& [name, shortcut] : shortcuts)
        seen += "; " + utf8(name) + " -> " + utf8(shortcut.target.wstring()) + " " + utf8(shortcut.arguments);
    tableRow("welcome, folder, finish and uninstall pages in " + language + " (pictures " + language + "-*.bmp)" +
             seen);
}

void PrintTo(const PagesCase& c, std::ostream* out) { *out << c.name; }

INSTANTIATE_TEST_SUITE_P(Cp1252, InstallerPages, testing::Values(PagesCase{"English", {1252}}),
                         NamedBy(&PagesCase::name));
INSTANTIATE_TEST_SUITE_P(Cp932, InstallerPages, testing::Values(PagesCase{"Japanese", {932}}),
                         NamedBy(&PagesCase::name));

// ---------------------------------------------------------------------------------------------
// Programs in use: an upgrade or an uninstall while a session runs or the dialog is open.

struct InUseCase {
    const char* name;
    bool dialog;     // the settings dialog, else a saver session
    bool uninstall;  // the uninstaller, else an upgrade
};

class ProgramsInUse : public testing::TestWithParam<InUseCase> {};

Process startProgramOfTheInstallation(bool dialog, const fs::path& folder) {
    if (!dialog) {
        restCursorAt(512, 384);
        Process session = startSaverAsWindowsDoes();
        EXPECT_NE(waitForWindowInFront(nullptr, kRendererWindowTitle, 30s), nullptr);
        return session;
    }
    Process settings = Process::start(folder / "Halvora.scr", L"/c");
    EXPECT_TRUE(waitUntil([&] { return IsWindowVisible(findWindowOfProcess(settings.id())) != FALSE; }, 20s, 20ms));
    return settings;
}

TEST_P(ProgramsInUse, SaySoChangeNothingAndSucceedOnceTheProgramHasEnded) {
    const InUseCase& c = GetParam();
    expectEnvironment({1252});
    selectSaver(kPreviousSelection);
    ASSERT_EQ(installSilently(), 0u);
    const fs::path folder = defaultInstallFolder();
    // As an older version's entry reads: an upgrade that went ahead would rewrite it.
    setUserString(kUninstallKey, L"DisplayVersion", L"0.9");
    Process program = startProgramOfTheInstallation(c.dialog, folder);
    ASSERT_FALSE(HasFailure());

    const std::vector<fs::path> watched{folder, startMenuFolder()};
    const MachineState before = machineState(watched);
    const auto code = c.uninstall ? uninstallInPlace(folder) : installSilently();
    EXPECT_EQ(code, kExitInUse);
    if (c.uninstall) {
        EXPECT_TRUE(runTheEntrysQuietUninstall());
    }
    const MachineState after = machineState(watched);
    EXPECT_EQ(differences(before, after), "");
    EXPECT_TRUE(program.running());

    if (c.dialog) {
        program.kill();
    } else {
        pressKey('A');
        EXPECT_EQ(program.waitForExit(15s), 0u);
    }
    ASSERT_TRUE(waitUntil([&] { return processesInside(folder).empty(); }, 10s, 20ms));
    std::optional<DWORD> afterwards;
    if (c.uninstall) {
        afterwards = uninstallInPlace(folder);
        EXPECT_EQ(afterwards, 0u);
        removeInstallation(folder);  // the uninstaller run in place cannot remove itself
        EXPECT_EQ(selectedSaver(), kPreviousSelection);
    } else {
        afterwards = installSilently();
        EXPECT_EQ(afterwards, 0u);
        expectCompleteInstallation(folder);
    }
    tableRow(exitText(code) + " while " + (c.dialog ? "the dialog was open" : "a session ran") +
             (before == after ? ", machine unchanged" : ", machine CHANGED: " + differences(before, after)) +
             "; once it had ended " + exitText(afterwards) + (c.uninstall ? ", uninstalled" : ", upgraded"));
}

void PrintTo(const InUseCase& c, std::ostream* out) { *out << c.name; }

INSTANTIATE_TEST_SUITE_P(Cp1252, ProgramsInUse,
                         testing::Values(InUseCase{"UpgradeWhileASessionRuns", false, false},
                                         InUseCase{"UpgradeWhileTheDialogIsOpen", true, false},
                                         InUseCase{"UninstallWhileASessionRuns", false, true},
                                         InUseCase{"UninstallWhileTheDialogIsOpen", true, true}),
                         NamedBy(&InUseCase::name));

// ---------------------------------------------------------------------------------------------
// An installation ended partway, then run again.

class Cp1252 : public testing::Test {
protected:
    void SetUp() override { expectEnvironment({1252}); }
};

std::string whatIsThere(const fs::path& folder) {
    std::string there;
    if (present(folder)) there += " folder";
    if (present(folder / "Halvora.scr")) there += " Halvora.scr";
    if (userKeyExists(kUninstallKey)) {
        there += userString(kUninstallKey, L"DisplayName") ? " named-entry" : " NAMELESS-entry";
    }
    if (samePath(selectedSaverFile(), folder / "Halvora.scr")) there += " selected";
    return there.empty() ? " nothing" : there;
}

TEST_F(Cp1252, InstallationEndedAtSeveralPointsIsCompletedByTheNextRun) {
    const fs::path folder = defaultInstallFolder();
    struct Point {
        const char* name;
        std::function<bool()> reached;
    };
    const Point points[] = {
        {"at its start", [] { return true; }},
        {"once its folder is there", [&] { return present(folder); }},
        {"once Halvora.scr is in place", [&] { return present(folder / "Halvora.scr"); }},
        {"once the entry is there", [] { return userKeyExists(kUninstallKey); }},
        {"once Halvora is selected", [&] { return samePath(selectedSaverFile(), folder / "Halvora.scr"); }},
    };
    std::string seen;
    for (const Point& point : points) {
        SCOPED_TRACE(point.name);
        removeInstallation(folder);
        selectSaver(kPreviousSelection);
        Process installer = startInstaller(L"/S");
        EXPECT_TRUE(waitUntil(point.reached, 30s, 1ms));
        installer.kill();
        const std::string there = whatIsThere(folder);
        EXPECT_FALSE(userKeyExists(kUninstallKey) && !userString(kUninstallKey, L"DisplayName")) << "a nameless entry";

        const auto code = installSilently();
        EXPECT_EQ(code, 0u);
        expectCompleteInstallation(folder);
        ASSERT_TRUE(uninstallQuietly());
        EXPECT_EQ(selectedSaver(), kPreviousSelection) << "the earlier saver was not remembered";
        seen += std::string(seen.empty() ? "" : "; ") + "ended " + point.name + " (left:" + there + "), next run " +
                exitText(code) + ", complete";
    }
    tableRow(seen + "; each uninstalled back to the earlier saver");
}

// Wakes at every change to the names of the user's uninstall entries, with the installer held
// still until the next wait, as a run ended at that moment would leave it.
class EntriesWatch {
public:
    EntriesWatch() {
        const HMODULE ntdll = GetModuleHandleW(L"ntdll.dll");
        suspend_ = reinterpret_cast<ProcessCall>(reinterpret_cast<void*>(GetProcAddress(ntdll, "NtSuspendProcess")));
        resume_ = reinterpret_cast<ProcessCall>(reinterpret_cast<void*>(GetProcAddress(ntdll, "NtResumeProcess")));
        RegCreateKeyExW(HKEY_CURRENT_USER, kUninstallEntriesKey, 0, nullptr, 0, KEY_NOTIFY, nullptr, &entries_,
                        nullptr);
        changed_ = CreateEventW(nullptr, FALSE, FALSE, nullptr);
        arm();
    }
    EntriesWatch(const EntriesWatch&) = delete;
    EntriesWatch& operator=(const EntriesWatch&) = delete;
    ~EntriesWatch() {
        resume();
        if (entries_) RegCloseKey(entries_);
        if (changed_) CloseHandle(changed_);
    }

    bool ready() const { return suspend_ && resume_ && entries_ && changed_ && armed_; }

    // Lets the installer go on until the entries change again (true, the installer held still
    // there) or it ends (false).
    bool nextChange(const Process& installer) {
        resume();
        const HANDLE handles[] = {changed_, installer.handle()};
        if (WaitForMultipleObjects(2, handles, FALSE, 60000) != WAIT_OBJECT_0) return false;
        suspend_(installer.handle());
        held_ = installer.handle();
        arm();
        return true;
    }

private:
    using ProcessCall = LONG(NTAPI*)(HANDLE);

    void arm() {
        armed_ = RegNotifyChangeKeyValue(entries_, FALSE, REG_NOTIFY_CHANGE_NAME, changed_, TRUE) == ERROR_SUCCESS;
    }
    void resume() {
        if (held_) resume_(held_);
        held_ = nullptr;
    }

    ProcessCall suspend_ = nullptr;
    ProcessCall resume_ = nullptr;
    HKEY entries_ = nullptr;
    HANDLE changed_ = nullptr;
    bool armed_ = false;
    HANDLE held_ = nullptr;
};

// At every moment the entries change during a first installation, Halvora's entry is either not
// there or there with its name (the list of installed apps leaves out an entry without one).
// Such a moment lasts microseconds, and the watch wakes late now and then, so a few runs are made.
TEST_F(Cp1252, AFirstInstallationsEntryIsNeverThereWithoutItsName) {
    constexpr int kRuns = 5;
    const fs::path folder = defaultInstallFolder();
    int moments = 0;
    int nameless = 0;
    for (int run = 0; run < kRuns && nameless == 0; ++run) {
        removeInstallation(folder);
        selectSaver(kPreviousSelection);
        EntriesWatch watch;
        ASSERT_TRUE(watch.ready());
        Process installer = startInstaller(L"/S");
        while (watch.nextChange(installer)) {
            ++moments;
            if (userKeyExists(kUninstallKey) && !userString(kUninstallKey, L"DisplayName")) ++nameless;
        }
        EXPECT_EQ(installer.waitForExit(30s), 0u);
        expectCompleteInstallation(folder);
    }
    EXPECT_GT(moments, 0);
    EXPECT_EQ(nameless, 0);
    tableRow(std::to_string(moments) + " moments the entries changed, the installer held still at each; " +
             std::to_string(nameless) + " with Halvora's entry there without its name");
}

// ---------------------------------------------------------------------------------------------
// The uninstaller's copy in the temporary folder.

std::vector<fs::path> uninstallerCopies() {
    std::vector<fs::path> copies;
    std::error_code error;
    for (const auto& item : fs::directory_iterator(temporaryFolder(), error)) {
        const std::wstring name = item.path().filename().wstring();
        if (name.rfind(L"~nsu", 0) == 0 && item.is_directory(error)) copies.push_back(item.path());
    }
    return copies;
}

TEST_F(Cp1252, UninstallersTemporaryCopyIsRemovedAtTheNextSignIn) {
    constexpr wchar_t kRunOnceKey[] = L"Software\\Microsoft\\Windows\\CurrentVersion\\RunOnce";
    ASSERT_EQ(installSilently(), 0u);
    ASSERT_TRUE(uninstallQuietly());
    ASSERT_EQ(uninstallerCopies().size(), 1u) << "NSIS's copy in the temporary folder";

    std::vector<std::pair<std::wstring, std::wstring>> entries;
    for (const auto& [name, command] : userValues(kRunOnceKey))
        if (name.rfind(L"Halvora", 0) == 0) entries.emplace_back(name, command);
    ASSERT_EQ(entries.size(), 1u) << "the user's RunOnce entries for Halvora";

    // What the sign-in does with a RunOnce entry: deletes it and runs its command.
    setUserString(kRunOnceKey, entries[0].first.c_str(), std::nullopt);
    EXPECT_TRUE(Process::startCommandLine(entries[0].second, systemFolder()).waitForExit(30s).has_value());
    EXPECT_TRUE(uninstallerCopies().empty());
    tableRow("RunOnce " + utf8(entries[0].first) + " = " + utf8(entries[0].second) + "; run as at sign-in, " +
             (uninstallerCopies().empty() ? "the copy is gone" : "the copy STAYED"));
}

// ---------------------------------------------------------------------------------------------
// A drive too full for the programs: fault_table gives drive E: 1.5 MB.

class SmallDrive : public testing::Test {
protected:
    void SetUp() override {
        expectEnvironment({1252});
        ULARGE_INTEGER total{};
        ASSERT_TRUE(GetDiskFreeSpaceExW(L"E:\\", nullptr, &total, nullptr));
        ASSERT_LT(total.QuadPart, 2u << 20);
    }

    // Leaves about `free` bytes free on E:.
    static void fillDriveLeaving(std::uint64_t free) {
        ULARGE_INTEGER available{};
        ASSERT_TRUE(GetDiskFreeSpaceExW(L"E:\\", &available, nullptr, nullptr));
        ASSERT_GT(available.QuadPart, free);
        writeFileBytes(L"E:\\filler.bin", std::string(static_cast<std::size_t>(available.QuadPart - free), 'x'));
    }

    static constexpr std::uint64_t kRoomForLessThanOneProgram = 160 * 1024;
};

TEST_F(SmallDrive, FirstInstallationTakesBackWhatItWrote) {
    fillDriveLeaving(kRoomForLessThanOneProgram * 3);
    selectSaver(kPreviousSelection);
    const std::vector<fs::path> watched{L"E:\\", defaultInstallFolder(), startMenuFolder()};
    const MachineState before = machineState(watched);
    const auto code = installSilently(L"E:\\Halvora");
    EXPECT_EQ(code, kExitFailed);
    const MachineState after = machineState(watched);
    EXPECT_EQ(differences(before, after), "");
    tableRow(exitText(code) + " into E:\\Halvora with " + std::to_string(kRoomForLessThanOneProgram * 3 / 1024) +
             " KB free" +
             (before == after ? "; machine unchanged" : "; machine CHANGED: " + differences(before, after)));
}

TEST_F(SmallDrive, UpgradeKeepsTheInstalledCopy) {
    selectSaver(kPreviousSelection);
    ASSERT_EQ(installSilently(L"E:\\Halvora"), 0u);
    // An older version's programs and entry.
    writeFileBytes(L"E:\\Halvora\\Halvora.scr", "an older launcher");
    writeFileBytes(L"E:\\Halvora\\Halvora.dll", "an older renderer");
    setUserString(kUninstallKey, L"DisplayVersion", L"0.9");
    fillDriveLeaving(kRoomForLessThanOneProgram);
    const std::vector<fs::path> watched{L"E:\\", defaultInstallFolder(), startMenuFolder()};
    const MachineState before = machineState(watched);
    const auto code = installSilently();
    EXPECT_EQ(code, kExitFailed);
    const MachineState after = machineState(watched);
    EXPECT_EQ(differences(before, after), "");
    tableRow(exitText(code) + " upgrading E:\\Halvora with " + std::to_string(kRoomForLessThanOneProgram / 1024) +
             " KB free" +
             (before == after ? "; the older installation unchanged" : "; CHANGED: " + differences(before, after)));
}

}  // namespace
}  // namespace halvora::test
