/*
 * Picks the mode letter and the preview handle out of the argument text by fixed positions: "/p
 * 1234" gives 'P' and 1234.
 */
#include "startup/command_line.h"

#include <cmath>
#include <string>

#include "runtime/number_text.h"

namespace halvora::startup {

wchar_t ModeLetter(std::wstring_view argumentText) {
    if (argumentText.size() < 2) return 0;
    const wchar_t letter = argumentText[1];
    return letter >= L'a' && letter <= L'z' ? static_cast<wchar_t>(letter - L'a' + L'A') : letter;
}

std::int32_t PreviewHandleValue(std::wstring_view argumentText) {
    if (argumentText.size() < 4) return 0;
    std::string narrow;
    for (const wchar_t c : argumentText.substr(3)) {
        // A character outside ASCII cannot belong to a number: it ends the reading.
        narrow.push_back(static_cast<std::uint32_t>(c) < 0x80 ? static_cast<char>(c) : '\x01');
    }
    double value = std::nearbyint(runtime::ReadNumber(narrow));
    // 4294967295 becomes -1 here; left as it is, it would not fit and would give 0.
    if (value >= 2147483648.0 && value <= 4294967295.0) value -= 4294967296.0;
    return runtime::ToInt32(value).value_or(0);
}

}  // namespace halvora::startup
