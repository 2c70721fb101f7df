/*
 * Runs the simulation by drawing it into a collector instead of OpenGL. Settings and seed are in
 * place before the scene is set up, and the loop then draws frame after frame, printing those that
 * were asked for.
 */
#include "trace_run.h"

#include "draw_collector.h"
#include "scene/frame.h"
#include "scene/graphics_setup.h"
#include "scene/scene_random.h"
#include "scene/scene_state.h"
#include "trace_printer.h"

namespace halvora {

void runTrace(const TraceOptions& options, std::FILE* out) {
    SceneState state;
    state.settings = options.settings;
    seedAndDiscard(state.sceneRandom, options.seed);
    DrawCollector gl;
    // The client rectangle only shapes the projection, which the trace does not show.
    setUpSceneGraphics(gl, state, ClientRect{0, 0, 1024, 768});
    for (int32_t frame = 1; frame <= options.frames; ++frame) {
        // The list is not emptied between frames, so keeping just the last frame stops it from
        // mixing several. Frames printed earlier have no draw lines.
        gl.keeping = options.draws && frame == options.frames;
        drawFramePerPoint(gl, state);
        if (tracePrintsFrame(frame, options.frames, options.every)) {
            printTraceFrame(out, frame, state, gl.draws);
        }
    }
}

}  // namespace halvora
