// Runs the light-trail simulation without a window and prints its state.

#include <cstdio>
#include <span>
#include <string>

#include "draw_collector.h"
#include "scene/frame.h"
#include "scene/graphics_setup.h"
#include "scene/scene_random.h"
#include "scene/scene_state.h"
#include "trace_options.h"
#include "trace_printer.h"

int main(int argc, char** argv) {
  using namespace halvora;
  std::string error;
  const auto options = parseTraceOptions(std::span<const char* const>(argv + 1, static_cast<std::size_t>(argc - 1)), error);
  if (!options) {
    std::fprintf(stderr, "halvora-trace: %s\n", error.c_str());
    std::fputs("usage: halvora-trace [--seed N] [--frames N] [--every K] [--set NAME=VALUE ...] [--draws]\n", stderr);
    return 2;
  }

  SceneState state;
  state.settings = options->settings;
  seedAndDiscard(state.sceneRandom, options->seed);
  DrawCollector gl;
  // The client rectangle only shapes the projection, which the trace does not show.
  setUpSceneGraphics(gl, state, ClientRect{0, 0, 1024, 768});

  for (int32_t frame = 1; frame <= options->frames; ++frame) {
    gl.keeping = options->draws && frame == options->frames;
    drawFrame(gl, state);
    if (tracePrintsFrame(frame, options->frames, options->every)) {
      printTraceFrame(stdout, frame, state, gl.draws);
    }
  }
  return std::fflush(stdout) == 0 ? 0 : 1;
}
