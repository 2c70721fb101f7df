// The cost of a frame, through the headless EGL path on Mesa, beside what its picture costs
// at the least: the batched frame (the product), the per-point reference form, the fade strip
// alone, and one frame's sprites already in one array drawn with nothing else (the practical
// limit for these pixels), and the fade with those sprites. Also the simulation and colour
// of a frame with no drawing at all.
//
//   build/native/tests/benchmarks/scene_benchmarks --benchmark_enable_random_interleaving=true
//
// Prints the frame rates of each size side by side with their ratios at the end.

#include <benchmark/benchmark.h>

#include <GL/gl.h>

#include <algorithm>
#include <cstdio>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "collecting_gl.h"
#include "headless_context.h"
#include "scene/frame.h"
#include "scene/graphics_setup.h"
#include "scene/null_gl.h"
#include "scene/opengl_backend.h"
#include "scene/scene_state.h"

namespace halvora {
namespace {

constexpr int kWarmUpFrames = 600;

SceneState fixedScene() {
    SceneState state;
    applySceneSettings(state.settings, {});
    seedAndDiscard(state.sceneRandom, 7);
    return state;
}

// Runs the simulation alone until every ring is filled and spread out, as in a saver that
// has been running for a while (fresh points all sit off screen).
void warmUp(SceneState& state) {
    NullGl idle;
    for (int frame = 0; frame < kWarmUpFrames; ++frame)
        drawFrame(idle, state);
}

void countFrames(benchmark::State& run) {
    run.counters["fps"] = benchmark::Counter(static_cast<double>(run.iterations()), benchmark::Counter::kIsRate);
}

// Simulation, colour and the sprites' clip positions of every point, with a GL that does
// nothing: the CPU's share of a frame.
void SimulationAndColour(benchmark::State& run) {
    SceneState state = fixedScene();
    NullGl gl;
    setUpSceneGraphics(gl, state, {0, 0, 1920, 1080});
    warmUp(state);
    for (auto _ : run) {
        drawFrame(gl, state);
        benchmark::DoNotOptimize(state.sprites.clipPositions()[0]);
        benchmark::ClobberMemory();
    }
    run.SetItemsProcessed(run.iterations() * static_cast<int64_t>(scenePointCount(state.settings)));
    countFrames(run);
}
BENCHMARK(SimulationAndColour);

// A real-GL scene of the benchmark's size, warmed up.
struct GlScene {
    std::unique_ptr<HeadlessContext> context;
    SceneState state = fixedScene();
    OpenGlBackend gl;
};

std::unique_ptr<GlScene> openScene(benchmark::State& run) {
    auto scene = std::make_unique<GlScene>();
    std::string error;
    const auto width = static_cast<int32_t>(run.range(0));
    const auto height = static_cast<int32_t>(run.range(1));
    scene->context = HeadlessContext::create(width, height, error);
    if (!scene->context) {
        run.SkipWithError(error.c_str());
        return nullptr;
    }
    HeadlessContext& context = *scene->context;
    scene->gl.presentFrame = [&context] { context.finish(); };
    setUpSceneGraphics(scene->gl, scene->state, {0, 0, width, height});
    warmUp(scene->state);
    return scene;
}

// The product's frame: the sprites collected and drawn in one call.
void WholeFrameBatched(benchmark::State& run) {
    const auto scene = openScene(run);
    if (!scene) return;
    for (auto _ : run)
        drawFrame(scene->gl, scene->state);
    countFrames(run);
}

// The reference form: every sprite through its own matrix and display-list call.
void WholeFramePerPoint(benchmark::State& run) {
    const auto scene = openScene(run);
    if (!scene) return;
    for (auto _ : run)
        drawFramePerPoint(scene->gl, scene->state);
    countFrames(run);
}

// Only the fade strip of a frame.
void FadeStripOnly(benchmark::State& run) {
    const auto scene = openScene(run);
    if (!scene) return;
    OpenGlBackend& gl = scene->gl;
    const float halfWidth = fadeStripHalfWidth(currentProjection(gl));
    for (auto _ : run) {
        gl.loadIdentity();
        fadeOrClear(gl, scene->state.settings.blurAmount, halfWidth);
        gl.flush();
        scene->context->finish();
    }
    countFrames(run);
}

// One frame's sprites, already in their arrays, drawn again and again with nothing else: the
// least these pixels can cost through this pipeline.
void SpriteArrayOnly(benchmark::State& run) {
    const auto scene = openScene(run);
    if (!scene) return;
    CollectingGl collectOnly;
    drawFrame(collectOnly, scene->state);  // fills the batch without drawing it
    OpenGlBackend& gl = scene->gl;
    gl.blendFunc(gl::kOne, gl::kOne);
    gl.enable(gl::kBlend);
    for (auto _ : run) {
        drawSpriteBatch(gl, scene->state.sprites);
        gl.flush();
        scene->context->finish();
    }
    countFrames(run);
}

// The frame's pixels the cheapest way: the fade strip and the already collected sprites in
// one array, with no simulation and no collecting. What a frame's picture costs at the least.
void PictureOnly(benchmark::State& run) {
    const auto scene = openScene(run);
    if (!scene) return;
    CollectingGl collectOnly;
    drawFrame(collectOnly, scene->state);
    OpenGlBackend& gl = scene->gl;
    const float halfWidth = fadeStripHalfWidth(currentProjection(gl));
    for (auto _ : run) {
        gl.loadIdentity();
        fadeOrClear(gl, scene->state.settings.blurAmount, halfWidth);
        gl.blendFunc(gl::kOne, gl::kOne);
        gl.enable(gl::kBlend);
        drawSpriteBatch(gl, scene->state.sprites);
        gl.flush();
        scene->context->finish();
    }
    countFrames(run);
}

void atScreenSizes(benchmark::internal::Benchmark* benchmark) {
    benchmark->Args({1024, 768})->Args({1920, 1080})->UseRealTime()->MeasureProcessCPUTime();
    benchmark->Unit(benchmark::kMillisecond);
}
BENCHMARK(WholeFrameBatched)->Apply(atScreenSizes);
BENCHMARK(WholeFramePerPoint)->Apply(atScreenSizes);
BENCHMARK(FadeStripOnly)->Apply(atScreenSizes);
BENCHMARK(SpriteArrayOnly)->Apply(atScreenSizes);
BENCHMARK(PictureOnly)->Apply(atScreenSizes);

// Prints the frame rates of each size side by side, with their ratios, once every benchmark
// has run.
class RatioReporter : public benchmark::ConsoleReporter {
public:
    void ReportRuns(const std::vector<Run>& runs) override {
        ConsoleReporter::ReportRuns(runs);
        for (const Run& run : runs) {
            const auto fps = run.counters.find("fps");
            if (fps != run.counters.end() && run.run_type == Run::RT_Iteration) {
                rates_[run.benchmark_name()].push_back(fps->second.value);
            }
        }
    }
    void Finalize() override {
        ConsoleReporter::Finalize();
        for (const char* size : {"1024/768", "1920/1080"}) {
            const double batched = median("WholeFrameBatched", size);
            const double perPoint = median("WholeFramePerPoint", size);
            const double fade = median("FadeStripOnly", size);
            const double sprites = median("SpriteArrayOnly", size);
            const double limit = median("PictureOnly", size);
            if (batched <= 0 || perPoint <= 0 || fade <= 0 || sprites <= 0 || limit <= 0) continue;
            std::printf(
                "\n%s, frames per second (median of repetitions): batched %.1f, per point %.1f, "
                "fade strip alone %.1f, sprite array alone %.1f, fade and sprite array (the limit) %.1f\n",
                size, batched, perPoint, fade, sprites, limit);
            std::printf("batched / per point = %.2f; frame time against the limit: batched %.2f, per point %.2f\n",
                        batched / perPoint, limit / batched, limit / perPoint);
        }
    }

private:
    double median(const std::string& benchmark, const std::string& size) {
        const std::string prefix = benchmark + "/" + size;
        std::vector<double> rates;
        for (const auto& [name, values] : rates_) {
            if (name.rfind(prefix, 0) == 0) rates.insert(rates.end(), values.begin(), values.end());
        }
        if (rates.empty()) return 0.0;
        std::sort(rates.begin(), rates.end());
        return rates[rates.size() / 2];
    }

    std::map<std::string, std::vector<double>> rates_;
};

}  // namespace
}  // namespace halvora

int main(int argc, char** argv) {
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
    halvora::RatioReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    benchmark::Shutdown();
    return 0;
}
