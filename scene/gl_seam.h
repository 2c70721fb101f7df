#pragma once

#include <cstdint>

// The drawing code is written against a "GL" type passed as a template argument: the
// product passes OpenGlBackend (inline forwarding to OpenGL, opengl_backend.h), tests a
// recorder, the tools a value collector. GlSeam (below) is what such a type provides.
// Enumerants are passed as the numbers OpenGL 1.1 defines; the names below carry them, and
// opengl_backend.h checks each against OpenGL's own.

namespace halvora::gl {

using Enum = uint32_t;

inline constexpr Enum kOne = 1;
inline constexpr Enum kSrcAlpha = 0x0302;
inline constexpr Enum kOneMinusSrcAlpha = 0x0303;
inline constexpr Enum kBlend = 0x0BE2;
inline constexpr Enum kDepthTest = 0x0B71;
inline constexpr Enum kCullFace = 0x0B44;
inline constexpr Enum kTexture2D = 0x0DE1;
inline constexpr Enum kTriangles = 0x0004;
inline constexpr Enum kTriangleStrip = 0x0005;
inline constexpr Enum kColorBufferBit = 0x4000;
inline constexpr Enum kDepthBufferBit = 0x0100;
inline constexpr Enum kModelView = 0x1700;
inline constexpr Enum kProjection = 0x1701;
inline constexpr Enum kCcw = 0x0901;
inline constexpr Enum kTextureEnv = 0x2300;
inline constexpr Enum kTextureEnvMode = 0x2200;
inline constexpr Enum kModulate = 0x2100;
inline constexpr Enum kTextureMagFilter = 0x2800;
inline constexpr Enum kTextureMinFilter = 0x2801;
inline constexpr Enum kLinear = 0x2601;
inline constexpr Enum kLuminance = 0x1909;
inline constexpr Enum kUnsignedByte = 0x1401;
inline constexpr Enum kCompile = 0x1300;
inline constexpr Enum kProjectionMatrix = 0x0BA7;
inline constexpr Enum kFlat = 0x1D00;
inline constexpr Enum kSmooth = 0x1D01;
inline constexpr Enum kVertexArray = 0x8074;
inline constexpr Enum kColorArray = 0x8076;
inline constexpr Enum kTextureCoordArray = 0x8078;
inline constexpr Enum kFloat = 0x1406;
inline constexpr Enum kUnsignedInt = 0x1405;
inline constexpr Enum kScissorTest = 0x0C11;

// The one texture and the one display list of the scene.
inline constexpr uint32_t kGlowTexture = 1;
inline constexpr uint32_t kSpriteList = 1;

}  // namespace halvora::gl

namespace halvora {

// The OpenGL 1.1 and GLU calls the scene makes, each named after its function without the
// gl prefix (perspective is gluPerspective), and present, which shows the finished frame.
template <class Gl>
concept GlSeam = requires(Gl& gl, gl::Enum e, uint32_t name, int32_t i, float f, double d, const float* rgb,
                          float* values, const void* data) {
    gl.viewport(i, i, i, i);
    gl.matrixMode(e);
    gl.loadIdentity();
    gl.perspective(d, d, d, d);
    gl.translatef(f, f, f);
    gl.scalef(f, f, f);
    gl.pushMatrix();
    gl.popMatrix();
    gl.frontFace(e);
    gl.enable(e);
    gl.disable(e);
    gl.clearColor(f, f, f, f);
    gl.clear(e);
    gl.blendFunc(e, e);
    gl.color3fv(rgb);
    gl.color4f(f, f, f, f);
    gl.begin(e);
    gl.end();
    gl.vertex3f(f, f, f);
    gl.texCoord2f(f, f);
    gl.bindTexture(e, name);
    gl.texEnvf(e, e, f);
    gl.texParameteri(e, e, i);
    gl.texImage2D(e, i, i, i, i, i, e, e, data);
    gl.newList(name, e);
    gl.endList();
    gl.callList(name);
    gl.getFloatv(e, values);
    gl.shadeModel(e);
    gl.enableClientState(e);
    gl.disableClientState(e);
    gl.vertexPointer(i, e, i, data);
    gl.colorPointer(i, e, i, data);
    gl.texCoordPointer(i, e, i, data);
    gl.drawElements(e, i, e, data);
    gl.scissor(i, i, i, i);
    gl.flush();
    gl.present();
};

}  // namespace halvora
