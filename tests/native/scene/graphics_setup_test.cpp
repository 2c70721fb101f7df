/*
 * Checks the scene's graphics set-up without a real display, by handing the code a recorder in
 * place of OpenGL and comparing the recorded calls, arguments and order included, with a
 * written-out list. The glow image and the derived sizes are tested first on their own, since the
 * set-up test then relies on makeGlowImage() for its expected texture. The set-up tests apply the
 * settings to a SceneState before the set-up builds the scene from it. The last tests cover
 * tearing the scene down and starting the views afresh after a display change.
 */
#include <gtest/gtest.h>

#include <vector>

#include "gl_recorder.h"
#include "scene/glow_image.h"
#include "scene/graphics_setup.h"
#include "scene/scene_settings.h"
#include "scene/scene_views.h"

namespace halvora {
namespace {

using testing::GlCall;
using testing::GlRecorder;

TEST(GlowImage, BrightAtTheCentreFallingToZeroAtThirtyTwoTexels) {
    const GlowImage image = makeGlowImage();
    EXPECT_EQ(glowTexel(image, 32, 32), 255);
    // Sixteen texels out, c = 1 - 16/32 = 0.5, and 0.25 * 255 = 63.75 truncates to 63; rounding
    // would give 64.
    EXPECT_EQ(glowTexel(image, 32, 48), 63);
    EXPECT_EQ(glowTexel(image, 48, 32), 63);
    EXPECT_EQ(glowTexel(image, 32, 0), 0);
    EXPECT_EQ(glowTexel(image, 0, 32), 0);
    // The corner (0, 0) lies about 45 texels from the centre, where c is about -0.41. Squaring
    // that would light the corner up again to 43, so the falloff has to stop at zero instead of
    // following the formula outward.
    for (const auto& [row, column] : {std::pair{0, 0}, {0, 63}, {63, 0}, {63, 63}}) {
        EXPECT_EQ(glowTexel(image, row, column), 0) << row << "," << column;
    }
    // c = 1 - 1/32 next to the centre: 0.96875^2 * 255 = 239.3
    EXPECT_EQ(glowTexel(image, 32, 33), 239);
    EXPECT_EQ(glowTexel(image, 31, 32), 239);
    // At distance 31 texels c = 1/32, and (1/32)^2 * 255 = 0.25 truncates to 0.
    EXPECT_EQ(glowTexel(image, 32, 1), 0);
    EXPECT_EQ(glowTexel(image, 32, 63), 0);
    EXPECT_EQ(glowTexel(image, 1, 32), 0);
}

TEST(GlowImage, IsSymmetricAboutTheCentreAndNeverBrighterOutward) {
    const GlowImage image = makeGlowImage();
    // The centre is texel 32 of 0 to 63, so row 0 and column 0 have no mirror image: 32 + 32 would
    // be outside the picture. That is why d ends at 31.
    for (int d = 1; d < 32; ++d) {
        EXPECT_EQ(glowTexel(image, 32 - d, 32), glowTexel(image, 32 + d, 32)) << d;
        EXPECT_EQ(glowTexel(image, 32, 32 - d), glowTexel(image, 32 + d, 32)) << d;
        EXPECT_LE(glowTexel(image, 32, 32 + d), glowTexel(image, 32, 32 + d - 1)) << d;
    }
}

TEST(GraphicsSetUp, AspectIsRightOverBottom) {
    EXPECT_FLOAT_EQ(static_cast<float>(viewAspect({0, 0, 1024, 768})), 1.3333333f);
    // Compared as doubles, because the recorded gluPerspective call below expects the unrounded
    // quotient; a result that had passed through float would differ here.
    EXPECT_EQ(viewAspect({0, 0, 1024, 768}), 1024.0 / 768.0);
    EXPECT_EQ(viewAspect({0, 0, 1920, 1080}), 1920.0 / 1080.0);
    // The four numbers are edges, not an origin and a size: (1600 - 900) / (700 - 200) = 700 /
    // 500.
    EXPECT_EQ(viewAspect({900, 200, 1600, 700}), 700.0 / 500.0);  // a view away from the origin
}

TEST(GraphicsSetUp, DerivedSizes) {
    EXPECT_EQ(spriteHalfSize(4), 0.02f);
    EXPECT_EQ(brightnessStepFor(300), 1.0f / 300.0f);
    EXPECT_EQ(brightnessStepFor(300), static_cast<float>(1.0 / 300.0));
}

TEST(GraphicsSetUp, ViewportProjectionStateSpriteThenScene) {
    SceneState state;
    applySceneSettings(state.settings, {});
    seedAndDiscard(state.sceneRandom, 1);
    // Copied before the set-up draws from the generator, so that the copy can replay the first
    // draw.
    SceneRandom expectedRandom = state.sceneRandom;
    GlRecorder gl;
    setUpSceneGraphics(gl, state, {0, 0, 1024, 768});

    // The float 0.02f widened to double, which is not the double 0.02; the exact comparison of the
    // calls needs the widened value.
    const double s = 0.02f;
    // The shift by -2.5 goes into the projection matrix, so loading the identity into the
    // model-view matrix leaves it in place. The texture is bound before its parameters and pixels,
    // which act on the bound texture. Both triangles of the sprite run counter-clockwise, as
    // glFrontFace declares; with culling on, the opposite order would make them vanish when seen
    // from the front.
    const std::vector<GlCall> expected{
        {"glViewport", {0, 0, 1024, 768}},
        {"glMatrixMode", {double(gl::kProjection)}},
        {"glLoadIdentity", {}},
        {"gluPerspective", {100.0, 1024.0 / 768.0, 0.01, 200.0}},
        {"glTranslatef", {0.0, 0.0, -2.5}},
        {"glMatrixMode", {double(gl::kModelView)}},
        {"glLoadIdentity", {}},
        {"glFrontFace", {double(gl::kCcw)}},
        {"glEnable", {double(gl::kCullFace)}},
        {"glClearColor", {0.0, 0.0, 0.0, 1.0}},
        {"glClear", {double(gl::kColorBufferBit | gl::kDepthBufferBit)}},
        {"glEnable", {double(gl::kTexture2D)}},
        {"glBindTexture", {double(gl::kTexture2D), 1.0}},
        {"glTexEnvf", {double(gl::kTextureEnv), double(gl::kTextureEnvMode), double(gl::kModulate)}},
        {"glTexParameteri", {double(gl::kTexture2D), double(gl::kTextureMagFilter), double(gl::kLinear)}},
        {"glTexParameteri", {double(gl::kTexture2D), double(gl::kTextureMinFilter), double(gl::kLinear)}},
        {"glTexImage2D", {double(gl::kTexture2D), 0, 1, 64, 64, 0, double(gl::kLuminance), double(gl::kUnsignedByte)}},
        {"glNewList", {1.0, double(gl::kCompile)}},
        {"glBindTexture", {double(gl::kTexture2D), 1.0}},
        {"glBegin", {double(gl::kTriangles)}},
        {"glTexCoord2f", {0, 0}},
        {"glVertex3f", {-s, -s, 0}},
        {"glTexCoord2f", {1, 0}},
        {"glVertex3f", {s, -s, 0}},
        {"glTexCoord2f", {1, 1}},
        {"glVertex3f", {s, s, 0}},
        {"glTexCoord2f", {0, 0}},
        {"glVertex3f", {-s, -s, 0}},
        {"glTexCoord2f", {1, 1}},
        {"glVertex3f", {s, s, 0}},
        {"glTexCoord2f", {0, 1}},
        {"glVertex3f", {-s, s, 0}},
        {"glEnd", {}},
        {"glEndList", {}},
    };
    EXPECT_EQ(gl.calls, expected);
    // The same address, not merely equal pixels: the upload reads the image that the state keeps.
    EXPECT_EQ(gl.lastPixels, state.glowImage.data());
    EXPECT_EQ(state.glowImage, makeGlowImage());
    EXPECT_EQ(state.brightnessStep, 1.0f / 300.0f);

    ASSERT_EQ(state.fields.size(), 5u);
    // Equal only if the first coefficient takes the first number drawn, so a new draw placed ahead
    // of it would change the scene that a seed gives.
    EXPECT_EQ(state.fields[0].coefficients[0], expectedRandom.signedDraw());
    for (const FlowField& field : state.fields) {
        EXPECT_EQ(field.trails.size(), 5u);
        EXPECT_EQ(field.trails[4].length(), 300);
    }
    // Five fields of five trails make 25, yet the index ends at 5, so it does not count on across
    // the fields.
    EXPECT_EQ(state.nextTrailIndex, 5);
}

TEST(GraphicsTearDown, DestroysTheScene) {
    SceneState state;
    applySceneSettings(state.settings, {});
    GlRecorder gl;
    setUpSceneGraphics(gl, state, {0, 0, 640, 480});
    // Without this check the test would also pass on a scene that was never built.
    ASSERT_FALSE(state.fields.empty());
    destroyScene(state);
    EXPECT_TRUE(state.fields.empty());
    destroyScene(state);  // a second call finds nothing to destroy
    EXPECT_TRUE(state.fields.empty());
}

// After a display change, the picture of the old layout must not show through: the whole
// window's two buffers are cleared, and a lone view, whose frames never set the viewport and
// the projection themselves, gets them for its new shape.
TEST(ViewsAfterADisplayChange, BothBuffersOfTheWholeWindowAreClearedAndALoneViewIsProjectedAnew) {
    const double colourAndDepth = double(gl::kColorBufferBit | gl::kDepthBufferBit);
    std::vector<SceneView> lone(1);
    lone[0].viewport = {0, 0, 512, 384};
    GlRecorder gl;
    startViewsAfresh(gl, lone, {0, 0, 512, 384});
    // The present between the two clears swaps the buffers, so the second clear reaches the other
    // one.
    const std::vector<GlCall> expected{
        {"glViewport", {0, 0, 512, 384}},
        {"glClear", {colourAndDepth}},
        {"present", {}},
        {"glClear", {colourAndDepth}},
        {"glViewport", {0, 0, 512, 384}},
        {"glMatrixMode", {double(gl::kProjection)}},
        {"glLoadIdentity", {}},
        {"gluPerspective", {100.0, 512.0 / 384.0, 0.01, 200.0}},
        {"glTranslatef", {0.0, 0.0, -2.5}},
        {"glMatrixMode", {double(gl::kModelView)}},
        {"glLoadIdentity", {}},
    };
    EXPECT_EQ(gl.calls, expected);

    // Several views set their own viewport every frame: only the clearing is needed.
    std::vector<SceneView> two(2);
    GlRecorder both;
    // The window's rectangle comes from the caller; the two views here keep their default
    // viewports.
    startViewsAfresh(both, two, {0, 0, 2080, 960});
    EXPECT_EQ(both.calls, (std::vector<GlCall>{{"glViewport", {0, 0, 2080, 960}},
                                               {"glClear", {colourAndDepth}},
                                               {"present", {}},
                                               {"glClear", {colourAndDepth}}}));
}

}  // namespace
}  // namespace halvora
