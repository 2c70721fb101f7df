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
#define CALLBACK __stdcall
#endif
#include <GL/gl.h>
#include <GL/glu.h>

#include "gl_seam.h"

namespace halvora {

static_assert(gl::kOne == GL_ONE && gl::kSrcAlpha == GL_SRC_ALPHA && gl::kOneMinusSrcAlpha == GL_ONE_MINUS_SRC_ALPHA &&
              gl::kBlend == GL_BLEND && gl::kDepthTest == GL_DEPTH_TEST && gl::kCullFace == GL_CULL_FACE &&
              gl::kTexture2D == GL_TEXTURE_2D && gl::kTriangles == GL_TRIANGLES &&
              gl::kTriangleStrip == GL_TRIANGLE_STRIP && gl::kColorBufferBit == GL_COLOR_BUFFER_BIT &&
              gl::kDepthBufferBit == GL_DEPTH_BUFFER_BIT && gl::kModelView == GL_MODELVIEW &&
              gl::kProjection == GL_PROJECTION && gl::kCcw == GL_CCW && gl::kTextureEnv == GL_TEXTURE_ENV &&
              gl::kTextureEnvMode == GL_TEXTURE_ENV_MODE && gl::kModulate == GL_MODULATE &&
              gl::kTextureMagFilter == GL_TEXTURE_MAG_FILTER && gl::kTextureMinFilter == GL_TEXTURE_MIN_FILTER &&
              gl::kLinear == GL_LINEAR && gl::kLuminance == GL_LUMINANCE && gl::kUnsignedByte == GL_UNSIGNED_BYTE &&
              gl::kCompile == GL_COMPILE && gl::kProjectionMatrix == GL_PROJECTION_MATRIX && gl::kFlat == GL_FLAT &&
              gl::kSmooth == GL_SMOOTH && gl::kVertexArray == GL_VERTEX_ARRAY && gl::kColorArray == GL_COLOR_ARRAY &&
              gl::kTextureCoordArray == GL_TEXTURE_COORD_ARRAY && gl::kFloat == GL_FLOAT &&
              gl::kUnsignedInt == GL_UNSIGNED_INT);

struct OpenGlBackend {
    std::function<void()> presentFrame;

    void viewport(int32_t x, int32_t y, int32_t width, int32_t height) { glViewport(x, y, width, height); }
    void matrixMode(gl::Enum mode) { glMatrixMode(mode); }
    void loadIdentity() { glLoadIdentity(); }
    void perspective(double fovy, double aspect, double zNear, double zFar) {
        gluPerspective(fovy, aspect, zNear, zFar);
    }
    void translatef(float x, float y, float z) { glTranslatef(x, y, z); }
    void scalef(float x, float y, float z) { glScalef(x, y, z); }
    void pushMatrix() { glPushMatrix(); }
    void popMatrix() { glPopMatrix(); }
    void frontFace(gl::Enum mode) { glFrontFace(mode); }
    void enable(gl::Enum cap) { glEnable(cap); }
    void disable(gl::Enum cap) { glDisable(cap); }
    void clearColor(float r, float g, float b, float a) { glClearColor(r, g, b, a); }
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
        glTexImage2D(target, level, internalFormat, width, height, border, format, type, pixels);
    }
    void newList(uint32_t name, gl::Enum mode) { glNewList(name, mode); }
    void endList() { glEndList(); }
    void callList(uint32_t name) { glCallList(name); }
    void getFloatv(gl::Enum pname, float* values) { glGetFloatv(pname, values); }
    void shadeModel(gl::Enum mode) { glShadeModel(mode); }
    void enableClientState(gl::Enum array) { glEnableClientState(array); }
    void disableClientState(gl::Enum array) { glDisableClientState(array); }
    void vertexPointer(int32_t size, gl::Enum type, int32_t stride, const void* pointer) {
        glVertexPointer(size, type, stride, pointer);
    }
    void colorPointer(int32_t size, gl::Enum type, int32_t stride, const void* pointer) {
        glColorPointer(size, type, stride, pointer);
    }
    void texCoordPointer(int32_t size, gl::Enum type, int32_t stride, const void* pointer) {
        glTexCoordPointer(size, type, stride, pointer);
    }
    void drawElements(gl::Enum mode, int32_t count, gl::Enum type, const void* indices) {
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

}  // namespace halvora
