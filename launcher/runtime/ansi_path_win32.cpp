/*
 * Supplies AnsiPathFrom with this system's code page and short names.
 */
#include "runtime/ansi_path.h"
#include "runtime/ansi_text.h"
#include "runtime/path_forms.h"

namespace halvora::runtime {

std::optional<std::string> AnsiPathOf(const std::wstring& path) {
    return AnsiPathFrom(
        path, [](const std::wstring& text) { return AnsiFromWide(text); },
        [](const std::wstring& text) -> std::optional<std::wstring> {
            std::wstring shortForm = ShortPathForm(text);
            // An empty text must become "nothing" here: AnsiFromWide would accept it and give an
            // empty path as the result.
            if (shortForm.empty()) return std::nullopt;
            return shortForm;
        });
}

}  // namespace halvora::runtime
