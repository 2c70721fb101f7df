#pragma once
// Texts between the settings (kept in the system's ANSI code page, as the settings file holds
// them) and the wide calls through which the dialog shows text.
#include <optional>
#include <string>
#include <string_view>

namespace halvora::dialog {

std::wstring WideFromAnsi(std::string_view text);
// Empty when a character has no form in the ANSI code page.
std::optional<std::string> AnsiFromWide(std::wstring_view text);

}  // namespace halvora::dialog
