#pragma once

#include "scene/null_gl.h"
#include "scene/opengl_backend.h"

namespace halvora {

// Steps and collects like a frame, but draws nothing; the projection is the current context's,
// so the collected sprites sit where a frame would draw them.
struct CollectingGl : NullGl {
    void getFloatv(gl::Enum pname, float* values) { glGetFloatv(pname, values); }
};

}  // namespace halvora
