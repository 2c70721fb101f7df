// Halvora-Setup.exe run silently, as a user's first Windows would see it, and everything it and
// its uninstaller leave behind, checked from outside: files, registry, Start menu, the selected
// saver and what the system answers about it.
#include <gtest/gtest.h>
#include <windows.h>
#include <shellapi.h>

#include <chrono>
#include <functional>
#include <iostream>

#include "driver/driver.h"
#include "installation.h"
#include "machine_state.h"
#include "setting_broadcasts.h"

namespace halvora::test {

// Must stay in the namespace of SaverSelection, outside the unnamed one, because GoogleTest finds
// it by argument-dependent lookup. A failed comparison then shows both values as text.
void PrintTo(const SaverSelection& selection, std::ostream* out) {
    *out << "{SCRNSAVE.EXE " << testing::PrintToString(selection.saver) << ", ScreenSaveActive "
         << testing::PrintToString(selection.active) << "}";
}

namespace {

namespace fs = std::filesystem;

// The tests compare these two as registry text and do not open the files.
const std::wstring kPreviousSaver = L"C:\\windows\\system32\\previous.scr";
const std::wstring kOtherSaver = L"C:\\windows\\system32\\other.scr";
// A folder of the user's choosing, with blanks, as the directory page allows.
const fs::path kChosenFolder = L"C:\\Screen savers\\Halvora by choice";

// On failure this gives the largest uintmax_t value instead of throwing.
std::uintmax_t sizeOf(const fs::path& file) {
    std::error_code error;
    return fs::file_size(file, error);
}

// The settings a user saved, in the bytes the launcher writes (code page 932 key names).
const std::string kUserSettings = settingsFile("2", " 3", "C:\\music\\\x8B\xC8.mp3");

// What display settings do when the user picks a saver or switches it off: the selection is a
// registry value, the switch goes through the system.
void chooseSaverAsTheUserDoes(const std::wstring& saver) {
    setUserString(kDesktopKey, kSaverValue, saver);
    // TRUE also stores "1" as ScreenSaveActive in the user's profile, and SPIF_SENDCHANGE
    // broadcasts the change to running programs.
    SystemParametersInfoW(SPI_SETSCREENSAVEACTIVE, TRUE, nullptr, SPIF_UPDATEINIFILE | SPIF_SENDCHANGE);
}

// Leaves SCRNSAVE.EXE alone, so Halvora stays the selected saver with its switch at "0".
void switchSaverOffAsTheUserDoes() {
    SystemParametersInfoW(SPI_SETSCREENSAVEACTIVE, FALSE, nullptr, SPIF_UPDATEINIFILE | SPIF_SENDCHANGE);
}

// Cleans up before each test as well as after it, since an aborted run may have left an
// installation behind. The saver selection is not reset here, so a test that depends on it begins
// with selectSaver.
class Installer : public testing::Test {
protected:
    void SetUp() override { removeEveryInstallation(); }
    void TearDown() override { removeEveryInstallation(); }

    static void removeEveryInstallation() {
        // The first call runs the uninstaller the entry names, wherever that is installed; the
        // second then clears what is left in the chosen folder. Saved settings files go too.
        removeInstallation(defaultInstallFolder());
        removeInstallation(kChosenFolder);
    }

