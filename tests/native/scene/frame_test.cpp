/*
 * Checks the numbers behind a frame, such as the fade alpha, the spin angle and the taper table,
 * and then the GL calls a trail and a whole frame make. The drawing functions take the GL type as
 * an argument, so most tests pass a GlRecorder and compare its list of calls with one built by
 * hand. Frames come in two forms, drawFramePerPoint with one display-list call per point and
 * drawFrame with one batched draw, and the later tests hold the second to the first. Drawing
 * changes the scene (it ages points, steps trails and turns the spin), so expectations come from
 * copies taken beforehand or from a second scene built with the same seed.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <vector>

#include "draw_collector.h"
#include "gl_recorder.h"
#include "scene/frame.h"
#include "scene/null_gl.h"
#include "scene/scene_settings.h"
#include "scene/spin.h"
#include "support/case_name.h"

namespace halvora {
namespace {

using testing::GlCall;
using testing::GlRecorder;

// A blur amount and the alpha worked out for it by hand as 0.5 - 0.15495 * blur^(1/4). For blur 16
// the root is 2, so the alpha is 0.5 - 0.3099 = 0.1901.
struct FadeCase {
    int32_t blurAmount;
    float alpha;
};

class FadeAlpha : public ::testing::TestWithParam<FadeCase> {};

// The tolerance of 5e-8 is about the rounding of the float results themselves, so a slightly
// different scale or exponent already fails.
TEST_P(FadeAlpha, FallsWithTheFourthRootOfTheBlur) {
    EXPECT_NEAR(fadeAlpha(GetParam().blurAmount), GetParam().alpha, 5e-8);
}

INSTANTIATE_TEST_SUITE_P(WorkedValues, FadeAlpha,
                         ::testing::Values(FadeCase{1, 0.34505f}, FadeCase{16, 0.1901f}, FadeCase{30, 0.1373632f},
                                           FadeCase{100, 0.0100051f}),
                         test::NamedBy([](const FadeCase& c) { return test::CaseName("Blur", c.blurAmount); }));

// Blur 16 has the exact fourth root 2, which leaves the scale as the one source of rounding.
// Widening 0.15495f to double gives a slightly different number from the double 0.15495, and the
// two alphas round to different floats; the second check proves that the first can tell them
// apart.
TEST(FadeAlphaPrecision, UsesTheSingleFloatScale) {
    EXPECT_EQ(fadeAlpha(16), static_cast<float>(0.5 - 2.0 * static_cast<double>(0.15495f)));
    EXPECT_NE(fadeAlpha(16), static_cast<float>(0.5 - 2.0 * 0.15495));
}

// At speed 50 a frame adds half a degree. Angles that are multiples of 0.5 are exact in a float,
// which is why the comparison is for equality and not for nearness.
TEST(Spin, RunsInHalfDegreesAndWrapsOnlyAfterReaching360) {
    SpinState spin;
    for (int frame = 1; frame <= 719; ++frame) {
        advanceSpin(spin, 50);
        ASSERT_EQ(spin.spinAngle, 0.5f * static_cast<float>(frame)) << "frame " << frame;
    }
    // The 720th step starts from 359.5. The stored angle may therefore be 360 itself, and the wrap
    // comes one frame later, giving 0.5 and not 0.
    advanceSpin(spin, 50);
    EXPECT_EQ(spin.spinAngle, 360.0f);  // frame 720: the unrounded sum is still below 360
    advanceSpin(spin, 50);
    EXPECT_EQ(spin.spinAngle, 0.5f);  // frame 721
}

TEST(Spin, CosineAndSineOfTheStoredAngle) {
    SpinState spin;
    advanceSpin(spin, 50);
    // The degree-to-radian factor is a float widened to double, and the product and the cosine are
    // then taken in double. Using a double factor here could change the last bit and break the
    // exact comparisons.
    const double radians = 0.5 * static_cast<double>(0.017453292f);
    EXPECT_EQ(spin.spinCos, static_cast<float>(std::cos(radians)));
    EXPECT_EQ(spin.spinSin, static_cast<float>(std::sin(radians)));
    // One step from 89.5 reaches 90 degrees. The cosine is compared with a tolerance because the
    // rounded factor does not give exactly a quarter turn.
    SpinState quarter{89.5f, 0.0f, 0.0f};
    advanceSpin(quarter, 50);
    EXPECT_NEAR(quarter.spinCos, 0.0f, 1e-7);
    EXPECT_FLOAT_EQ(quarter.spinSin, 1.0f);
}

// A speed that does not divide the circle evenly meets the wrap at many different remainders. The
// upper bound includes 360, since that value can be stored for a frame.
TEST(Spin, NeverNegative) {
    SpinState spin;
    for (int frame = 0; frame < 5000; ++frame) {
        advanceSpin(spin, 777);
        ASSERT_GE(spin.spinAngle, 0.0f);
        ASSERT_LE(spin.spinAngle, 360.0f);
    }
}

// Row 0 is sin 15 = 0.259, row 1 is sin 30 = 0.5 and row 4 is sin 75 = 0.966, each rounded to
// three places before it becomes a float. Here acos(-1) supplies pi.
TEST(Taper, TableIsTheSinesToThreePlaces) {
    for (std::size_t row = 0; row < kTaperScales.size(); ++row) {
        const double degrees = 15.0 * static_cast<double>(row + 1);
        const double sine = std::sin(degrees * std::acos(-1.0) / 180.0);
        EXPECT_EQ(kTaperScales[row], static_cast<float>(std::round(sine * 1000.0) / 1000.0)) << degrees;
    }
}

// Builds the calls expected for one point: six when it lies fewer than five steps from the head,
// otherwise five, without the glScalef. It takes the colour and position from the scene's own
// hueToRgb and spunPosition, so the comparison covers the order of the calls and their inputs, not
// the arithmetic of those two functions.
std::vector<GlCall> expectedPointCalls(const TrailPoint& p, float brightness, const SpinState& spin,
                                       int stepsFromHead) {
    // The point must be passed as it was before drawing, because drawTrail ages points in place.
    const Rgb rgb = hueToRgb(p.hue, p.saturation, brightness);
    const Vec3f at = spunPosition(spin, p);
    std::vector<GlCall> calls{
        {"glColor3fv", {rgb[0], rgb[1], rgb[2]}}, {"glPushMatrix", {}}, {"glTranslatef", {at.x, at.y, at.z}}};
    if (stepsFromHead < 5) {
        const double s = kTaperScales[static_cast<std::size_t>(stepsFromHead)];
        calls.push_back({"glScalef", {s, s, s}});
    }
    calls.push_back({"glCallList", {1.0}});
    calls.push_back({"glPopMatrix", {}});
    return calls;
}

// Uses a ring of eight with the head in slot 2, so the drawing order has to wrap past the end of
// the array. The points all differ, which makes a wrong slot visible.
TEST(DrawTrail, DrawsOldestToHeadWithTaperAndAgesEachPoint) {
    int32_t next = 0;
    Trail trail(next, 5, 8);
    for (std::size_t i = 0; i < 8; ++i) {
        const float f = static_cast<float>(i);
        trail.points[i] = {0.1f * f, -0.2f * f, 0.3f + f, 0.11f * f, 1.0f - 0.1f * f};
    }
    trail.head = 2;
    // Kept because drawTrail overwrites the points; both the expected calls and the expected
    // ageing start from this copy.
    const Trail before = trail;
    const TrailView view{{30.0f, 0.866025388f, 0.5f}, 0.125f, {1.5f, 0.25f}};

    GlRecorder gl;
    drawTrail(gl, trail, view);

    std::vector<GlCall> expected;
    float brightness = 0.125f;
    // With j = 0 the slot is (2 + 1 + 0) % 8 = 3, seven steps from the head, at brightness 0.125.
    // With j = 7 it is 10 % 8 = 2, the head itself, at brightness 1.
    for (int j = 0; j < 8; ++j) {
        const std::size_t index = static_cast<std::size_t>((2 + 1 + j) % 8);
        const auto calls = expectedPointCalls(before.points[index], brightness, view.spin, 7 - j);
        expected.insert(expected.end(), calls.begin(), calls.end());
        brightness += 0.125f;
    }
    EXPECT_EQ(gl.calls, expected);

    // Oldest first: slot 3, then 4, ..., 7, 0, 1 and the head, slot 2, last.
    EXPECT_EQ(gl.calls[2].args[1], before.points[3].y);
    EXPECT_EQ(gl.calls.back().name, "glPopMatrix");

    // Each point must have aged exactly once, by the view's derived values, with its hue
    // untouched. The head must not move either: drawing a trail does not step it.
    for (std::size_t i = 0; i < 8; ++i) {
        TrailPoint aged = before.points[i];
        agePoint(aged, view.derived);
        EXPECT_EQ(trail.points[i].x, aged.x) << i;
        EXPECT_EQ(trail.points[i].z, aged.z) << i;
        EXPECT_EQ(trail.points[i].hue, before.points[i].hue) << i;
    }
    EXPECT_EQ(trail.head, 2);
}

// With the head in the last of 300 slots the oldest point is slot 0. The scales are recorded
// oldest first, so the taper table appears reversed and ends with the head's 0.259; the other 295
// points are drawn without a scale.
TEST(DrawTrail, HeadAtQuarterSizeAndFullSizeFromFiveStepsBack) {
    int32_t next = 0;
    Trail trail(next, 5, 300);
    trail.head = 299;
    GlRecorder gl;
    drawTrail(gl, trail, {{0.0f, 1.0f, 0.0f}, 1.0f / 300.0f, {}});
    std::vector<double> scales;
    int callLists = 0;
    for (const GlCall& call : gl.calls) {
        if (call.name == "glScalef") {
            scales.push_back(call.args[0]);
        }
        callLists += call.name == "glCallList" ? 1 : 0;
    }
    EXPECT_EQ(callLists, 300);
    EXPECT_EQ(scales, (std::vector<double>{0.966f, 0.866f, 0.707f, 0.5f, 0.259f}));
}

// The brightness is a running float sum, not (j + 1) / 300 worked out afresh for each point. Since
// the points are white, the red channel reads the brightness back directly.
TEST(DrawTrail, BrightnessIsAFloatSumOfSteps) {
    int32_t next = 0;
    Trail trail(next, 5, 300);  // parked points: white at the brightness
    const float step = 1.0f / 300.0f;
    GlRecorder gl;
    drawTrail(gl, trail, {{0.0f, 1.0f, 0.0f}, step, {}});
    std::vector<float> reds;
    for (const GlCall& call : gl.calls) {
        if (call.name == "glColor3fv") {
            reds.push_back(static_cast<float>(call.args[0]));
        }
    }
    ASSERT_EQ(reds.size(), 300u);
    float sum = step;
    int differsFromQuotient = 0;
    for (std::size_t j = 0; j < 300; ++j) {
        ASSERT_EQ(reds[j], sum) << j;
        // Counts the places where the sum and the rounded quotient disagree. If there were none,
        // this test could not tell the two ways of computing apart.
        differsFromQuotient += sum != static_cast<float>(static_cast<double>(j + 1) / 300.0) ? 1 : 0;
        sum += step;
    }
    EXPECT_EQ(reds[0], step);
    EXPECT_GT(differsFromQuotient, 0);
    EXPECT_NEAR(reds[299], 1.0f, 1e-5);
}

// A quarter turn about the y axis takes (1, 2, 3) to (3, 2, -1): the old z becomes x, the old x
// becomes -z, and the height stays.
TEST(DrawTrail, TurnsOnlyThePosition) {
    const SpinState spin{90.0f, 0.0f, 1.0f};
    const Vec3f at = spunPosition(spin, {1.0f, 2.0f, 3.0f, 0.0f, 0.0f});
    EXPECT_EQ(at.x, 3.0f);
    EXPECT_EQ(at.y, 2.0f);
    EXPECT_EQ(at.z, -1.0f);
}

// Builds a scene of 2 fields x 2 trails x 4 points, 16 sprites in all. The step is 1 / 4, set by
// hand because setUpSceneGraphics is not run here. The generator must be seeded before
// createScene, which draws from it; two scenes made with the same blur are then equal, and the
// twin tests rely on that.
SceneState smallScene(int32_t blurAmount) {
    SceneState state;
    state.settings = kFixedSceneSettings;
    state.settings.fieldCount = 2;
    state.settings.trailsPerField = 2;
    state.settings.trailLength = 4;
    state.settings.blurAmount = blurAmount;
    state.brightnessStep = 0.25f;
    seedAndDiscard(state.sceneRandom, 1);
    createScene(state);
    return state;
}

// The calls every frame begins with at 4:3: the strip keeps its -5..5 width.
const std::vector<GlCall>& fadeAndBlendPrologue() {
    // Fourteen calls, valid for blur 30 only because the alpha is written in. The strip's corners
    // go bottom left, bottom right, top left, top right, which makes the first triangle
    // counter-clockwise and so front-facing. The last two calls switch to additive blending for
    // the sprites.
    static const std::vector<GlCall> prologue{
        {"glGetFloatv", {double(gl::kProjectionMatrix)}},
        {"glLoadIdentity", {}},
        {"glBlendFunc", {double(gl::kSrcAlpha), double(gl::kOneMinusSrcAlpha)}},
        {"glEnable", {double(gl::kBlend)}},
        {"glDisable", {double(gl::kDepthTest)}},
        {"glColor4f", {0.0, 0.0, 0.0, fadeAlpha(30)}},
        {"glBegin", {double(gl::kTriangleStrip)}},
        {"glVertex3f", {-5.0, -4.0, 0.0}},
        {"glVertex3f", {5.0, -4.0, 0.0}},
        {"glVertex3f", {-5.0, 4.0, 0.0}},
        {"glVertex3f", {5.0, 4.0, 0.0}},
        {"glEnd", {}},
        {"glBlendFunc", {double(gl::kOne), double(gl::kOne)}},
        {"glEnable", {double(gl::kBlend)}},
    };
    return prologue;
}

// The projection set-up leaves for a view of this aspect, computed here in double precision.
Matrix4 projectionFor(double aspect) {
    // Half of the 100 degree vertical field gives the cotangent of 50 degrees, about 0.839. The
    // matrix is stored by columns and already contains the move by -2.5 along z, which is where
    // the extra term in m[14] and the 2.5 in m[15] come from: clip w is 2.5 - z.
    const double f = 1.0 / std::tan(50.0 * std::acos(-1.0) / 180.0);
    const double near = 0.01;
    const double far = 200.0;
    Matrix4 m{};
    m[0] = static_cast<float>(f / aspect);
    m[5] = static_cast<float>(f);
    m[10] = static_cast<float>((far + near) / (near - far));
    m[11] = -1.0f;
    m[14] = static_cast<float>(2.0 * far * near / (near - far) + 2.5 * (far + near) / (far - near));
    m[15] = 2.5f;
    return m;
}

TEST(DrawFramePerPoint, FadesTurnsBlendsDrawsAndPresentsInOrder) {
    SceneState state = smallScene(30);
    GlRecorder gl;
    gl.projection = projectionFor(4.0 / 3.0);
    drawFramePerPoint(gl, state);
    const std::vector<GlCall>& prologue = fadeAndBlendPrologue();
    // Guards the iterator range and the size() - 2 index below; with fewer calls they would reach
    // outside the vector.
    ASSERT_GE(gl.calls.size(), prologue.size() + 2);
    EXPECT_EQ(std::vector<GlCall>(gl.calls.begin(), gl.calls.begin() + static_cast<std::ptrdiff_t>(prologue.size())),
              prologue);
    EXPECT_EQ(gl.calls[gl.calls.size() - 2].name, "glFlush");
    EXPECT_EQ(gl.calls.back().name, "present");
    // 2 fields x 2 trails x 4 points, six calls each: all four are near enough the head to scale.
    EXPECT_EQ(gl.calls.size(), prologue.size() + 2 * 2 * 4 * 6 + 2);
    // One frame turns the spin by one half-degree step and moves the head of a trail on by one
    // slot, checked on the last trail of the last field.
    EXPECT_EQ(state.spin.spinAngle, 0.5f);
    EXPECT_EQ(state.fields[1].trails[1].head, 1);
}

// With blur 0 the frame is wiped by glClear, so neither the strip nor its colour call may appear.
// Index 2 is where a blurred frame has its first glBlendFunc.
TEST(DrawFramePerPoint, ClearsInsteadOfFadingWithoutBlur) {
    SceneState state = smallScene(0);
    GlRecorder gl;
    drawFramePerPoint(gl, state);
    ASSERT_GE(gl.calls.size(), 4u);
    EXPECT_EQ(gl.calls[2], (GlCall{"glClear", {double(gl::kColorBufferBit)}}));
    EXPECT_EQ(gl.calls[3], (GlCall{"glBlendFunc", {double(gl::kOne), double(gl::kOne)}}));
    for (const GlCall& call : gl.calls) {
        EXPECT_NE(call.name, "glColor4f");
    }
}

TEST(DrawFramePerPoint, DrawsEachTrailRightAfterItsStepWithTheNewSpin) {
    // The twin is never drawn. It supplies an unturned spin that the test advances itself, while
    // the drawn scene's spin has already moved on.
    SceneState state = smallScene(30);
    SceneState twin = smallScene(30);
    GlRecorder gl;
    drawFramePerPoint(gl, state);
    // The first drawn point is trail 0's oldest: slot 2, still parked, turned by 0.5 degrees.
    advanceSpin(twin.spin, 50);
    const Vec3f parked = spunPosition(twin.spin, TrailPoint{});
    const auto first =
        std::find_if(gl.calls.begin(), gl.calls.end(), [](const GlCall& c) { return c.name == "glTranslatef"; });
    ASSERT_NE(first, gl.calls.end());
    EXPECT_EQ(*first, (GlCall{"glTranslatef", {parked.x, parked.y, parked.z}}));
}

// The sprites arrive in clip coordinates with the projection already applied, so the projection
// matrix is swapped for the identity during the draw and restored by glPopMatrix. Leaving out
// either half would transform the sprites twice or spoil the next frame's projection.
TEST(DrawFrame, OneDrawOfAllSpritesThroughIdentityMatricesThenPresents) {
    SceneState state = smallScene(30);
    GlRecorder gl;
    gl.projection = projectionFor(4.0 / 3.0);
    drawFrame(gl, state);
    const std::vector<GlCall>& prologue = fadeAndBlendPrologue();
    const std::size_t points = 2 * 2 * 4;
    std::vector<GlCall> expected = prologue;
    // The 16 sprites have four vertices and six indices each, hence a count of 96. Positions have
    // four components because w is passed along for the perspective division.
    const std::vector<GlCall> draw{
        {"glMatrixMode", {double(gl::kProjection)}},
        {"glPushMatrix", {}},
        {"glLoadIdentity", {}},
        {"glMatrixMode", {double(gl::kModelView)}},
        {"glBindTexture", {double(gl::kTexture2D), 1.0}},
        {"glShadeModel", {double(gl::kFlat)}},
        {"glEnableClientState", {double(gl::kVertexArray)}},
        {"glEnableClientState", {double(gl::kColorArray)}},
        {"glEnableClientState", {double(gl::kTextureCoordArray)}},
        {"glVertexPointer", {4, double(gl::kFloat), 0}},
        {"glColorPointer", {3, double(gl::kFloat), 0}},
        {"glTexCoordPointer", {2, double(gl::kFloat), 0}},
        {"glDrawElements", {double(gl::kTriangles), double(points * 6), double(gl::kUnsignedInt)}},
        {"glDisableClientState", {double(gl::kTextureCoordArray)}},
        {"glDisableClientState", {double(gl::kColorArray)}},
        {"glDisableClientState", {double(gl::kVertexArray)}},
        {"glShadeModel", {double(gl::kSmooth)}},
        {"glMatrixMode", {double(gl::kProjection)}},
        {"glPopMatrix", {}},
        {"glMatrixMode", {double(gl::kModelView)}},
        {"glFlush", {}},
        {"present", {}},
    };
    expected.insert(expected.end(), draw.begin(), draw.end());
    EXPECT_EQ(gl.calls, expected);
    // These compare addresses, not contents: the arrays handed to GL must be the batch's own. The
    // next test checks the values in them.
    EXPECT_EQ(gl.vertices, state.sprites.clipPositions());
    EXPECT_EQ(gl.colours, state.sprites.colours());
    EXPECT_EQ(gl.texCoords, state.sprites.texCoords());
    EXPECT_EQ(gl.indices, state.sprites.indices());
    EXPECT_EQ(state.sprites.size(), points);
}

TEST(DrawFrame, BatchHoldsThePerPointSpritesInTheirOrderSeenThroughTheProjection) {
    SceneState batched = smallScene(30);
    SceneState perPoint = smallScene(30);
    GlRecorder gl;
    gl.projection = projectionFor(16.0 / 9.0);
    DrawCollector reference;  // the per-point form's colour, translation and scale of each sprite
    reference.keeping = true;
    // Both lists are cleared at the start of each pass, so after the loop they hold the seventh
    // frame only. With four points per trail the head has passed the end of its ring by then.
    for (int frame = 0; frame < 7; ++frame) {  // long enough for the rings to wrap
        gl.calls.clear();
        reference.draws.clear();
        drawFrame(gl, batched);
        drawFramePerPoint(reference, perPoint);
    }
    const SpriteBatch& batch = batched.sprites;
    ASSERT_EQ(batch.size(), reference.draws.size());
    const double s = batch.halfSize();
    // Corners run counter-clockwise from the lower left, the order of the batch's four vertices
    // per sprite.
    const std::array<std::array<double, 2>, 4> corners{{{-s, -s}, {s, -s}, {s, s}, {-s, s}}};
    const auto& p = gl.projection;
    for (std::size_t sprite = 0; sprite < batch.size(); ++sprite) {
        const DrawRecord& expected = reference.draws[sprite];
        for (std::size_t corner = 0; corner < 4; ++corner) {
            // The corner as the display list places it, through the projection, in double precision.
            const double x = expected.position.x + expected.scale * corners[corner][0];
            const double y = expected.position.y + expected.scale * corners[corner][1];
            const double z = expected.position.z;
            // The full matrix product shortened to the entries that are not zero in projectionFor,
            // plus the x and y offsets, which are zero there.
            const std::array<double, 4> clip{p[0] * x + p[12], p[5] * y + p[13], p[10] * z + p[14], p[11] * z + p[15]};
            // Each vertex has four floats and each sprite four vertices: corner 3 of sprite 2
            // starts at (2 * 4 + 3) * 4 = 44. The colours below use three floats per vertex, so
            // the same corner starts at 33.
            const float* actual = batch.clipPositions() + (sprite * 4 + corner) * 4;
            for (std::size_t i = 0; i < 4; ++i) {
                // The tolerance grows with the value, and the added 1 keeps it at 1e-5 when the
                // expected coordinate is 0.
                EXPECT_NEAR(actual[i], clip[i], 1e-5 * (1.0 + std::fabs(clip[i])))
                    << sprite << '/' << corner << '/' << i;
            }
            const float* colour = batch.colours() + (sprite * 4 + corner) * 3;
            EXPECT_EQ((Rgb{colour[0], colour[1], colour[2]}), expected.colour) << sprite;
        }
    }
}

// Nine frames through each form must leave equal heads and points. The closing draw from both
// generators shows that they also stand at the same place in the random sequence.
TEST(DrawFrame, AgesAndStepsTheSceneExactlyAsThePerPointForm) {
    SceneState batched = smallScene(30);
    SceneState perPoint = smallScene(30);
    batched.derived = {1.25f, 0.125f};  // points that move once drawn
    perPoint.derived = batched.derived;
    NullGl gl;
    for (int frame = 0; frame < 9; ++frame) {
        drawFrame(gl, batched);
        drawFramePerPoint(gl, perPoint);
    }
    for (std::size_t f = 0; f < batched.fields.size(); ++f) {
        for (std::size_t t = 0; t < batched.fields[f].trails.size(); ++t) {
            const Trail& a = batched.fields[f].trails[t];
            const Trail& b = perPoint.fields[f].trails[t];
            EXPECT_EQ(a.head, b.head);
            for (std::size_t i = 0; i < a.points.size(); ++i) {
                EXPECT_EQ(a.points[i].x, b.points[i].x);
                EXPECT_EQ(a.points[i].z, b.points[i].z);
                EXPECT_EQ(a.points[i].hue, b.points[i].hue);
            }
        }
    }
    EXPECT_EQ(batched.sceneRandom.draw(), perPoint.sceneRandom.draw());
}

// A view shape, and whether its side edges lie beyond the default strip, so that the strip has to
// grow.
struct StripCase {
    double aspect;
    bool widened;
};

class FadeStripWidth : public ::testing::TestWithParam<StripCase> {};

TEST_P(FadeStripWidth, ReachesTheSideEdgesOfEveryShape) {
    const float halfWidth = fadeStripHalfWidth(projectionFor(GetParam().aspect));
    // The side edge of the view in the origin plane: 2.5 units away, half the vertical field of 100 degrees.
    const double edge = 2.5 * std::tan(50.0 * std::acos(-1.0) / 180.0) * GetParam().aspect;
    // Strictly greater, so the strip reaches past the edge and no column is left unfaded. At 16:10
    // the edge is at about 4.77, inside the default 5; at 16:9 it is at about 5.30, outside it.
    EXPECT_GT(halfWidth, edge);
    if (GetParam().widened) {
        EXPECT_GT(halfWidth, kFadeStripHalfWidth);
    } else {
        EXPECT_EQ(halfWidth, kFadeStripHalfWidth);  // the strip of 4:3, 5:4 and 16:10 stays as it was
    }
}

INSTANTIATE_TEST_SUITE_P(ScreenShapes, FadeStripWidth,
                         ::testing::Values(StripCase{4.0 / 3.0, false}, StripCase{5.0 / 4.0, false},
                                           StripCase{16.0 / 10.0, false}, StripCase{9.0 / 16.0, false},
                                           StripCase{16.0 / 9.0, true}, StripCase{21.0 / 9.0, true},
                                           StripCase{32.0 / 9.0, true}),
                         test::NamedBy([](const StripCase& c) { return test::CaseName("Aspect", c.aspect); }));

// On the plane z = 0 the right edge is where m[0] * x equals m[15]. The identity gives 1, well
// inside the default strip, and the all-zero matrix gives 0 / 0, so both must yield the default
// width.
TEST(FadeStripWidth, WithoutAProjectionTheStripKeepsItsWidth) {
    EXPECT_EQ(fadeStripHalfWidth(kIdentityMatrix), kFadeStripHalfWidth);
    Matrix4 degenerate{};
    EXPECT_EQ(fadeStripHalfWidth(degenerate), kFadeStripHalfWidth);
}

TEST(DrawFramePerPoint, WideViewsGetTheWiderStripToo) {
    SceneState state = smallScene(30);
    GlRecorder gl;
    gl.projection = projectionFor(16.0 / 9.0);
    drawFramePerPoint(gl, state);
    // Entries 7 and 8 are the strip's two bottom corners, after the seven calls that end with
    // glBegin. Only the width follows the view; the height stays at 4.
    const double w = fadeStripHalfWidth(gl.projection);
    EXPECT_EQ(gl.calls[7], (GlCall{"glVertex3f", {-w, -4.0, 0.0}}));
    EXPECT_EQ(gl.calls[8], (GlCall{"glVertex3f", {w, -4.0, 0.0}}));
}

}  // namespace
}  // namespace halvora
