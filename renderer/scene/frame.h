#pragma once

#include <array>
#include <cstdint>

#include "colour.h"
#include "flow_field.h"
#include "gl_seam.h"
#include "scene_state.h"
#include "spin.h"
#include "trail.h"

namespace halvora {

// Sprite scale by steps from the head: sines of 15, 30, 45, 60 and 75 degrees.
inline constexpr std::array<float, 5> kTaperScales{0.259f, 0.5f, 0.707f, 0.866f, 0.966f};

// Alpha of the black fade strip for a nonzero blurAmount.
float fadeAlpha(int32_t blurAmount);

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

// Draws a trail from its oldest point to its head and ages every point once drawn.
template <class Gl>
void drawTrail(Gl& gl, Trail& trail, const TrailView& view) {
    const int32_t length = trail.length();
    float brightness = view.brightnessStep;
    int32_t index = trail.head;
    for (int32_t j = 0; j < length; ++j) {
        index = index + 1 == length ? 0 : index + 1;
        TrailPoint& point = trail.points[static_cast<std::size_t>(index)];
        const Rgb colour = hueToRgb(point.hue, point.saturation, brightness);
        gl.color3fv(colour.data());
        gl.pushMatrix();
        const Vec3f position = spunPosition(view.spin, point);
        gl.translatef(position.x, position.y, position.z);
        const int32_t stepsFromHead = length - 1 - j;
        if (stepsFromHead < static_cast<int32_t>(kTaperScales.size())) {
            const float scale = kTaperScales[static_cast<std::size_t>(stepsFromHead)];
            gl.scalef(scale, scale, scale);
        }
        gl.callList(gl::kSpriteList);
        gl.popMatrix();
        agePoint(point, view.derived);
        brightness = static_cast<float>(static_cast<double>(brightness) + static_cast<double>(view.brightnessStep));
    }
}

// Fades the previous picture (or clears it), then draws the strip's four corners.
template <class Gl>
void fadeOrClear(Gl& gl, int32_t blurAmount) {
    if (blurAmount == 0) {
        gl.clear(gl::kColorBufferBit);
        return;
    }
    gl.blendFunc(gl::kSrcAlpha, gl::kOneMinusSrcAlpha);
    gl.enable(gl::kBlend);
    gl.disable(gl::kDepthTest);
    gl.color4f(0.0f, 0.0f, 0.0f, fadeAlpha(blurAmount));
    gl.begin(gl::kTriangleStrip);
    gl.vertex3f(-5.0f, -4.0f, 0.0f);
    gl.vertex3f(5.0f, -4.0f, 0.0f);
    gl.vertex3f(-5.0f, 4.0f, 0.0f);
    gl.vertex3f(5.0f, 4.0f, 0.0f);
    gl.end();
}

// One frame: fade, turn, additive blending, step and draw every field, present.
template <class Gl>
void drawFrame(Gl& gl, SceneState& state) {
    gl.loadIdentity();
    fadeOrClear(gl, state.settings.blurAmount);
    advanceSpin(state.spin, state.settings.spinSpeed);
    gl.blendFunc(gl::kOne, gl::kOne);
    gl.enable(gl::kBlend);
    const TrailView view{state.spin, state.brightnessStep, state.derived};
    for (FlowField& field : state.fields) {
        stepField(field, state.settings.reseedRate, state.sceneRandom,
                  [&gl, &view](Trail& trail) { drawTrail(gl, trail, view); });
    }
    gl.flush();
    gl.present();
}

}  // namespace halvora
