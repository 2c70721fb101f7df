#pragma once
// Texts between the system's ANSI code page, in which the settings file and the ANSI platform
// calls hold them, and the wide calls through which the launcher shows and finds things.
#include <optional>
#include <string>
#include <string_view>

namespace halvora::runtime {

std::wstring WideFromAnsi(std::string_view text);
// Empty when a character has no form in the ANSI code page.
std::optional<std::string> AnsiFromWide(std::wstring_view text);

}  // namespace halvora::runtime
