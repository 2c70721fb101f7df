// The scene's drawing through real OpenGL (Mesa, headless EGL): the glow sprite, the
// fade strip and a whole animation, read back as pixels.

#include <gtest/gtest.h>

#include <GL/gl.h>

#include <array>
#include <memory>
#include <set>
#include <vector>
#include <string>

#include "headless_context.h"
#include "picture_difference.h"
#include "png_file.h"
#include "scene/frame.h"
#include "scene/graphics_setup.h"
#include "scene/null_gl.h"
#include "scene/opengl_backend.h"
#include "scene/scene_views.h"
#include "support/case_name.h"

namespace halvora {
namespace {

using Pixel = std::array<int, 3>;

class HeadlessRender : public ::testing::Test {
protected:
    void open(int32_t width, int32_t height) {
        std::string error;
        context = HeadlessContext::create(width, height, error);
        ASSERT_TRUE(context) << error;
        state.settings = kFixedSceneSettings;
        seedAndDiscard(state.sceneRandom, 7);
        setUpSceneGraphics(gl, state, {0, 0, width, height});
    }

    Pixel pixel(int32_t x, int32_t y) {
        const auto rgb = context->readRgb();
        const std::size_t at =
            (static_cast<std::size_t>(y) * static_cast<std::size_t>(context->width()) + static_cast<std::size_t>(x)) *
            3;
        return {rgb[at], rgb[at + 1], rgb[at + 2]};
    }

    void fillWhite() {
        glClearColor(1.0f, 1.0f, 1.0f, 1.0f);
        glClear(GL_COLOR_BUFFER_BIT);
    }

