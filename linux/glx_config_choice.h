#pragma once

#include <cstddef>
#include <optional>
#include <span>

namespace halvora {

// What the choice needs to know of one GLX frame-buffer configuration that can draw
// RGBA into windows.
struct GlxConfigTraits {
    unsigned long visualId = 0;
    bool doubleBuffered = false;
};

// The configuration to draw into a window of the given visual: the first double-buffered
// one of that visual in the list (GLX lists them best first), else the first of that
// visual; none when the visual offers no OpenGL at all.
std::optional<std::size_t> chooseConfigForVisual(std::span<const GlxConfigTraits> configs, unsigned long visualId);

}  // namespace halvora
