/*
 * Scans the traits once and answers with an index into the caller's list.
 */
#include "glx_config_choice.h"

namespace halvora {

std::optional<std::size_t> chooseConfigForVisual(std::span<const GlxConfigTraits> configs, unsigned long visualId) {
    std::optional<std::size_t> singleBuffered;
    for (std::size_t i = 0; i < configs.size(); ++i) {
        if (configs[i].visualId != visualId) {
            continue;
        }
        if (configs[i].doubleBuffered) {
            return i;
        }
        // Only the first is kept, and the search goes on for a double-buffered one.
        if (!singleBuffered) {
            singleBuffered = i;
        }
    }
    return singleBuffered;
}

}  // namespace halvora
