/*
 * Takes a launch down one path, chosen from the open windows, the mode letter and the renderer's
 * presence: end, preview, settings or session. Branches that call EndProgram also return, since a
 * test double comes back from it.
 */
#include "startup/startup.h"

#include "runtime/steps.h"
#include "startup/command_line.h"
#include "window_titles.h"

namespace halvora::startup {

std::int32_t SavedCursorCount = 0;

void RunMain(const std::wstring& argumentText, StartupPlatform& platform) {
    using runtime::RunStep;

    // Both look-ups are always made, in this order.
    bool hostRunning = false;
    bool dialogOpen = false;
    RunStep([&] { hostRunning = platform.TopWindowExists(kSessionHostTitle); });
    RunStep([&] { dialogOpen = platform.TopWindowExists(kSettingsDialogTitle); });
    if (hostRunning || dialogOpen) {
        platform.EndProgram();
        return;
    }

    const wchar_t mode = ModeLetter(argumentText);
    // Handled before the music settings and the renderer check, so a preview depends on neither.
    if (mode == L'P') {
        const std::int32_t previewParent = PreviewHandleValue(argumentText);
        RunStep([&] { platform.ShowPreview(previewParent); });
        return;
    }

    RunStep([&] { platform.LoadBgmSettings(); });

    bool rendererFound = true;
    RunStep([&] { rendererFound = platform.RendererFileExists(); });
    if (!rendererFound) {
        RunStep([&] { platform.ShowRendererMissing(); });
        platform.EndProgram();
        return;
    }

    if (mode == L'C') {
        RunStep([&] { platform.ShowSettingsDialog(); });
        platform.EndProgram();
        return;
    }
    // Empty text goes on to the session with the cursor left alone; "/x", or a lone "/" with mode
    // 0, ends here.
    if (!argumentText.empty() && mode != L'S') {
        platform.EndProgram();
        return;
    }
    if (mode == L'S') RunStep([&] { SavedCursorCount = platform.ShowCursor(false); });
    RunStep([&] { platform.LoadSessionHost(); });
}

}  // namespace halvora::startup
