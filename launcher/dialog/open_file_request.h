#pragma once
// Choosing the sound file through the common Open File dialog.
#include <windows.h>

#include <commdlg.h>

#include <optional>
#include <string>

namespace halvora::dialog {

// The description Cmd_BGM hands to the Open File dialog: the filter "BGMﾌｧｲﾙ (MP3 WAV)" with
// "*.MP3;*.WAV", the title "ﾌｧｲﾙを開く", file and file-title buffers of 255 characters, flags 0.
// The buffers live with it.
class OpenFileRequest {
public:
    explicit OpenFileRequest(HWND owner);
    OpenFileRequest(const OpenFileRequest&) = delete;
    OpenFileRequest& operator=(const OpenFileRequest&) = delete;

    // Shows the dialog; its result (0 when cancelled or failed) goes to LastApiResult. The
    // chosen path, or nothing.
    std::optional<std::wstring> Run();

private:
    static constexpr DWORD kBufferLength = 255;
    wchar_t file_[kBufferLength + 1] = {};
    wchar_t fileTitle_[kBufferLength + 1] = {};
    OPENFILENAMEW record_{};
};

}  // namespace halvora::dialog
