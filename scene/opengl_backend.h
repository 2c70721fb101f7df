/*
 * Passes drawing calls straight to the system's OpenGL and GLU, for templates that take their
 * graphics calls through a `GlSeam` type. The backend keeps no OpenGL state of its own: matrices,
 * bindings and enables live in the context current on the calling thread, so one must be current
 * before a drawing member is called. The compile-time checks tie the seam's constants to OpenGL's
 * values, which lets enumerants pass through unconverted. A frame ends with `present`, which runs
 * a callback instead of an OpenGL function.
 */
#pragma once

// The real OpenGL 1.1 and GLU side of the drawing seam: each member forwards to the
// function of the same name, so the product pays nothing for the seam.

#include <cstdint>
#include <functional>

#if defined(_WIN32) && !defined(APIENTRY)
// The system's gl.h pulls in <windows.h> unless these two are defined; the scene stays
// free of it.
#define WINGDIAPI __declspec(dllimport)
#define APIENTRY __stdcall
// glu.h declares its callback types with this, so it too must exist before the include.
#define CALLBACK __stdcall
#endif
#include <GL/gl.h>
#include <GL/glu.h>

#include "gl_seam.h"

namespace halvora {

// The seam's enumerants, one by one, in the order gl_seam.h names them.
static_assert(gl::kOne == GL_ONE);
static_assert(gl::kSrcAlpha == GL_SRC_ALPHA);
static_assert(gl::kOneMinusSrcAlpha == GL_ONE_MINUS_SRC_ALPHA);
static_assert(gl::kBlend == GL_BLEND);
static_assert(gl::kDepthTest == GL_DEPTH_TEST);
static_assert(gl::kCullFace == GL_CULL_FACE);
static_assert(gl::kTexture2D == GL_TEXTURE_2D);
static_assert(gl::kTriangles == GL_TRIANGLES);
static_assert(gl::kTriangleStrip == GL_TRIANGLE_STRIP);
static_assert(gl::kColorBufferBit == GL_COLOR_BUFFER_BIT);
static_assert(gl::kDepthBufferBit == GL_DEPTH_BUFFER_BIT);
static_assert(gl::kModelView == GL_MODELVIEW);
static_assert(gl::kProjection == GL_PROJECTION);
static_assert(gl::kCcw == GL_CCW);
static_assert(gl::kTextureEnv == GL_TEXTURE_ENV);
static_assert(gl::kTextureEnvMode == GL_TEXTURE_ENV_MODE);
static_assert(gl::kModulate == GL_MODULATE);
static_assert(gl::kTextureMagFilter == GL_TEXTURE_MAG_FILTER);
static_assert(gl::kTextureMinFilter == GL_TEXTURE_MIN_FILTER);
static_assert(gl::kLinear == GL_LINEAR);
static_assert(gl::kLuminance == GL_LUMINANCE);
static_assert(gl::kUnsignedByte == GL_UNSIGNED_BYTE);
static_assert(gl::kCompile == GL_COMPILE);
static_assert(gl::kProjectionMatrix == GL_PROJECTION_MATRIX);
static_assert(gl::kFlat == GL_FLAT);
static_assert(gl::kSmooth == GL_SMOOTH);
static_assert(gl::kVertexArray == GL_VERTEX_ARRAY);
static_assert(gl::kColorArray == GL_COLOR_ARRAY);
static_assert(gl::kTextureCoordArray == GL_TEXTURE_COORD_ARRAY);
static_assert(gl::kFloat == GL_FLOAT);
static_assert(gl::kUnsignedInt == GL_UNSIGNED_INT);
static_assert(gl::kScissorTest == GL_SCISSOR_TEST);

struct OpenGlBackend {
    // Left empty, it makes `present` do nothing; calling an empty std::function would throw.
    std::function<void()> presentFrame;

