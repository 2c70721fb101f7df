#pragma once
// Main: the single-instance guard, the mode letter and the dispatch to the preview, the
// settings dialog or a saver session. Portable: every platform call goes through
// StartupPlatform, so the dispatch is tested with a recording double.
#include <cstdint>
#include <string>

namespace halvora::startup {

// The display counter that the last cursor hide or show request returned ("S" runs only).
extern std::int32_t SavedCursorCount;

class StartupPlatform {
public:
    virtual ~StartupPlatform() = default;
    // A top-level window of any class with this title, hidden ones included.
    virtual bool TopWindowExists(const std::wstring& title) = 0;
    // Ends the launcher at once. The real one never returns; a test double records and returns.
    virtual void EndProgram() = 0;
    virtual void ShowPreview(std::int32_t previewParent) = 0;
    virtual void LoadBgmSettings() = 0;
    virtual bool RendererFileExists() = 0;
    // The renderer-missing message box; returns once it is closed.
    virtual void ShowRendererMissing() = 0;
    // The settings dialog, modal; returns once it has closed.
    virtual void ShowSettingsDialog() = 0;
    // The platform's ShowCursor: one show (true) or hide (false) request; the new counter.
    virtual std::int32_t ShowCursor(bool show) = 0;
    // Loads the hidden session host, whose load handler starts the renderer and the music.
    virtual void LoadSessionHost() = 0;
};

inline constexpr wchar_t kRendererMissingMessage[] = L"Halvora.dll が Halvora.scr と同じﾌｫﾙﾀﾞに見つかりません！";

void RunMain(const std::wstring& argumentText, StartupPlatform& platform);

}  // namespace halvora::startup
