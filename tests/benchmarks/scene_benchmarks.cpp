// One frame of simulation and colour without drawing, and whole frames at 1920x1080
// through the headless EGL path beside two references: the fade strip alone (the floor
// of any frame) and the same sprites batched into one vertex array per frame.

#include <benchmark/benchmark.h>

#include <GL/gl.h>

#include <algorithm>
#include <cstdio>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "headless_context.h"
#include "scene/colour.h"
#include "scene/frame.h"
#include "scene/graphics_setup.h"
#include "scene/null_gl.h"
#include "scene/opengl_backend.h"
#include "scene/scene_state.h"

namespace halvora {
namespace {

constexpr int32_t kWidth = 1920;
constexpr int32_t kHeight = 1080;

SceneState fixedScene() {
    SceneState state;
    applySceneSettings(state.settings, {});
    seedAndDiscard(state.sceneRandom, 7);
    return state;
}

// Runs the simulation alone until every ring is filled and spread out, as in a
// saver that has been running for a while (fresh points all sit off screen).
void warmUp(SceneState& state) {
    NullGl idle;
    for (int frame = 0; frame < 600; ++frame) {
        drawFrame(idle, state);
    }
}

void countFrames(benchmark::State& run) {
    run.counters["fps"] = benchmark::Counter(static_cast<double>(run.iterations()), benchmark::Counter::kIsRate);
}

// Draws nothing, but keeps the compiler from dropping the values it is given.
struct DiscardingGl : NullGl {
    void color3fv(const float* rgb) {
        benchmark::DoNotOptimize(rgb[0]);
        benchmark::DoNotOptimize(rgb[1]);
        benchmark::DoNotOptimize(rgb[2]);
    }
    void translatef(float x, float y, float z) {
        benchmark::DoNotOptimize(x);
        benchmark::DoNotOptimize(y);
        benchmark::DoNotOptimize(z);
    }
    void scalef(float x, float, float) { benchmark::DoNotOptimize(x); }
};

// Simulation and colour of every point, with a GL that does nothing.
void SimulationAndColour(benchmark::State& run) {
    SceneState state = fixedScene();
    DiscardingGl gl;
    setUpSceneGraphics(gl, state, {0, 0, kWidth, kHeight});
    warmUp(state);
    for (auto _ : run) {
        drawFrame(gl, state);
        benchmark::DoNotOptimize(state.fields.front().trails.front().headPoint());
    }
    run.SetItemsProcessed(run.iterations() * 7500);
    countFrames(run);
}
BENCHMARK(SimulationAndColour);

std::unique_ptr<HeadlessContext> fullHdContext(benchmark::State& run) {
    std::string error;
    auto context = HeadlessContext::create(kWidth, kHeight, error);
    if (!context) {
        run.SkipWithError(error.c_str());
    }
    return context;
}

// The product's frame: per-point calls, ending in a wait for the finished picture.
void WholeFrame(benchmark::State& run) {
    const auto context = fullHdContext(run);
    if (!context) {
        return;
    }
    SceneState state = fixedScene();
    OpenGlBackend gl;
    gl.presentFrame = [&context] { context->finish(); };
    setUpSceneGraphics(gl, state, {0, 0, kWidth, kHeight});
    warmUp(state);
    for (auto _ : run) {
        drawFrame(gl, state);
    }
    countFrames(run);
}
BENCHMARK(WholeFrame)->UseRealTime()->Unit(benchmark::kMillisecond);

// Only the fade strip of a frame.
void FadeStripOnly(benchmark::State& run) {
    const auto context = fullHdContext(run);
    if (!context) {
        return;
    }
    SceneState state = fixedScene();
    OpenGlBackend gl;
    setUpSceneGraphics(gl, state, {0, 0, kWidth, kHeight});
    for (auto _ : run) {
        gl.loadIdentity();
        fadeOrClear(gl, state.settings.blurAmount);
        gl.flush();
        context->finish();
    }
    countFrames(run);
}
BENCHMARK(FadeStripOnly)->UseRealTime()->Unit(benchmark::kMillisecond);

// Collects a frame's sprites as textured, coloured triangles for one draw call.
struct SpriteBatcher : NullGl {
    float halfSize = 0.0f;
    std::vector<float> vertices;
    std::vector<float> colours;
    std::vector<float> texCoords;