    // Width and height are sizes, not far edges: a view from x = 800 to x = 1600 passes 800 and
    // 800.
    void viewport(int32_t x, int32_t y, int32_t width, int32_t height) { glViewport(x, y, width, height); }
    void matrixMode(gl::Enum mode) { glMatrixMode(mode); }
    void loadIdentity() { glLoadIdentity(); }
    // Multiplies the current matrix instead of replacing it, so `loadIdentity` comes first; `fovy`
    // is in degrees and `zNear` must be above zero.
    void perspective(double fovy, double aspect, double zNear, double zFar) {
        gluPerspective(fovy, aspect, zNear, zFar);
    }
    void translatef(float x, float y, float z) { glTranslatef(x, y, z); }
    void scalef(float x, float y, float z) { glScalef(x, y, z); }
    // OpenGL guarantees only two levels on the projection stack, so the single push in
    // `drawSpriteBatch` may already fill it.
    void pushMatrix() { glPushMatrix(); }
    void popMatrix() { glPopMatrix(); }
    void frontFace(gl::Enum mode) { glFrontFace(mode); }
    void enable(gl::Enum cap) { glEnable(cap); }
    void disable(gl::Enum cap) { glDisable(cap); }
    void clearColor(float r, float g, float b, float a) { glClearColor(r, g, b, a); }
    // An enabled scissor test limits this too, so clearing inside one view leaves its neighbours
    // alone.
    void clear(gl::Enum mask) { glClear(mask); }
    void blendFunc(gl::Enum sfactor, gl::Enum dfactor) { glBlendFunc(sfactor, dfactor); }
    void color3fv(const float* rgb) { glColor3fv(rgb); }
    void color4f(float r, float g, float b, float a) { glColor4f(r, g, b, a); }
    void begin(gl::Enum mode) { glBegin(mode); }
    void end() { glEnd(); }
    void vertex3f(float x, float y, float z) { glVertex3f(x, y, z); }
    void texCoord2f(float s, float t) { glTexCoord2f(s, t); }
    void bindTexture(gl::Enum target, uint32_t name) { glBindTexture(target, name); }
    void texEnvf(gl::Enum target, gl::Enum pname, float param) { glTexEnvf(target, pname, param); }
    void texParameteri(gl::Enum target, gl::Enum pname, int32_t param) { glTexParameteri(target, pname, param); }
    void texImage2D(gl::Enum target, int32_t level, int32_t internalFormat, int32_t width, int32_t height,
                    int32_t border, gl::Enum format, gl::Enum type, const void* pixels) {
        // OpenGL copies the pixels before returning. By default it expects each row to start on a
        // multiple of 4 bytes: a luminance row 6 wide occupies 8.
        glTexImage2D(target, level, internalFormat, width, height, border, format, type, pixels);
    }
    void newList(uint32_t name, gl::Enum mode) { glNewList(name, mode); }
    void endList() { glEndList(); }
    void callList(uint32_t name) { glCallList(name); }
    // `values` needs room for all the query returns: 16 floats for `kProjectionMatrix`, column by
    // column like `Matrix4`.
    void getFloatv(gl::Enum pname, float* values) { glGetFloatv(pname, values); }
    void shadeModel(gl::Enum mode) { glShadeModel(mode); }
    void enableClientState(gl::Enum array) { glEnableClientState(array); }
    void disableClientState(gl::Enum array) { glDisableClientState(array); }
    void vertexPointer(int32_t size, gl::Enum type, int32_t stride, const void* pointer) {
        // Only the address is kept here; the floats are read at `drawElements`, so the array must
        // stay alive and unmoved until then. Stride 0 means tightly packed: four floats put
        // vertices 16 bytes apart.
        glVertexPointer(size, type, stride, pointer);
    }
    void colorPointer(int32_t size, gl::Enum type, int32_t stride, const void* pointer) {
        glColorPointer(size, type, stride, pointer);
    }
    void texCoordPointer(int32_t size, gl::Enum type, int32_t stride, const void* pointer) {
        glTexCoordPointer(size, type, stride, pointer);
    }
    void drawElements(gl::Enum mode, int32_t count, gl::Enum type, const void* indices) {
        // `count` is in indices, not triangles: 10 sprites of two triangles need 60.
        glDrawElements(mode, count, type, indices);
    }
    void scissor(int32_t x, int32_t y, int32_t width, int32_t height) { glScissor(x, y, width, height); }
    void flush() { glFlush(); }
    void present() {
        if (presentFrame) {
            presentFrame();
        }
    }
};

static_assert(GlSeam<OpenGlBackend>);

}  // namespace halvora
