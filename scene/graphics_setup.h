#pragma once

#include <cstdint>

#include "gl_seam.h"
#include "glow_image.h"
#include "scene_state.h"

namespace halvora {

struct ClientRect {
    int32_t left = 0;
    int32_t top = 0;
    int32_t right = 0;
    int32_t bottom = 0;
    bool operator==(const ClientRect&) const = default;
};

inline constexpr double kFieldOfViewDegrees = 100.0;
inline constexpr double kNearPlane = 0.01;
inline constexpr double kFarPlane = 200.0;
inline constexpr float kViewerDistance = 2.5f;

// Width over height of the projection. For a client rectangle at (0, 0) this is right / bottom.
double viewAspect(const ClientRect& rect);
// 1 / trailLength.
float brightnessStepFor(int32_t trailLength);

// Texture 1 from the glow image and display list 1, the textured glow square.
template <GlSeam Gl>
void buildGlowSprite(Gl& gl, const GlowImage& image, int32_t spriteSize) {
    gl.enable(gl::kTexture2D);
    gl.bindTexture(gl::kTexture2D, gl::kGlowTexture);
    gl.texEnvf(gl::kTextureEnv, gl::kTextureEnvMode, static_cast<float>(gl::kModulate));
    gl.texParameteri(gl::kTexture2D, gl::kTextureMagFilter, static_cast<int32_t>(gl::kLinear));
    gl.texParameteri(gl::kTexture2D, gl::kTextureMinFilter, static_cast<int32_t>(gl::kLinear));
    gl.texImage2D(gl::kTexture2D, 0, 1, kGlowImageSize, kGlowImageSize, 0, gl::kLuminance, gl::kUnsignedByte,
                  image.data());

    const float s = spriteHalfSize(spriteSize);
    gl.newList(gl::kSpriteList, gl::kCompile);
    gl.bindTexture(gl::kTexture2D, gl::kGlowTexture);
    gl.begin(gl::kTriangles);
    gl.texCoord2f(0.0f, 0.0f);
    gl.vertex3f(-s, -s, 0.0f);
    gl.texCoord2f(1.0f, 0.0f);
    gl.vertex3f(s, -s, 0.0f);
    gl.texCoord2f(1.0f, 1.0f);
    gl.vertex3f(s, s, 0.0f);
    gl.texCoord2f(0.0f, 0.0f);
    gl.vertex3f(-s, -s, 0.0f);
    gl.texCoord2f(1.0f, 1.0f);
    gl.vertex3f(s, s, 0.0f);
    gl.texCoord2f(0.0f, 1.0f);
    gl.vertex3f(-s, s, 0.0f);
    gl.end();
    gl.endList();
}

// The viewport and the fixed projection for a view of the given rectangle (window
// coordinates, OpenGL's origin); the model-view matrix is left current and reset. Set-up
// calls it once; a window that changes size calls it again.
template <GlSeam Gl>
void setViewAndProjection(Gl& gl, const ClientRect& rect) {
    gl.viewport(rect.left, rect.top, rect.right - rect.left, rect.bottom - rect.top);
    gl.matrixMode(gl::kProjection);
    gl.loadIdentity();
    gl.perspective(kFieldOfViewDegrees, viewAspect(rect), kNearPlane, kFarPlane);
    gl.translatef(0.0f, 0.0f, -kViewerDistance);
    gl.matrixMode(gl::kModelView);
    gl.loadIdentity();
}

// Viewport, projection, fixed state, glow sprite, brightnessStep and the scene, with
// the rendering context current. The generator must have been seeded before.
template <GlSeam Gl>
void setUpSceneGraphics(Gl& gl, SceneState& state, const ClientRect& rect) {
    setViewAndProjection(gl, rect);
    gl.frontFace(gl::kCcw);
    gl.enable(gl::kCullFace);
    gl.clearColor(0.0f, 0.0f, 0.0f, 1.0f);
    gl.clear(gl::kColorBufferBit | gl::kDepthBufferBit);
    state.glowImage = makeGlowImage();
    buildGlowSprite(gl, state.glowImage, state.settings.spriteSize);
    state.brightnessStep = brightnessStepFor(state.settings.trailLength);
    createScene(state);
}

}  // namespace halvora
