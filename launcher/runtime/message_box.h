#pragma once
// A message box with an OK button only and no icon; returns when the user has closed it.
#include <string>

namespace halvora::runtime {

void ShowOkMessage(const std::wstring& text, const std::wstring& title);

}  // namespace halvora::runtime
