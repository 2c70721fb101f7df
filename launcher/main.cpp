// Halvora.scr: the forms runtime calls Main before any form is loaded.
#include <windows.h>

#include <memory>

#include "dialog/settings_dialog.h"
#include "preview/preview_request.h"
#include "runtime/application.h"
#include "runtime/argument_text.h"
#include "runtime/end_program.h"
#include "runtime/message_box.h"
#include "runtime/program_folder.h"
#include "session/session_form.h"
#include "settings/settings_file.h"
#include "startup/startup.h"
#include "system_libraries/system_library.h"
#include "window_titles.h"

namespace halvora {
namespace {

// Carries out the startup logic's requests with Win32 calls and the launcher's own modules;
// RunMain sees only the interface.
class LauncherPlatform final : public startup::StartupPlatform {
public:
    // The null class name lets a window of any class match, by its title alone.
    bool TopWindowExists(const std::wstring& title) override { return FindWindowW(nullptr, title.c_str()) != nullptr; }
    void EndProgram() override { runtime::EndProgram(); }
    // The handle arrives as a 32-bit number and is sign-extended to pointer width: -2 becomes
    // 0xFFFFFFFFFFFFFFFE in a 64-bit build.
    void ShowPreview(std::int32_t previewParent) override {
        preview::ShowPreviewForm(reinterpret_cast<HWND>(static_cast<LONG_PTR>(previewParent)));
    }
    void LoadBgmSettings() override { settings::LoadBgmSettings(); }
    bool RendererFileExists() override { return settings::FileExists(runtime::ProgramFolder() + kRendererFileName); }
    void ShowRendererMissing() override { runtime::ShowOkMessage(startup::kRendererMissingMessage, kApplicationTitle); }
    void ShowSettingsDialog() override { dialog::ShowSettingsDialog(); }
    // The leading :: picks the system function; without it the method would call itself. The
    // result is the system's display counter, and the pointer shows while it is 0 or more.
    std::int32_t ShowCursor(bool show) override { return ::ShowCursor(show ? TRUE : FALSE); }
    void LoadSessionHost() override {
        // Lives as long as the process: the session ends by ending the process.
        static session::Tavrin_S host;
        host.Load();
    }
};

void Main() {
    LauncherPlatform platform;
    startup::RunMain(runtime::ArgumentText(), platform);
}

}  // namespace
}  // namespace halvora

int WINAPI WinMain(HINSTANCE, HINSTANCE, LPSTR, int) {
    // A drive without media (the CD, a music file on a card reader) must never raise the
    // system's own error box over the desktop.
    SetErrorMode(SEM_FAILCRITICALERRORS | SEM_NOOPENFILEERRORBOX);
    halvora::system_libraries::restrictLibrarySearchToSystemFolder();
    return halvora::runtime::RunApplication(&halvora::Main);
}
