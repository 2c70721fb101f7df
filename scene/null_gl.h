/*
 * Accepts each call that GlSeam asks for and ignores it, so the drawing templates can run without
 * an OpenGL context.
 */
#pragma once

#include <cstdint>

#include "gl_seam.h"

namespace halvora {

// A GL type that draws nothing; tools and tests derive from it and keep what they need.
struct NullGl {
    // None of these methods is virtual. A derived type replaces one by declaring it again, which
    // works because the templates call the derived type itself; through a NullGl reference the
    // empty version would run.
    void viewport(int32_t, int32_t, int32_t, int32_t) {}
    void matrixMode(gl::Enum) {}
    void loadIdentity() {}
    void perspective(double, double, double, double) {}
    void translatef(float, float, float) {}
    void scalef(float, float, float) {}
    void pushMatrix() {}
    void popMatrix() {}
    void frontFace(gl::Enum) {}
    void enable(gl::Enum) {}
    void disable(gl::Enum) {}
    void clearColor(float, float, float, float) {}
    void clear(gl::Enum) {}
    void blendFunc(gl::Enum, gl::Enum) {}
    void color3fv(const float*) {}
    void color4f(float, float, float, float) {}
    void begin(gl::Enum) {}
    void end() {}
    void vertex3f(float, float, float) {}
    void texCoord2f(float, float) {}
    void bindTexture(gl::Enum, uint32_t) {}
    void texEnvf(gl::Enum, gl::Enum, float) {}
    void texParameteri(gl::Enum, gl::Enum, int32_t) {}
    void texImage2D(gl::Enum, int32_t, int32_t, int32_t, int32_t, int32_t, gl::Enum, gl::Enum, const void*) {}
    void newList(uint32_t, gl::Enum) {}
    void endList() {}
    void callList(uint32_t) {}
    // Leaves the caller's values untouched. currentProjection therefore returns the identity
    // matrix it started with, and fadeStripHalfWidth its minimum of 5.
    void getFloatv(gl::Enum, float*) {}
    void shadeModel(gl::Enum) {}
    void enableClientState(gl::Enum) {}
    void disableClientState(gl::Enum) {}
    void vertexPointer(int32_t, gl::Enum, int32_t, const void*) {}
    void colorPointer(int32_t, gl::Enum, int32_t, const void*) {}
    void texCoordPointer(int32_t, gl::Enum, int32_t, const void*) {}
    void drawElements(gl::Enum, int32_t, gl::Enum, const void*) {}
    void scissor(int32_t, int32_t, int32_t, int32_t) {}
    void flush() {}
    void present() {}
};

// Stops the build here if GlSeam gains a call this type lacks, rather than in whichever template
// is used first.
static_assert(GlSeam<NullGl>);

}  // namespace halvora