    std::unique_ptr<HeadlessContext> context;
    SceneState state;
    OpenGlBackend gl;
};

void expectNear(const Pixel& actual, const Pixel& expected, int tolerance) {
    for (std::size_t i = 0; i < 3; ++i) {
        EXPECT_NEAR(actual[i], expected[i], tolerance) << "channel " << i;
    }
}

TEST_F(HeadlessRender, GlowSpriteModulatesTheColourBrightestAtItsCentre) {
    open(64, 64);
    glClear(GL_COLOR_BUFFER_BIT);
    gl.blendFunc(gl::kOne, gl::kOne);
    gl.enable(gl::kBlend);
    gl.loadIdentity();
    const float colour[3] = {1.0f, 0.5f, 0.0f};
    gl.color3fv(colour);
    gl.scalef(50.0f, 50.0f, 50.0f);  // half-size 1 at the origin plane: about 10.7 pixels
    gl.callList(gl::kSpriteList);
    context->finish();
    // The pixel centre lies half a pixel (1.5 texels) off the sprite's centre.
    const Pixel centre = pixel(32, 32);
    EXPECT_GT(centre[0], 200);
    EXPECT_NEAR(centre[1], centre[0] / 2, 3);
    EXPECT_EQ(centre[2], 0);
    const Pixel halfway = pixel(32 + 5, 32);
    EXPECT_GT(halfway[0], 30);
    EXPECT_LT(halfway[0], 120);
    expectNear(pixel(32 + 14, 32), {0, 0, 0}, 0);
    expectNear(pixel(2, 2), {0, 0, 0}, 0);
}

TEST_F(HeadlessRender, FadeStripDarkensByItsAlpha) {
    open(64, 48);
    fillWhite();
    fadeOrClear(gl, 30, fadeStripHalfWidth(currentProjection(gl)));
    context->finish();
    const int faded = static_cast<int>(255.0 * (1.0 - static_cast<double>(fadeAlpha(30))) + 0.5);
    expectNear(pixel(32, 24), {faded, faded, faded}, 2);
    expectNear(pixel(0, 0), {faded, faded, faded}, 2);
}

TEST_F(HeadlessRender, ViewsWiderThanTheStripAreFadedToTheirEdges) {
    open(200, 100);  // aspect 2, beyond the 1.678 that the strip of width 10 covers
    fillWhite();
    fadeOrClear(gl, 30, fadeStripHalfWidth(currentProjection(gl)));
    context->finish();
    const int faded = pixel(100, 50)[0];
    EXPECT_LT(faded, 230);
    for (int32_t y : {0, 50, 99}) {
        expectNear(pixel(0, y), {faded, faded, faded}, 0);
        expectNear(pixel(199, y), {faded, faded, faded}, 0);
    }
}

// The mean of all channels of a band of columns, from 0 (black) to 1.
double bandBrightness(const std::vector<uint8_t>& rgb, int32_t width, int32_t firstColumn, int32_t columns) {
    const std::size_t rows = rgb.size() / 3 / static_cast<std::size_t>(width);
    double sum = 0.0;
    for (std::size_t row = 0; row < rows; ++row) {
        for (int32_t column = firstColumn; column < firstColumn + columns; ++column) {
            const std::size_t at = (row * static_cast<std::size_t>(width) + static_cast<std::size_t>(column)) * 3;
            sum += rgb[at] + rgb[at + 1] + rgb[at + 2];
        }
    }
    return sum / (255.0 * 3.0 * static_cast<double>(rows) * columns);
}

class WideScreen : public HeadlessRender, public ::testing::WithParamInterface<std::array<int32_t, 2>> {};

// Trails pile up in columns the fade never reaches; with the strip as wide as the view the
// edges stay as dark as a saver that has run for a while should be.
TEST_P(WideScreen, EdgeColumnsAreNoBrighterThanTheMiddle) {
    const auto [width, height] = GetParam();
    open(width, height);
    for (int frame = 0; frame < 900; ++frame)
        drawFrame(gl, state);
    context->finish();
    const auto rgb = context->readRgb();
    constexpr int32_t kBand = 30;
    const double left = bandBrightness(rgb, width, 0, kBand);
    const double right = bandBrightness(rgb, width, width - kBand, kBand);
    const double middle = bandBrightness(rgb, width, (width - kBand) / 2, kBand);
    EXPECT_GT(middle, 0.0);
    EXPECT_LE(left, middle) << "left " << left << ", middle " << middle;
    EXPECT_LE(right, middle) << "right " << right << ", middle " << middle;
}

INSTANTIATE_TEST_SUITE_P(SixteenByNineAndWider, WideScreen,
                         ::testing::Values(std::array<int32_t, 2>{1280, 720}, std::array<int32_t, 2>{1680, 720}),
                         test::NamedBy([](const std::array<int32_t, 2>& size) {
                             return test::CaseName(size[0], "x", size[1]);
                         }));

// A 4:3 picture is the one the saver always drew: this one was made by the drawing that
// called the display list once per point, before the sprites were batched.
TEST_F(HeadlessRender, FourByThreePictureIsTheOneDrawnPointByPoint) {
    std::vector<uint8_t> expected;
    int32_t width = 0;
    int32_t height = 0;
    std::string error;
    ASSERT_TRUE(readRgbPng(HALVORA_PICTURES_DIR "/seed7-1024x768-frame60.png", width, height, expected, error))
        << error;
    ASSERT_EQ(width, 1024);
    ASSERT_EQ(height, 768);
    open(width, height);
    for (int frame = 0; frame < 60; ++frame)
        drawFrame(gl, state);
    context->finish();
    const PictureDifference difference = comparePictures(context->readRgb(), expected);
    EXPECT_EQ(difference.pixels, 0u) << "up to " << difference.largestStep << " levels";
}

TEST_F(HeadlessRender, AnimationGlowsInManyHuesOnBlack) {
    open(160, 120);
    for (int frame = 0; frame < 240; ++frame) {
        drawFrame(gl, state);
    }
    context->finish();
    const auto rgb = context->readRgb();
    std::set<int> hues;
    std::size_t lit = 0;
    std::size_t dark = 0;
    for (std::size_t at = 0; at < rgb.size(); at += 3) {
        const int r = rgb[at];
        const int g = rgb[at + 1];
        const int b = rgb[at + 2];
        const int brightest = std::max({r, g, b});
        if (brightest < 8) {
            ++dark;
            continue;
        }
        ++lit;
        // Which channels carry the colour: a coarse hue class.
        hues.insert((r * 2 > brightest ? 1 : 0) | (g * 2 > brightest ? 2 : 0) | (b * 2 > brightest ? 4 : 0));
    }
    const std::size_t pixels = rgb.size() / 3;
    EXPECT_GT(lit, pixels / 20);
    EXPECT_GT(dark, pixels / 4);
    EXPECT_GE(hues.size(), 5u);
}

// The part of an RGB picture of `width` columns from column `first` on, `columns` wide.
std::vector<uint8_t> columnsOf(const std::vector<uint8_t>& rgb, int32_t width, int32_t first, int32_t columns) {
    std::vector<uint8_t> part;
    const std::size_t rows = rgb.size() / 3 / static_cast<std::size_t>(width);
    for (std::size_t row = 0; row < rows; ++row) {
        const auto begin =
            rgb.begin() +
            static_cast<std::ptrdiff_t>((row * static_cast<std::size_t>(width) + static_cast<std::size_t>(first)) * 3);
        part.insert(part.end(), begin, begin + columns * 3);
    }
    return part;
}

// A lone window's picture after `frames` frames of the fixed scene from `seed`.
std::vector<uint8_t> lonePicture(int32_t width, int32_t height, uint32_t seed, int frames) {
    std::string error;
    const auto context = HeadlessContext::create(width, height, error);
    EXPECT_TRUE(context) << error;
    if (!context) return {};
    SceneState state;
    state.settings = kFixedSceneSettings;
    seedAndDiscard(state.sceneRandom, seed);
    OpenGlBackend gl;
    setUpSceneGraphics(gl, state, {0, 0, width, height});
    for (int frame = 0; frame < frames; ++frame)
        drawFrame(gl, state);
    context->finish();
    return context->readRgb();
}

// Two monitors side by side, one 160x120 and one 120x120: each shows what a lone window of
// its size and seed would, and the frame is presented once. A view away from the window's
// origin lands its corners on pixel positions rounded after the offset, so a few edge pixels
// may differ by a level from the lone window's.
TEST_F(HeadlessRender, EveryViewShowsItsOwnSceneAsALoneWindowWouldAndTheFrameIsPresentedOnce) {
    std::string error;
    context = HeadlessContext::create(280, 120, error);
    ASSERT_TRUE(context) << error;
    std::vector<SceneView> views(2);
    views[0].viewport = {0, 0, 160, 120};
    views[1].viewport = {160, 0, 280, 120};
    seedAndDiscard(views[0].state.sceneRandom, 7);
    seedAndDiscard(views[1].state.sceneRandom, 9);
    for (SceneView& view : views)
        view.state.settings = kFixedSceneSettings;
    setUpSceneViews(gl, views);
    int presented = 0;
    gl.presentFrame = [&presented] { ++presented; };
    constexpr int kFrames = 90;
    for (int frame = 0; frame < kFrames; ++frame)
        drawSceneViews(gl, views);
    context->finish();
    const auto both = context->readRgb();
    EXPECT_EQ(presented, kFrames);
    const auto left = lonePicture(160, 120, 7, kFrames);
    const auto right = lonePicture(120, 120, 9, kFrames);
    EXPECT_EQ(comparePictures(columnsOf(both, 280, 0, 160), left).pixels, 0u);
    const PictureDifference offset = comparePictures(columnsOf(both, 280, 160, 120), right);
    EXPECT_LT(offset.pixels, 120u * 120u / 200u);
    EXPECT_LE(offset.largestStep, 2);
    EXPECT_GT(comparePictures(columnsOf(both, 280, 0, 120), right).pixels, 1000u);  // not one scene twice
    destroySceneViews(views);
    EXPECT_TRUE(views.empty());
}

}  // namespace
}  // namespace halvora
