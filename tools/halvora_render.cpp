// Renders frames of the light-trail scene headlessly (EGL on Mesa) and writes a PNG; or
// draws the batched and the per-point form side by side and compares them after every frame.

#include <cstdio>
#include <cstdlib>
#include <memory>
#include <span>
#include <string>

#include "headless_context.h"
#include "picture_difference.h"
#include "png_file.h"
#include "render_options.h"
#include "scene/frame.h"
#include "scene/graphics_setup.h"
#include "scene/null_gl.h"
#include "scene/opengl_backend.h"
#include "scene/scene_state.h"

namespace halvora {
namespace {

// One picture in the making: a context of its own and a scene of its own.
struct Rendering {
    // Declared first and so destroyed last: gl and state go while the context object still exists.
    std::unique_ptr<HeadlessContext> context;
    SceneState state;
    OpenGlBackend gl;
    bool perPoint = false;

    // OpenGL calls go to whichever context is current on the thread. A comparison runs two
    // renderings on one thread, so each frame claims its own context before drawing.
    void drawOneFrame() {
        context->makeCurrent();
        if (perPoint) {
            drawFramePerPoint(gl, state);
        } else {
            drawFrame(gl, state);
        }
    }
    // Claims its own context again, since the other rendering may have drawn in between.
    // compareForms can therefore pass two of these calls as arguments of one call, whose order C++
    // leaves open.
    std::vector<uint8_t> picture() {
        context->makeCurrent();
        context->finish();
        return context->readRgb();
    }
};

// Two renderings started from the same options get the same settings, seed and warm-up and differ
// only in how they draw, so their pictures can be compared frame by frame.
std::unique_ptr<Rendering> startRendering(const RenderOptions& options, bool perPoint, std::string& error) {
    auto rendering = std::make_unique<Rendering>();
    rendering->context = HeadlessContext::create(options.width, options.height, error);
    if (!rendering->context) return nullptr;
    rendering->perPoint = perPoint;
    applySceneSettings(rendering->state.settings, TitleSink{});
    seedAndDiscard(rendering->state.sceneRandom, options.seed);
    // Must follow create, which leaves the new context current for the OpenGL calls made here.
    setUpSceneGraphics(rendering->gl, rendering->state, ClientRect{0, 0, options.width, options.height});
    NullGl nothingDrawn;
    // Both forms warm up through drawFrame, with NullGl taking the drawing calls, so perPoint has
    // no effect until the first real frame.
    for (int32_t frame = 0; frame < options.warmUp; ++frame) drawFrame(nothingDrawn, rendering->state);
    return rendering;
}

int fail(const std::string& message) {
    std::fprintf(stderr, "halvora-render: %s\n", message.c_str());
    return 1;
}

// Both forms frame by frame; prints what differed and answers whether anything did.
bool compareForms(const RenderOptions& options, Rendering& batched, Rendering& perPoint) {
    int32_t differingFrames = 0;
    PictureDifference worst;
    int32_t worstFrame = 0;
    for (int32_t frame = 1; frame <= options.frames; ++frame) {
        batched.drawOneFrame();
        perPoint.drawOneFrame();
        const PictureDifference difference = comparePictures(batched.picture(), perPoint.picture());
        if (difference.pixels == 0) continue;
        ++differingFrames;
        // The strict comparison keeps the earliest of equally bad frames: with 5, 9 and 9
        // differing pixels in frames 2, 4 and 6, the count is 3 and the worst frame is 4.
        if (difference.pixels > worst.pixels) {
            worst = difference;
            worstFrame = frame;
        }
    }
    std::printf("seed %u, %dx%d, %d frames: %d frames differ", options.seed, options.width, options.height,
                options.frames, differingFrames);
    if (differingFrames > 0) {
        std::printf(" (most in frame %d: %zu pixels, up to %d levels)", worstFrame, worst.pixels, worst.largestStep);
    }
    std::printf("\n");
    return differingFrames == 0;
}

}  // namespace
}  // namespace halvora

int main(int argc, char** argv) {
    using namespace halvora;
    std::string error;
    const auto options =
        parseRenderOptions(std::span<const char* const>(argv + 1, static_cast<std::size_t>(argc - 1)), error);
    if (!options) {
        std::fprintf(stderr, "halvora-render: %s\n", error.c_str());
        std::fputs(
            "usage: halvora-render --seed N --frames N --size WxH [--warm-up N] --out FILE.png [--per-point]\n"
            "       halvora-render --seed N --frames N --size WxH [--warm-up N] --compare [--out FILE.png]\n"
            "--compare exits with 3 when the batched and the per-point picture differ in any frame\n",
            stderr);
        return 2;
    }
    const auto rendering = startRendering(*options, options->perPoint, error);
    if (!rendering) return fail(error);

    bool same = true;
    if (options->compare) {
        // The option parser refuses --per-point together with --compare, so the first rendering is
        // the batched one here. The reference and its context end with this block, while the first
        // rendering lives on.
        const auto reference = startRendering(*options, true, error);
        if (!reference) return fail(error);
        same = compareForms(*options, *rendering, *reference);
    } else {
        for (int32_t frame = 0; frame < options->frames; ++frame)
            rendering->drawOneFrame();
    }
    // After a comparison this writes the batched picture of the last frame, even when frames
    // differed. A failed write exits with 1, which then hides the 3.
    if (!options->out.empty() &&
        !writeRgbPng(options->out, options->width, options->height, rendering->picture(), error)) {
        return fail(error);
    }
    return same ? 0 : 3;
}