    // After an uninstall: no program, shortcut or entry; the folder gone, or holding only the
    // settings file, unchanged, when there was one.
    static void expectNothingLeftBut(const fs::path& folder, const std::optional<std::string>& settings) {
        EXPECT_FALSE(userKeyExists(kUninstallKey));
        EXPECT_FALSE(present(startMenuFolder()));
        for (const char* name : {"Halvora.scr", "Halvora.dll", "Uninstall.exe"})
            EXPECT_FALSE(present(folder / name)) << name;
        if (!settings) {
            EXPECT_FALSE(present(folder));
            return;
        }
        std::vector<fs::path> left;
        std::error_code error;
        // If the folder cannot be opened, the loop has no passes and the comparison below fails
        // with an empty list, without an exception.
        for (const auto& entry : fs::directory_iterator(folder, error))
            left.push_back(entry.path().filename());
        EXPECT_EQ(left, std::vector<fs::path>{"Halvora.ini"});
        EXPECT_EQ(fileBytes(folder / "Halvora.ini"), *settings);
    }
};

TEST_F(Installer, SilentInstallPutsTheProgramsTheEntryAndTheShortcutsInPlaceAndSelectsHalvora) {
    selectSaver({kPreviousSaver, L"0"});
    const SettingBroadcasts broadcasts;
    const auto started = std::chrono::steady_clock::now();
    ASSERT_EQ(installSilently(), 0u);
    const auto took = std::chrono::duration_cast<std::chrono::milliseconds>(std::chrono::steady_clock::now() - started);
    std::cout << "silent install took " << took.count() << " ms; Halvora-Setup.exe has " << sizeOf(installerProgram())
              << " bytes\n";
    RecordProperty("install_ms", std::to_string(took.count()));

    const fs::path folder = defaultInstallFolder();
    const fs::path launcher = folder / "Halvora.scr";
    const fs::path uninstaller = folder / "Uninstall.exe";
    EXPECT_TRUE(sameFile(launcher, releaseProgram("Halvora.scr")));
    EXPECT_TRUE(sameFile(folder / "Halvora.dll", releaseProgram("Halvora.dll")));
    EXPECT_TRUE(present(uninstaller));
    EXPECT_FALSE(present(folder / "Halvora.ini")) << "the settings file is the launcher's to write";

    const InstallerWords& words = installerWords(installersLanguage());
    EXPECT_EQ(userString(kUninstallKey, L"DisplayName"), words.entryName);
    EXPECT_EQ(userString(kUninstallKey, L"DisplayVersion"), projectVersion());
    EXPECT_EQ(userString(kUninstallKey, L"Publisher"), L"Halvora");
    EXPECT_TRUE(samePath(userString(kUninstallKey, L"InstallLocation"), folder));
    EXPECT_TRUE(samePath(userString(kUninstallKey, L"DisplayIcon"), launcher.wstring() + L",0"));
    HICON icon = nullptr;
    EXPECT_EQ(ExtractIconExW(launcher.c_str(), 0, &icon, nullptr, 1), 1u);
    if (icon) DestroyIcon(icon);
    const std::wstring quotedUninstaller = L"\"" + uninstaller.wstring() + L"\"";
    EXPECT_TRUE(samePath(userString(kUninstallKey, L"UninstallString"), quotedUninstaller));
    EXPECT_TRUE(samePath(userString(kUninstallKey, L"QuietUninstallString"), quotedUninstaller + L" /S"));
    // In KiB, the folder as installed.
    const auto installedKiB = (sizeOf(launcher) + sizeOf(folder / "Halvora.dll") + sizeOf(uninstaller)) / 1024;
    const auto estimated = userNumber(kUninstallKey, L"EstimatedSize").value_or(0);
    EXPECT_GE(estimated + 1, installedKiB);
    EXPECT_LE(estimated, installedKiB + 1);
    EXPECT_EQ(userNumber(kUninstallKey, L"NoModify"), 1u);
    EXPECT_EQ(userNumber(kUninstallKey, L"NoRepair"), 1u);

    const SaverSelection selected = selectedSaver();
    EXPECT_TRUE(samePath(selectedSaverFile(), launcher));
    EXPECT_EQ(selected.active, L"1");
    EXPECT_EQ(systemSaysSaverActive(), true);
    EXPECT_TRUE(broadcasts.heard(SPI_SETSCREENSAVEACTIVE)) << "the switch was written but not announced";

    // The way back runs the command of a .scr file's Install verb with the selected form, which
    // is the short path here: Wine gives every name a short one.
    wchar_t shortLauncher[MAX_PATH] = {};
    ASSERT_NE(GetShortPathNameW(launcher.c_str(), shortLauncher, MAX_PATH), 0u);
    EXPECT_EQ(selected.saver, std::wstring(shortLauncher));
    const std::map<std::wstring, Shortcut> expected{
        {words.settingsShortcut, {launcher, L"/c"}},
        {words.uninstallShortcut, {uninstaller, L""}},
        {words.wayBackShortcut,
         {systemFolder() / "rundll32.exe", std::wstring(L"desk.cpl,InstallScreenSaver ") + shortLauncher}},
    };
    const auto shortcuts = startMenuShortcuts();
    EXPECT_EQ(shortcutDifferences(expected, shortcuts), "");
    for (const auto& [name, shortcut] : shortcuts)
        std::cout << "shortcut " << utf8(name) << ": " << utf8(shortcut.target.wstring()) << " "
                  << utf8(shortcut.arguments) << "\n";
}

// One uninstall after a silent install: how the saver stood before, what the user did between,
// and what must stand after.
struct UninstallCase {
    const char* name;
    fs::path folder;  // empty: the default one
    SaverSelection before;
    // Runs after the install and before the uninstall; null when the user does nothing in between.
    std::function<void(const fs::path& installedLauncher)> between;
    SaverSelection after;
    std::optional<bool> activeAfter;  // nothing: what the system said before the install
    bool announced;                   // the uninstaller told running programs that the switch changed
    // Whether a settings file is put beside the launcher before the uninstall, which must then
    // leave it and its folder in place.
    bool settingsSaved;
};

TEST_F(Installer, SilentUninstallPutsBackThePreviousSaverOnlyWhileHalvoraIsStillSelected) {
    // The expected switch follows from who changed it last. With "0" before, the install sets "1"
    // and the uninstall must return to "0" and announce it. If the user switched Halvora off, the
    // previous saver comes back but the user's "0" stays, with nothing to announce. If another
    // saver was chosen, both values are left alone.
    const UninstallCase cases[] = {
        {"another saver was selected and switched off",
         {},
         {kPreviousSaver, L"0"},
         nullptr,
         {kPreviousSaver, L"0"},
         false,
         true,
         true},
        {"no saver was selected",
         {},
         {std::nullopt, std::nullopt},
         nullptr,
         {std::nullopt, std::nullopt},
         std::nullopt,
         true,
         false},
        {"the user has chosen another saver since",
         {},
         {kPreviousSaver, L"0"},
         [](const fs::path&) { chooseSaverAsTheUserDoes(kOtherSaver); },
         {kOtherSaver, L"1"},
         true,
         false,
         false},
        {"the user has switched Halvora off since",
         {},
         {kPreviousSaver, L"1"},
         [](const fs::path&) { switchSaverOffAsTheUserDoes(); },
         {kPreviousSaver, L"0"},
         false,
         false,
         true},
        {"Halvora was selected again by its short path",
         kChosenFolder,
         {kPreviousSaver, L"0"},
         [](const fs::path& installedLauncher) {
             wchar_t shortPath[MAX_PATH] = {};
             GetShortPathNameW(installedLauncher.c_str(), shortPath, MAX_PATH);
             // The chosen folder has names with blanks, which do not fit the 8.3 form, so its
             // short path differs wherever the volume has short names. A failure here leaves only
             // this lambda, not the test.
             ASSERT_NE(std::wstring(shortPath), installedLauncher.wstring()) << "no short form to test with";
             chooseSaverAsTheUserDoes(shortPath);
         },
         {kPreviousSaver, L"0"},
         false,
         true,
         false},
    };
    for (const UninstallCase& c : cases) {
        SCOPED_TRACE(c.name);
        const fs::path folder = c.folder.empty() ? defaultInstallFolder() : c.folder;
        selectSaver(c.before);
        // Taken after the selection is written and before the install changes the switch; it is
        // the expected answer for the case that names none.
        const auto activeBefore = systemSaysSaverActive();
        // Passes the folder of the case, not the resolved one, so that an empty path really
        // exercises the installer's own default.
        ASSERT_EQ(installSilently(c.folder), 0u);
        ASSERT_TRUE(present(folder / "Halvora.scr"));
        if (c.settingsSaved) writeFileBytes(folder / "Halvora.ini", kUserSettings);
        if (c.between) c.between(folder / "Halvora.scr");

        // Created only now, so that the user's own change in the step before is not counted as the
        // uninstaller's announcement.
        const SettingBroadcasts broadcasts;
        ASSERT_TRUE(uninstallQuietly());
        EXPECT_EQ(broadcasts.heard(SPI_SETSCREENSAVEACTIVE), c.announced);
        expectNothingLeftBut(folder, c.settingsSaved ? std::optional(kUserSettings) : std::nullopt);
        const SaverSelection after = selectedSaver();
        // A missing value is compared as "(none)", which keeps it distinct from an empty string
        // and readable in a failure.
        EXPECT_EQ(after.saver.value_or(L"(none)"), c.after.saver.value_or(L"(none)"));
        EXPECT_EQ(after.active.value_or(L"(none)"), c.after.active.value_or(L"(none)"));
        EXPECT_EQ(systemSaysSaverActive(), c.activeAfter ? c.activeAfter : activeBefore);
        // Without this a failed uninstall could leave an entry, and the next install would reuse
        // the folder it names instead of starting fresh.
        removeEveryInstallation();
    }
}

TEST_F(Installer, UpgradeReplacesTheProgramsWhereTheyAreAndKeepsTheSettingsByteForByte) {
    selectSaver({kPreviousSaver, L"0"});
    ASSERT_EQ(installSilently(kChosenFolder), 0u);
    writeFileBytes(kChosenFolder / "Halvora.ini", kUserSettings);
    // The programs of an older version.
    writeFileBytes(kChosenFolder / "Halvora.scr", "an older launcher");
    // Any bytes that differ from the release will do, since neither file is run before the second
    // install replaces it.
    writeFileBytes(kChosenFolder / "Halvora.dll", "an older renderer");

    // Run again without a folder: it finds the installed one.
    ASSERT_EQ(installSilently(), 0u);
    EXPECT_TRUE(sameFile(kChosenFolder / "Halvora.scr", releaseProgram("Halvora.scr")));
    EXPECT_TRUE(sameFile(kChosenFolder / "Halvora.dll", releaseProgram("Halvora.dll")));
    EXPECT_EQ(fileBytes(kChosenFolder / "Halvora.ini"), kUserSettings);
    // Shows that the second run upgraded in place and did not add another installation in the
    // default folder.
    EXPECT_FALSE(present(defaultInstallFolder()));
    EXPECT_TRUE(samePath(userString(kUninstallKey, L"InstallLocation"), kChosenFolder));
    EXPECT_TRUE(samePath(selectedSaverFile(), kChosenFolder / "Halvora.scr"));

    // The saver from before the first installation is still the one to go back to.
    ASSERT_TRUE(uninstallQuietly());
    expectNothingLeftBut(kChosenFolder, kUserSettings);
    // Halvora itself was selected when the second install ran. Had that run recorded it as the
    // previous saver, the uninstall would now return to a deleted program.
    EXPECT_EQ(selectedSaver(), (SaverSelection{kPreviousSaver, L"0"}));
    EXPECT_EQ(systemSaysSaverActive(), false);
}

TEST_F(Installer, TheInstalledSaverRunsASessionFromItsFolderAndEndsOnAKey) {
    ASSERT_EQ(installSilently(), 0u);
    // startSaverAsWindowsDoes falls back to an empty command when the value is missing, so that is
    // ruled out first.
    ASSERT_TRUE(selectedSaver().saver.has_value());
    restCursorAt(512, 384);
    const Process launcher = startSaverAsWindowsDoes();

    ASSERT_NE(waitForWindowInFront(nullptr, kRendererWindowTitle, 30s), nullptr);
    EXPECT_EQ(processesInside(defaultInstallFolder()).size(), 2u) << "the launcher and the renderer it started";
    // The window can be there before its first picture, so the screen is polled until more than
    // 2000 pixels are not black.
    EXPECT_TRUE(waitUntil([] { return ScreenShot::ofScreen().countNonBlack() > 2000; }, 10s, 50ms));
    pressKey('A');
    // The key must end the whole chain: the launcher returns 0, and then the renderer's window has
    // to be gone as well.
    EXPECT_EQ(launcher.waitForExit(15s), 0u);
    EXPECT_TRUE(waitForNoWindow(nullptr, kRendererWindowTitle, 5s));
}

}  // namespace
}  // namespace halvora::test
