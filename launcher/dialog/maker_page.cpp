/*
 * Opens the built-in address through the shell in a normal window.
 */
#include "dialog/maker_page.h"

#include <shellapi.h>

namespace halvora::dialog {

void OpenMakerPage(HWND owner) { ShellExecuteW(owner, L"open", MakerPageAddress, L"", L"", SW_SHOWNORMAL); }

}  // namespace halvora::dialog
