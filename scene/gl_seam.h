#pragma once

#include <cstdint>

// The drawing code is written against a "GL" type passed as a template argument: the
// product passes OpenGlBackend (inline forwarding to OpenGL, opengl_backend.h), tests a
// recorder, the trace tool a value collector. A GL type provides these members:
//
//   viewport(x, y, width, height)        matrixMode(mode)        loadIdentity()
//   perspective(fovy, aspect, zNear, zFar)                       translatef(x, y, z)
//   scalef(x, y, z)     pushMatrix()     popMatrix()             frontFace(mode)
//   enable(cap)         disable(cap)     clearColor(r, g, b, a)  clear(mask)
//   blendFunc(sfactor, dfactor)          color3fv(const float rgb[3])
//   color4f(r, g, b, a) begin(mode)      end()                   vertex3f(x, y, z)
//   texCoord2f(s, t)    bindTexture(target, name)                texEnvf(target, pname, param)
//   texParameteri(target, pname, param)
//   texImage2D(target, level, internalFormat, width, height, border, format, type, pixels)
//   newList(name, mode) endList()        callList(name)
//   flush()             present()        (present shows the finished frame)
//   getFloatv(pname, values)             shadeModel(mode)
//   enableClientState(array)             disableClientState(array)
//   vertexPointer(size, type, stride, pointer)   colorPointer(size, type, stride, pointer)
//   texCoordPointer(size, type, stride, pointer) drawElements(mode, count, type, indices)
//   scissor(x, y, width, height)
//
// Enumerants are passed as the numbers OpenGL 1.1 defines; the names below carry them.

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
