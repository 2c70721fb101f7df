#include "dialog/open_file_request.h"

#include "settings/settings.h"
#include "system_libraries/system_library.h"

namespace halvora::dialog {
namespace {

// One description and pattern pair, each ended by a NUL, and the list by a second NUL.
constexpr wchar_t kFilter[] = L"BGMﾌｧｲﾙ (MP3 WAV)\0*.MP3;*.WAV\0";
constexpr wchar_t kTitle[] = L"ﾌｧｲﾙを開く";

// The record of this build's width: 152 bytes for 64 bits (76 was the 32-bit form's).
static_assert(sizeof(void*) != 8 || sizeof(OPENFILENAMEW) == 152);

// The system folder's comdlg32.dll shows the dialog; where it cannot, the dialog is refused.
// Loaded only now, after the search was restricted to the system folder: under Wine the common
// controls that comdlg32.dll brings along load uxtheme.dll by name as they start.
BOOL openFileDialog(OPENFILENAMEW* record) {
    static const auto show =
        system_libraries::systemFunction<decltype(&GetOpenFileNameW)>(L"comdlg32.dll", "GetOpenFileNameW");
    return show != nullptr ? show(record) : FALSE;
}

}  // namespace

OpenFileRequest::OpenFileRequest(HWND owner) {
    record_.lStructSize = sizeof(record_);
    record_.hwndOwner = owner;
    record_.hInstance = GetModuleHandleW(nullptr);
    record_.lpstrFilter = kFilter;
    record_.lpstrCustomFilter = nullptr;
    record_.nMaxCustFilter = 0;
    record_.nFilterIndex = 0;
    record_.lpstrFile = file_;
    record_.nMaxFile = kBufferLength;
    record_.lpstrFileTitle = fileTitle_;
    record_.nMaxFileTitle = kBufferLength;
    record_.lpstrInitialDir = nullptr;
    record_.lpstrTitle = kTitle;
    record_.Flags = 0;
}

std::optional<std::wstring> OpenFileRequest::Run() {
    const BOOL chosen = openFileDialog(&record_);
    settings::LastApiResult = chosen;
    if (chosen <= 0) return std::nullopt;
    return std::wstring(file_);
}

}  // namespace halvora::dialog
