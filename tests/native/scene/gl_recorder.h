/*
 * Provides a GL type that draws nothing and writes down each call, so tests can compare what the
 * scene asked for with an expected list. Scene code calls its methods as it would a real backend;
 * each turns its arguments into doubles and appends a GlCall through add(). Pointers are left out
 * of the arguments and kept in separate fields instead. The one answer it gives back is the
 * projection matrix, which the test sets before drawing.
 */
#pragma once

#include <algorithm>
#include <cstdint>
#include <ostream>
#include <string>
#include <vector>

#include "scene/gl_seam.h"
#include "scene/pipeline_matrix.h"

namespace halvora::testing {

// One OpenGL call as the scene made it: the function's name and its arguments.
struct GlCall {
    std::string name;
    // A double holds a float or a 32-bit integer exactly, so widening loses nothing and calls can
    // be compared for equality. An expected value must start from the same float: 0.02f matches,
    // the double 0.02 does not.
    std::vector<double> args;
    bool operator==(const GlCall&) const = default;
};

// GoogleTest prints a GlCall through this operator when a comparison fails, for example as
// glVertex3f(-5, -4, 0). It has to stay in GlCall's namespace to be found. Streams show six digits
// by default, so two arguments that differ may look alike.
inline std::ostream& operator<<(std::ostream& out, const GlCall& call) {
    out << call.name << '(';
    for (std::size_t i = 0; i < call.args.size(); ++i) {
        out << (i == 0 ? "" : ", ") << call.args[i];
    }
    return out << ')';
}

// A GL type that records every call in order.
struct GlRecorder {
    // Grows until the test clears it; a new frame does not start a new list.
    std::vector<GlCall> calls;

    // Integer variables need the explicit double(...) in the callers below, since a braced list
    // rejects that narrowing conversion. Floats widen without it.
    void add(std::string name, std::vector<double> args = {}) { calls.push_back({std::move(name), std::move(args)}); }

    void viewport(int32_t x, int32_t y, int32_t w, int32_t h) {
        add("glViewport", {double(x), double(y), double(w), double(h)});
    }
    void matrixMode(gl::Enum mode) { add("glMatrixMode", {double(mode)}); }
    void loadIdentity() { add("glLoadIdentity"); }
    // Only noted: neither this nor the matrix calls around it change the projection field.
    void perspective(double fovy, double aspect, double zNear, double zFar) {
        add("gluPerspective", {fovy, aspect, zNear, zFar});
    }
    void translatef(float x, float y, float z) { add("glTranslatef", {x, y, z}); }
    void scalef(float x, float y, float z) { add("glScalef", {x, y, z}); }
    void pushMatrix() { add("glPushMatrix"); }
    void popMatrix() { add("glPopMatrix"); }
    void frontFace(gl::Enum mode) { add("glFrontFace", {double(mode)}); }
    void enable(gl::Enum cap) { add("glEnable", {double(cap)}); }
    void disable(gl::Enum cap) { add("glDisable", {double(cap)}); }
    void clearColor(float r, float g, float b, float a) { add("glClearColor", {r, g, b, a}); }
    void clear(gl::Enum mask) { add("glClear", {double(mask)}); }
    void blendFunc(gl::Enum s, gl::Enum d) { add("glBlendFunc", {double(s), double(d)}); }
    // Copies the three floats at once, so the caller may reuse its array after the call.
    void color3fv(const float* rgb) { add("glColor3fv", {rgb[0], rgb[1], rgb[2]}); }
    void color4f(float r, float g, float b, float a) { add("glColor4f", {r, g, b, a}); }
    void begin(gl::Enum mode) { add("glBegin", {double(mode)}); }
    void end() { add("glEnd"); }
    void vertex3f(float x, float y, float z) { add("glVertex3f", {x, y, z}); }
    void texCoord2f(float s, float t) { add("glTexCoord2f", {s, t}); }
    void bindTexture(gl::Enum target, uint32_t name) { add("glBindTexture", {double(target), double(name)}); }
    void texEnvf(gl::Enum target, gl::Enum pname, float param) {
        add("glTexEnvf", {double(target), double(pname), param});
    }
    void texParameteri(gl::Enum target, gl::Enum pname, int32_t param) {
        add("glTexParameteri", {double(target), double(pname), double(param)});
    }
    void texImage2D(gl::Enum target, int32_t level, int32_t internalFormat, int32_t width, int32_t height,
                    int32_t border, gl::Enum format, gl::Enum type, const void* pixels) {
        lastPixels = pixels;
        add("glTexImage2D", {double(target), double(level), double(internalFormat), double(width), double(height),
                             double(border), double(format), double(type)});
    }
    void newList(uint32_t name, gl::Enum mode) { add("glNewList", {double(name), double(mode)}); }
    void endList() { add("glEndList"); }
    // Adds a single entry and does not replay the calls recorded between glNewList and glEndList.
    void callList(uint32_t name) { add("glCallList", {double(name)}); }
    // Fills in values for the projection matrix only, writing all its elements, so the caller's
    // array must have room for them. For another name the array stays as it was.
    void getFloatv(gl::Enum pname, float* values) {
        add("glGetFloatv", {double(pname)});
        if (pname == gl::kProjectionMatrix) {
            std::copy(projection.begin(), projection.end(), values);
        }
    }
    void shadeModel(gl::Enum mode) { add("glShadeModel", {double(mode)}); }
    void enableClientState(gl::Enum array) { add("glEnableClientState", {double(array)}); }
    void disableClientState(gl::Enum array) { add("glDisableClientState", {double(array)}); }
    // Keeps the address, not the contents. It can be read later only while the caller's array is
    // alive and has not been reallocated.
    void vertexPointer(int32_t size, gl::Enum type, int32_t stride, const void* pointer) {
        vertices = static_cast<const float*>(pointer);
        add("glVertexPointer", {double(size), double(type), double(stride)});
    }
    void colorPointer(int32_t size, gl::Enum type, int32_t stride, const void* pointer) {
        colours = static_cast<const float*>(pointer);
        add("glColorPointer", {double(size), double(type), double(stride)});
    }
    void texCoordPointer(int32_t size, gl::Enum type, int32_t stride, const void* pointer) {
        texCoords = static_cast<const float*>(pointer);
        add("glTexCoordPointer", {double(size), double(type), double(stride)});
    }
    void drawElements(gl::Enum mode, int32_t count, gl::Enum type, const void* pointer) {
        indices = static_cast<const uint32_t*>(pointer);
        add("glDrawElements", {double(mode), double(count), double(type)});
    }
    void scissor(int32_t x, int32_t y, int32_t w, int32_t h) {
        add("glScissor", {double(x), double(y), double(w), double(h)});
    }
    void flush() { add("glFlush"); }
    // Not an OpenGL function, hence the name without a prefix; it marks where a frame is handed to
    // the screen.
    void present() { add("present"); }

    // The address last given to texImage2D, or null before the first upload. The recorder does not
    // own the pixels.
    const void* lastPixels = nullptr;
    // What glGetFloatv(GL_PROJECTION_MATRIX) answers.
    Matrix4 projection = kIdentityMatrix;
    // The arrays last handed over.
    const float* vertices = nullptr;
    const float* colours = nullptr;
    const float* texCoords = nullptr;
    const uint32_t* indices = nullptr;
};

// Makes a method that is missing or has the wrong signature fail here, at compile time, and not
// inside a drawing template.
static_assert(GlSeam<GlRecorder>);

}  // namespace halvora::testing
