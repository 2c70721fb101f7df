#pragma once

#include <vector>

#include "scene/colour.h"
#include "scene/null_gl.h"
#include "scene/trail.h"

namespace halvora {

// One drawn point: the colour, translation and taper scale given to OpenGL.
struct DrawRecord {
    Rgb colour{};
    Vec3f position;
    float scale = 1.0f;
};

// Draws nothing; while `keeping` it lists every drawn point in drawing order.
struct DrawCollector : NullGl {
    bool keeping = false;
    std::vector<DrawRecord> draws;

    void color3fv(const float* rgb) { current.colour = {rgb[0], rgb[1], rgb[2]}; }
    void translatef(float x, float y, float z) { current.position = {x, y, z}; }
    void scalef(float x, float, float) { current.scale = x; }
    void callList(uint32_t) {
        if (keeping) {
            draws.push_back(current);
        }
    }
    void popMatrix() { current.scale = 1.0f; }

private:
    DrawRecord current;
};

}  // namespace halvora