    void callList(uint32_t) {
        static constexpr float kCorners[6][2] = {{-1, -1}, {1, -1}, {1, 1}, {-1, -1}, {1, 1}, {-1, 1}};
        const float s = halfSize * scale;
        for (const auto& corner : kCorners) {
            vertices.insert(vertices.end(), {position.x + corner[0] * s, position.y + corner[1] * s, position.z});
            colours.insert(colours.end(), {colour[0], colour[1], colour[2]});
            texCoords.insert(texCoords.end(), {(corner[0] + 1) * 0.5f, (corner[1] + 1) * 0.5f});
        }
    }
    void color3fv(const float* rgb) { colour = {rgb[0], rgb[1], rgb[2]}; }
    void translatef(float x, float y, float z) { position = {x, y, z}; }
    void scalef(float x, float, float) { scale = x; }
    void popMatrix() { scale = 1.0f; }

    Rgb colour{};
    Vec3f position;
    float scale = 1.0f;
};

// The same frame with its 7,500 sprites in one vertex array.
void BatchedSprites(benchmark::State& run) {
    const auto context = fullHdContext(run);
    if (!context) {
        return;
    }
    SceneState state = fixedScene();
    OpenGlBackend gl;
    setUpSceneGraphics(gl, state, {0, 0, kWidth, kHeight});
    warmUp(state);
    SpriteBatcher batch;
    batch.halfSize = spriteHalfSize(state.settings.spriteSize);
    glEnableClientState(GL_VERTEX_ARRAY);
    glEnableClientState(GL_COLOR_ARRAY);
    glEnableClientState(GL_TEXTURE_COORD_ARRAY);
    for (auto _ : run) {
        batch.vertices.clear();
        batch.colours.clear();
        batch.texCoords.clear();
        gl.loadIdentity();
        fadeOrClear(gl, state.settings.blurAmount);
        drawFrame(batch, state);
        gl.blendFunc(gl::kOne, gl::kOne);
        gl.enable(gl::kBlend);
        glVertexPointer(3, GL_FLOAT, 0, batch.vertices.data());
        glColorPointer(3, GL_FLOAT, 0, batch.colours.data());
        glTexCoordPointer(2, GL_FLOAT, 0, batch.texCoords.data());
        glDrawArrays(GL_TRIANGLES, 0, static_cast<GLsizei>(batch.vertices.size() / 3));
        gl.flush();
        context->finish();
    }
    glDisableClientState(GL_VERTEX_ARRAY);
    glDisableClientState(GL_COLOR_ARRAY);
    glDisableClientState(GL_TEXTURE_COORD_ARRAY);
    countFrames(run);
}
BENCHMARK(BatchedSprites)->UseRealTime()->Unit(benchmark::kMillisecond);

// Prints the frame rates side by side with their ratios once every benchmark has run.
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
        const double whole = median("WholeFrame/real_time");
        const double fade = median("FadeStripOnly/real_time");
        const double batched = median("BatchedSprites/real_time");
        if (whole > 0 && fade > 0 && batched > 0) {
            std::printf(
                "\n%dx%d frames per second (median of repetitions): whole frame %.1f, fade strip alone %.1f, batched "
                "sprites %.1f\n",
                kWidth, kHeight, whole, fade, batched);
            std::printf("fade strip / whole frame = %.2f, batched / whole frame = %.2f\n", fade / whole,
                        batched / whole);
        }
    }

private:
    double median(const std::string& name) {
        std::vector<double>& rates = rates_[name];
        if (rates.empty()) {
            return 0.0;
        }
        std::sort(rates.begin(), rates.end());
        return rates[rates.size() / 2];
    }

    std::map<std::string, std::vector<double>> rates_;
};

}  // namespace
}  // namespace halvora

int main(int argc, char** argv) {
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) {
        return 1;
    }
    halvora::RatioReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    benchmark::Shutdown();
    return 0;
}
