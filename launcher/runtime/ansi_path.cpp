/*
 * Tries the path as it is and asks for the short form only when the code page cannot spell it.
 */
#include "runtime/ansi_path.h"

namespace halvora::runtime {

std::optional<std::string> AnsiPathFrom(const std::wstring& path, const AnsiOf& ansiOf,
                                        const ShortFormOf& shortFormOf) {
    if (std::optional<std::string> spelled = ansiOf(path)) return spelled;
    if (const std::optional<std::wstring> shortForm = shortFormOf(path)) return ansiOf(*shortForm);
    return std::nullopt;
}

}  // namespace halvora::runtime
