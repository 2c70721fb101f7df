#include "graphics_state.h"

namespace halvora::renderer {

// Filled while the window is created and emptied again when it is destroyed.
GraphicsState& graphics() {
    static GraphicsState state;
    return state;
}

}  // namespace halvora::renderer
