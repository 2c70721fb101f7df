/*
 * Shows the system's modal message box without an owner, so no launcher window is disabled
 * meanwhile.
 */
#include "runtime/message_box.h"

#include <windows.h>

namespace halvora::runtime {

void ShowOkMessage(const std::wstring& text, const std::wstring& title) {
    MessageBoxW(nullptr, text.c_str(), title.c_str(), MB_OK);
}

}  // namespace halvora::runtime
