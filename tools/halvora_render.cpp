// Renders frames of the light-trail scene headlessly (EGL on Mesa) and writes a PNG.

#include <cstdio>
#include <span>
#include <string>

#include "headless_context.h"
#include "render_options.h"
#include "scene/scene.h"

int main(int argc, char** argv) {
    using namespace halvora;
    std::string error;
    const auto options =
        parseRenderOptions(std::span<const char* const>(argv + 1, static_cast<std::size_t>(argc - 1)), error);
    if (!options) {
        std::fprintf(stderr, "halvora-render: %s\n", error.c_str());
        std::fputs("usage: halvora-render --seed N --frames N --size WxH --out FILE.png\n", stderr);
        return 2;
    }
    const auto context = HeadlessContext::create(options->width, options->height, error);
    if (!context) {
        std::fprintf(stderr, "halvora-render: %s\n", error.c_str());
        return 1;
    }

    applySceneSettings(TitleSink{});
    seedSceneRandom(options->seed);
    setUpSceneGraphics(0, 0, options->width, options->height);
    for (int32_t frame = 0; frame < options->frames; ++frame) {
        drawFrame();
    }
    context->finish();
    const bool written = writeRgbPng(options->out, options->width, options->height, context->readRgb(), error);
    tearDownScene();
    if (!written) {
        std::fprintf(stderr, "halvora-render: %s\n", error.c_str());
        return 1;
    }
    return 0;
}
