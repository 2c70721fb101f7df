/*
 * Runs the hack from set-up to exit status on one thread. runHack installs the stop signals, setUp
 * opens the connection, window, context and scene in that order, and runFrames then alternates
 * between taking news and either sleeping or drawing. All steps share one Hack, whose size follows
 * the window and feeds both the projection and the readout. tearDown releases the parts in
 * reverse, after a failed setUp too.
 */
#include "hack.h"

#include <poll.h>
#include <unistd.h>

#include <cerrno>
#include <chrono>
#include <cstdio>
#include <memory>
#include <string>

#include "default_seed.h"
#include "fps_counter.h"
#include "fps_readout.h"
#include "glx_drawing.h"
#include "scene/frame.h"
#include "scene/frame_pacer.h"
#include "scene/graphics_setup.h"
#include "scene/opengl_backend.h"
#include "scene/scene_random.h"
#include "scene/scene_state.h"
#include "stop_signals.h"
#include "target_window.h"
#include "x_connection.h"

namespace halvora {
namespace {

using Clock = std::chrono::steady_clock;

// Everything one run of the hack holds, created in this order and released in reverse.
struct Hack {
    explicit Hack(const HackOptions& chosen)
        : options(chosen), pacer(std::chrono::microseconds{chosen.frameDelayMicroseconds}) {}

    HackOptions options;
    std::unique_ptr<StopSignals> stop;
    std::unique_ptr<XConnection> x;
    std::unique_ptr<TargetWindow> window;
    std::unique_ptr<GlxDrawing> glx;
    std::unique_ptr<FpsReadout> readout;
    OpenGlBackend gl;
    SceneState scene;
    FpsCounter fps;
    FramePacer pacer;
    WindowSize size;
};

void report(const std::string& message) { std::fprintf(stderr, "halvora: %s\n", message.c_str()); }

ClientRect wholeWindow(WindowSize size) { return ClientRect{0, 0, size.width, size.height}; }

uint32_t seedFor(const HackOptions& options, const TargetWindow& window) {
    if (options.seed) {
        // Tests whether a seed was given, not its value, so a seed of 0 is used as well.
        return *options.seed;
    }
    const auto now = std::chrono::system_clock::now().time_since_epoch();
    return defaultSeed({static_cast<uint64_t>(std::chrono::duration_cast<std::chrono::nanoseconds>(now).count()),
                        static_cast<uint64_t>(getpid()), window.isRoot() ? 0u : window.window()});
}

// Window, context, readout and scene; false, reported, when the hack cannot draw.
bool setUp(Hack& hack) {
    std::string error;
    hack.x = XConnection::open(error);
    if (hack.x && !serverOffersGlx(hack.x->display())) {
        error = "the X server has no OpenGL (GLX)";
    } else if (hack.x) {
        hack.window = TargetWindow::open(hack.x->display(), hack.options, error);
    }
    if (hack.window) {
        hack.glx = GlxDrawing::create(hack.x->display(), hack.window->window(), error);
    }
    // One test serves all the stages above: when any of them fails, glx stays null and error holds
    // the reason.
    if (!hack.glx) {
        report(error);
        return false;
    }
    if (!hack.window->isRoot()) {
        hack.x->watchWindow(hack.window->window());
    }
    hack.size = hack.window->size();
    hack.scene.settings = hack.options.settings;
    seedAndDiscard(hack.scene.sceneRandom, seedFor(hack.options, *hack.window));
    setUpSceneGraphics(hack.gl, hack.scene, wholeWindow(hack.size));
    if (hack.options.showFps) {
        // Comes after setUpSceneGraphics because the scene must have made its display list 1
        // before the readout asks for free list names.
        hack.readout = FpsReadout::create(hack.x->display(), error);
        if (!hack.readout) {
            // Not fatal: readout stays null and frames are presented without the text.
            report(error);
        }
    }
    // Holds a reference to hack, so it must not be called once runHack's Hack is gone. Size and
    // text are read at each call, which lets a resize take effect without setting this again.
    hack.gl.presentFrame = [&hack] {
        if (hack.readout) {
            hack.readout->draw(hack.fps.text(), hack.size);
        }
        hack.glx->present();
    };
    return true;
}

void tearDown(Hack& hack) {
    destroyScene(hack.scene);
    // Must go before glx: its destructor deletes display lists and needs the context still
    // current. Resetting a pointer that setUp never filled does nothing.
    hack.readout.reset();
    hack.glx.reset();
    hack.window.reset();
    hack.x.reset();
}

// Sleeps until the wait is over, an X event comes in or a stop signal arrives.
void waitForNews(const Hack& hack, std::chrono::nanoseconds wait) {
    pollfd watched[] = {{hack.x->fd(), POLLIN, 0}, {hack.stop->fd(), POLLIN, 0}};
    const auto seconds = std::chrono::duration_cast<std::chrono::seconds>(wait);
    // ppoll wants whole seconds and the remaining nanoseconds apart: 16667 us becomes 0 s and
    // 16667000 ns.
    const timespec timeout{static_cast<time_t>(seconds.count()),
                           static_cast<long>(std::chrono::nanoseconds(wait - seconds).count())};
    // ppoll does not send Xlib's buffered requests, so they would otherwise sit there during the
    // sleep.
    XFlush(hack.x->display());
    ppoll(watched, 2, &timeout, nullptr);
}

enum class Step { goOn, ended, failed };

// Reads what happened since the last frame: the window's news, stop signals, X errors.
Step takeNews(Hack& hack) {
    const WindowNews news = hack.window->readEvents();
    // A window that goes away is an end like a stop signal: nothing went wrong.
    if (news.ended || hack.x->watchedWindowGone() || hack.stop->arrived()) {
        return Step::ended;
    }
    if (news.resized) {
        hack.size = *news.resized;
        setViewAndProjection(hack.gl, wholeWindow(hack.size));
    }
    // Looked at only after the tests for an end, so an error that comes with the window's
    // disappearance does not turn an ordinary end into a failure.
    if (const auto error = hack.x->takeError()) {
        report("X error: " + *error);
        return Step::failed;
    }
    return Step::goOn;
}

int runFrames(Hack& hack) {
    for (;;) {
        const Step step = takeNews(hack);
        if (step != Step::goOn) {
            return step == Step::ended ? 0 : 1;
        }
        const auto wait = hack.pacer.waitBeforeFrame(Clock::now().time_since_epoch());
        if (wait.count() > 0) {
            waitForNews(hack, wait);
            // Whatever ended the sleep, the news is read and the wait worked out afresh, so an
            // early wake-up does not bring the next frame forward.
            continue;
        }
        // Noted before drawing, so that the drawing time counts as part of the period instead of
        // being added to it.
        hack.pacer.frameStarted(Clock::now().time_since_epoch());
        drawFrame(hack.gl, hack.scene);
        // Counted after drawing, so the readout inside a frame shows a rate that does not yet
        // include that frame.
        hack.fps.frameDrawn(Clock::now());
    }
}

}  // namespace

int runHack(const HackOptions& options) {
    Hack hack(options);
    std::string error;
    hack.stop = StopSignals::install(error);
    if (!hack.stop) {
        report(error);
        return 1;
    }
    if (!setUp(hack)) {
        tearDown(hack);
        return 1;
    }
    const int status = runFrames(hack);
    tearDown(hack);
    return status;
}

}  // namespace halvora
