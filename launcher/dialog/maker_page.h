#pragma once
// The maker's web page, opened by the dialog's "その他の作品" button. Its address is fixed when
// the launcher is built (HALVORA_MAKER_PAGE_ADDRESS) and never read from any input.
#include <windows.h>

namespace halvora::dialog {

inline constexpr wchar_t MakerPageAddress[] = L"" HALVORA_MAKER_PAGE_ADDRESS;

// The shell's "open" verb on the address, owned by `owner`; the result is not looked at.
void OpenMakerPage(HWND owner);

}  // namespace halvora::dialog
