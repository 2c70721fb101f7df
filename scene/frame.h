#pragma once

#include <array>
#include <cstdint>

#include "colour.h"
#include "flow_field.h"
#include "gl_seam.h"
#include "pipeline_matrix.h"
#include "scene_state.h"
#include "spin.h"
#include "sprite_batch.h"
#include "trail.h"

namespace halvora {

// Sprite scale by steps from the head: sines of 15, 30, 45, 60 and 75 degrees.
inline constexpr std::array<float, 5> kTaperScales{0.259f, 0.5f, 0.707f, 0.866f, 0.966f};

// Alpha of the black fade strip for a nonzero blurAmount.
float fadeAlpha(int32_t blurAmount);

// The fade strip spans x from -5 to 5 and y from -4 to 4 in the scene's origin plane. That
// covers the view up to an aspect of about 1.678; a wider view (16:9, 21:9) gets a strip
// wide enough to reach its side edges, as seen through `projection`, so no column of the
// picture is left unfaded.
inline constexpr float kFadeStripHalfWidth = 5.0f;
inline constexpr float kFadeStripHalfHeight = 4.0f;
float fadeStripHalfWidth(const Matrix4& projection);

// A point's position turned about the vertical axis.
inline Vec3f spunPosition(const SpinState& spin, const TrailPoint& p) {
    const double c = spin.spinCos;
    const double s = spin.spinSin;
    return {static_cast<float>(c * p.x + s * p.z), p.y, static_cast<float>(c * p.z - s * p.x)};
}

// What drawing a trail needs from the frame and the scene.
struct TrailView {
    SpinState spin;
    float brightnessStep = 0.0f;
    DerivedValues derived;
};

// Walks a trail from its oldest point to its head, hands each point's sprite to `draw` and
// ages the point once drawn.
template <class DrawSprite>
void walkTrail(Trail& trail, const TrailView& view, DrawSprite&& draw) {
    const int32_t length = trail.length();
    float brightness = view.brightnessStep;
    int32_t index = trail.head;
    for (int32_t j = 0; j < length; ++j) {
        index = index + 1 == length ? 0 : index + 1;
        TrailPoint& point = trail.points[static_cast<std::size_t>(index)];
        Sprite sprite{hueToRgb(point.hue, point.saturation, brightness), spunPosition(view.spin, point)};
        const int32_t stepsFromHead = length - 1 - j;
        if (stepsFromHead < static_cast<int32_t>(kTaperScales.size())) {
            sprite.tapered = true;
            sprite.scale = kTaperScales[static_cast<std::size_t>(stepsFromHead)];
        }
        draw(sprite);
        agePoint(point, view.derived);
        brightness = static_cast<float>(static_cast<double>(brightness) + static_cast<double>(view.brightnessStep));
    }
}

// One sprite on its own: colour, a matrix of its own, the display list.
template <GlSeam Gl>
void drawSpriteAlone(Gl& gl, const Sprite& sprite) {
    gl.color3fv(sprite.colour.data());
    gl.pushMatrix();
    gl.translatef(sprite.position.x, sprite.position.y, sprite.position.z);
    if (sprite.tapered) gl.scalef(sprite.scale, sprite.scale, sprite.scale);
    gl.callList(gl::kSpriteList);
    gl.popMatrix();
}

// Draws a trail point by point (the reference form) and ages every point once drawn.
template <GlSeam Gl>
void drawTrail(Gl& gl, Trail& trail, const TrailView& view) {
    walkTrail(trail, view, [&gl](const Sprite& sprite) { drawSpriteAlone(gl, sprite); });
}

// The projection the frame is drawn through, as the pipeline holds it.
template <GlSeam Gl>
Matrix4 currentProjection(Gl& gl) {
    Matrix4 projection = kIdentityMatrix;
    gl.getFloatv(gl::kProjectionMatrix, projection.data());
    return projection;
}

// Fades the previous picture (or clears it), then draws the strip's four corners.
template <GlSeam Gl>
void fadeOrClear(Gl& gl, int32_t blurAmount, float stripHalfWidth) {
    if (blurAmount == 0) {
        gl.clear(gl::kColorBufferBit);
        return;
    }
    gl.blendFunc(gl::kSrcAlpha, gl::kOneMinusSrcAlpha);
    gl.enable(gl::kBlend);
    gl.disable(gl::kDepthTest);
    gl.color4f(0.0f, 0.0f, 0.0f, fadeAlpha(blurAmount));
    gl.begin(gl::kTriangleStrip);
    gl.vertex3f(-stripHalfWidth, -kFadeStripHalfHeight, 0.0f);
    gl.vertex3f(stripHalfWidth, -kFadeStripHalfHeight, 0.0f);
    gl.vertex3f(-stripHalfWidth, kFadeStripHalfHeight, 0.0f);
    gl.vertex3f(stripHalfWidth, kFadeStripHalfHeight, 0.0f);
    gl.end();
}

// The first steps of every frame: fade, turn, additive blending. Returns what drawing the
// trails needs.
template <GlSeam Gl>
TrailView beginFrame(Gl& gl, SceneState& state, const Matrix4& projection) {
    gl.loadIdentity();
    fadeOrClear(gl, state.settings.blurAmount, fadeStripHalfWidth(projection));
    advanceSpin(state.spin, state.settings.spinSpeed);
    gl.blendFunc(gl::kOne, gl::kOne);
    gl.enable(gl::kBlend);
    return {state.spin, state.brightnessStep, state.derived};
}

// The scene's step and picture for one frame in the current view, without presenting it:
// every field stepped and its trails collected as sprites, then all sprites in one draw.
template <GlSeam Gl>
void drawScene(Gl& gl, SceneState& state) {
    const Matrix4 projection = currentProjection(gl);
    const TrailView view = beginFrame(gl, state, projection);
    SpriteBatch& batch = state.sprites;
    batch.begin(projection);
    for (FlowField& field : state.fields) {
        stepField(field, state.settings.reseedRate, state.sceneRandom, [&batch, &view](Trail& trail) {
            walkTrail(trail, view, [&batch](const Sprite& sprite) { batch.add(sprite); });
        });
    }
    drawSpriteBatch(gl, batch);
}

// One frame: the scene, then the finished picture shown.
template <GlSeam Gl>
void drawFrame(Gl& gl, SceneState& state) {
    drawScene(gl, state);
    gl.flush();
    gl.present();
}

// The same frame with every sprite drawn on its own through the display list: the reference
// the batched picture is checked against, and the calls the trace tool reads.
template <GlSeam Gl>
void drawFramePerPoint(Gl& gl, SceneState& state) {
    const TrailView view = beginFrame(gl, state, currentProjection(gl));
    for (FlowField& field : state.fields) {
        stepField(field, state.settings.reseedRate, state.sceneRandom,
                  [&gl, &view](Trail& trail) { drawTrail(gl, trail, view); });
    }
    gl.flush();
    gl.present();
}

}  // namespace halvora
