/*
 * Both directions call the platform twice, first for the length and then for the text. Lengths are
 * passed explicitly, so no terminating NUL is counted.
 */
#include "runtime/ansi_text.h"

#include <windows.h>

namespace halvora::runtime {

std::wstring WideFromAnsi(std::string_view text) {
    // The platform treats a length of 0 as an error, so empty text is answered here.
    if (text.empty()) return {};
    const int length = static_cast<int>(text.size());
    const int needed = MultiByteToWideChar(CP_ACP, 0, text.data(), length, nullptr, 0);
    std::wstring wide(static_cast<std::size_t>(needed), L'\0');
    MultiByteToWideChar(CP_ACP, 0, text.data(), length, wide.data(), needed);
    return wide;
}

std::optional<std::string> AnsiFromWide(std::wstring_view text) {
    if (text.empty()) return std::string();
    const int length = static_cast<int>(text.size());
    BOOL lossy = FALSE;
    // Without best-fit matching, a character the code page lacks sets `lossy` instead of turning
    // into a similar letter, which could name a different file.
    const int needed =
        WideCharToMultiByte(CP_ACP, WC_NO_BEST_FIT_CHARS, text.data(), length, nullptr, 0, nullptr, &lossy);
    if (needed <= 0 || lossy) return std::nullopt;
    std::string ansi(static_cast<std::size_t>(needed), '\0');
    WideCharToMultiByte(CP_ACP, WC_NO_BEST_FIT_CHARS, text.data(), length, ansi.data(), needed, nullptr, nullptr);
    return ansi;
}

}  // namespace halvora::runtime
