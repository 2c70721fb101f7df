// The launcher in a folder with Japanese letters, and a sound file in one, on the ANSI code
// page this Wine environment was made with (932 or 1252): the settings file is saved with the
// same bytes on either, read back at the next start, the renderer starts from that folder and
// the chosen file plays.
#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <iomanip>
#include <iostream>
#include <sstream>
#include <thread>

#include "dialog_session.h"
#include "launcher_session.h"
#include "runtime/ansi_text.h"
#include "sink_recording.h"
#include "support/case_name.h"

namespace halvora::test {
namespace {

using namespace halvora::dialog;

const std::filesystem::path kLauncherFolder = std::filesystem::path(L"スクリーン セーバー") / L"Halvora";
const std::filesystem::path kMusicFolder = L"音楽 フォルダ";

std::string hexBytes(const std::string& bytes) {
    std::ostringstream text;
    for (char byte : bytes)
        text << std::hex << std::uppercase << std::setw(2) << std::setfill('0') << int(static_cast<unsigned char>(byte))
             << ' ';
    return text.str();
}

// Both paths open the same file.
bool sameFile(const std::wstring& a, const std::wstring& b) {
    const auto identity = [](const std::wstring& path) -> std::optional<std::pair<DWORD, ULONGLONG>> {
        const HANDLE file = CreateFileW(path.c_str(), 0, FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE,
                                        nullptr, OPEN_EXISTING, 0, nullptr);
        if (file == INVALID_HANDLE_VALUE) return std::nullopt;
        BY_HANDLE_FILE_INFORMATION info{};
        const BOOL read = GetFileInformationByHandle(file, &info);
        CloseHandle(file);
        if (!read) return std::nullopt;
        return std::pair{info.dwVolumeSerialNumber, (ULONGLONG(info.nFileIndexHigh) << 32) | info.nFileIndexLow};
    };
    const auto first = identity(a);
    return first && first == identity(b);
}

// One saver session of the launcher at `launcher`, with what the null sink heard.
struct HeardSession {
    // The renderer's window came, made by a program of the launcher's folder.
    bool rendererFromTheFolder = false;
    std::optional<DWORD> exitCode;
    std::vector<SoundSpan> sound;
    double endedAt = 0;
};

HeardSession runSession(const Sandbox& sandbox, const std::filesystem::path& launcher) {
    HeardSession heard;
    restCursorAt(512, 384);
    SinkRecording recording = SinkRecording::start(sandbox.path());
    const Process session = Process::start(launcher, L"/s");
    const HWND renderer = waitForWindow(nullptr, kRendererWindowTitle, 20s);
    if (renderer != nullptr) {
        DWORD rendererProcess = 0;
        GetWindowThreadProcessId(renderer, &rendererProcess);
        const std::vector<DWORD> inFolder = processesInside(launcher.parent_path());
        heard.rendererFromTheFolder =
            std::find(inFolder.begin(), inFolder.end(), rendererProcess) != inFolder.end() &&
            rendererProcess != session.id();
        std::this_thread::sleep_for(2500ms);
        waitForWindowInFront(nullptr, kRendererWindowTitle, 20s);
        pressKey(VK_SPACE);
    }
    heard.exitCode = session.waitForExit(15s);
    heard.endedAt = recording.elapsed();
    std::this_thread::sleep_for(500ms);
    recording.stop();
    heard.sound = recording.soundSpans();
    return heard;
}

bool soundWhileRunning(const HeardSession& heard) {
    return std::any_of(heard.sound.begin(), heard.sound.end(),
                       [&](const SoundSpan& span) { return span.start < heard.endedAt && span.length() > 1.0; });
}

class JapaneseFolder : public ::testing::TestWithParam<UINT> {
protected:
    void SetUp() override {
        // An environment that silently fell back to another code page would test nothing new.
        ASSERT_EQ(GetACP(), GetParam());
    }
};

TEST_P(JapaneseFolder, TheDialogSavesTheSettingsFileWithTheSameBytesOnEveryCodePage) {
    DialogSession session(kLauncherFolder);
    session.open();
    session.click(kIdOptionLabel + 1);
    session.typeIntoRepeatBox("7");
    session.click(kIdConfirm);
    ASSERT_TRUE(session.ended()) << "the dialog stayed open: the settings were not saved";
    EXPECT_EQ(session.process().waitForExit(0ms), std::optional<DWORD>(0));

    const std::string saved = session.iniBytes();
    std::cout << "Halvora.ini saved on code page " << GetParam() << ": " << hexBytes(saved) << "\n";
    // The key names in their code page 932 bytes on every code page; Wine drops the blank the
    // dialog writes before a number.
    EXPECT_EQ(saved, settingsFile("1", "7", "")) << hexBytes(saved);
}

TEST_P(JapaneseFolder, TheRendererStartsFromTheFolderAndAKeyEndsTheSession) {
    Sandbox sandbox;
    const std::filesystem::path folder = sandbox.copyProgramsInto(kLauncherFolder);

    const HeardSession heard = runSession(sandbox, folder / L"Halvora.scr");
    EXPECT_TRUE(heard.rendererFromTheFolder);
    EXPECT_EQ(heard.exitCode, std::optional<DWORD>(0));
}

TEST_P(JapaneseFolder, TheSettingsBesideTheLauncherAreReadAtTheNextStart) {
    Sandbox sandbox;
    const std::filesystem::path folder = sandbox.copyProgramsInto(kLauncherFolder);
    const std::filesystem::path music = sandbox.copyIn(mediaFixture(L"tone.wav"), "tone.wav");
    {
        std::ofstream ini(folder / L"Halvora.ini", std::ios::binary);
        ini << settingsFile(" 2", " 0", music.string());
    }

    const HeardSession heard = runSession(sandbox, folder / L"Halvora.scr");
    EXPECT_TRUE(heard.rendererFromTheFolder);
    EXPECT_TRUE(soundWhileRunning(heard)) << "the settings' sound file did not play";
    EXPECT_EQ(heard.exitCode, std::optional<DWORD>(0));
}

TEST_P(JapaneseFolder, ASoundFileChosenInAJapaneseFolderIsKeptAsAPathTheCodePageSpellsAndPlays) {
    for (const wchar_t* name : {L"トーン.wav", L"トーン.mp3"}) {
        const std::filesystem::path extension = std::filesystem::path(name).extension();
        SCOPED_TRACE(extension.string());
        DialogSession session;
        const std::filesystem::path musicFolder = session.sandbox().path() / kMusicFolder;
        std::filesystem::create_directories(musicFolder);
        const std::filesystem::path music = musicFolder / name;
        std::filesystem::copy_file(mediaFixture(extension == L".wav" ? L"tone.wav" : L"tone.mp3"), music);

        session.open();
        session.click(kIdOptionLabel + 2);
        const HWND openFile = session.chooseFileDialog(10s);
        ASSERT_NE(openFile, nullptr);
        chooseInOpenFile(openFile, music.wstring());
        session.click(kIdConfirm);
        ASSERT_TRUE(session.ended()) << "the dialog stayed open";

        const std::string stored = session.iniValues()[kFileKey];
        std::cout << "kept on code page " << GetParam() << " as: " << hexBytes(stored) << "\n";
        EXPECT_TRUE(sameFile(runtime::WideFromAnsi(stored), music.wstring())) << "stored: " << hexBytes(stored);
        // Where the code page spells the long path, that is what peers find.
        if (const std::optional<std::string> spelled = runtime::AnsiFromWide(music.wstring())) {
            EXPECT_EQ(stored, *spelled);
        }

        const HeardSession heard = runSession(session.sandbox(), session.programFolder() / L"Halvora.scr");
        EXPECT_TRUE(heard.rendererFromTheFolder);
        EXPECT_TRUE(soundWhileRunning(heard)) << "the chosen file did not play";
        EXPECT_EQ(heard.exitCode, std::optional<DWORD>(0));
    }
}

INSTANTIATE_TEST_SUITE_P(ThisEnvironment, JapaneseFolder, ::testing::Values(UINT{HALVORA_TEST_CODEPAGE}),
                         NamedBy([](UINT codePage) { return CaseName("CodePage", codePage); }));

}  // namespace
}  // namespace halvora::test
