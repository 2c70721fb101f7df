/*
 * Builds an off-screen OpenGL context step by step through EGL and reads its pixels back as RGB
 * rows. The contexts share one display, and a process-wide count decides when that display is
 * terminated, both on a failed creation and on destruction. The count is a plain int, so creation
 * and destruction belong on one thread or under a lock. Reading pixels acts on the current
 * context, so callers with several make the wanted one current first.
 */
#include "headless_context.h"

#include <EGL/egl.h>
#include <EGL/eglext.h>
#include <GL/gl.h>

#include <algorithm>
#include <cstddef>
#include <cstdio>

namespace halvora {
namespace {

// Every context of the process shares the one surfaceless display; it is terminated when
// the last context goes.
int liveContexts = 0;

// Reads the error code of the latest EGL call on this thread, so it has to run before any other
// EGL call replaces that code.
std::string eglFailure(const char* step) {
    char code[16];
    std::snprintf(code, sizeof code, "0x%04x", static_cast<unsigned>(eglGetError()));
    return std::string(step) + " failed (EGL error " + code + ")";
}

}  // namespace

std::unique_ptr<HeadlessContext> HeadlessContext::create(int32_t width, int32_t height, std::string& error) {
    EGLDisplay display = eglGetPlatformDisplay(EGL_PLATFORM_SURFACELESS_MESA, EGL_DEFAULT_DISPLAY, nullptr);
    if (display == EGL_NO_DISPLAY) {
        error = eglFailure("eglGetPlatformDisplay(surfaceless)");
        return nullptr;
    }
    // Initialising a display that is already initialised is harmless, so a second context can pass
    // through here as well.
    if (eglInitialize(display, nullptr, nullptr) != EGL_TRUE) {
        error = eglFailure("eglInitialize");
        return nullptr;
    }
    // The message is built first because eglTerminate would replace the error code. With other
    // contexts alive the display must stay, or they would lose it too.
    const auto fail = [&](const char* step) {
        error = eglFailure(step);
        if (liveContexts == 0) eglTerminate(display);
        return nullptr;
    };
    // EGL starts out bound to OpenGL ES; without this call eglCreateContext would not make a
    // desktop OpenGL context.
    if (eglBindAPI(EGL_OPENGL_API) != EGL_TRUE) {
        return fail("eglBindAPI(OpenGL)");
    }
    const EGLint configAttributes[] = {EGL_SURFACE_TYPE,
                                       EGL_PBUFFER_BIT,
                                       EGL_RENDERABLE_TYPE,
                                       EGL_OPENGL_BIT,
                                       EGL_RED_SIZE,
                                       8,
                                       EGL_GREEN_SIZE,
                                       8,
                                       EGL_BLUE_SIZE,
                                       8,
                                       EGL_NONE};
    EGLConfig config = nullptr;
    EGLint configCount = 0;
    // eglChooseConfig can succeed and still match nothing, hence the check of the count.
    if (eglChooseConfig(display, configAttributes, &config, 1, &configCount) != EGL_TRUE || configCount < 1) {
        return fail("eglChooseConfig(pbuffer, OpenGL, RGB8)");
    }
    const EGLint surfaceAttributes[] = {EGL_WIDTH, width, EGL_HEIGHT, height, EGL_NONE};
    EGLSurface surface = eglCreatePbufferSurface(display, config, surfaceAttributes);
    if (surface == EGL_NO_SURFACE) {
        return fail("eglCreatePbufferSurface");
    }
    EGLContext context = eglCreateContext(display, config, EGL_NO_CONTEXT, nullptr);
    if (context == EGL_NO_CONTEXT) {
        return fail("eglCreateContext");
    }
    if (eglMakeCurrent(display, surface, surface, context) != EGL_TRUE) {
        return fail("eglMakeCurrent");
    }
    // Counted once nothing can fail any more, so each increment is paired with the decrement in
    // the destructor.
    ++liveContexts;
    return std::unique_ptr<HeadlessContext>(new HeadlessContext(display, surface, context, width, height));
}

HeadlessContext::HeadlessContext(void* display, void* surface, void* context, int32_t width, int32_t height)
    : display_(display), surface_(surface), context_(context), width_(width), height_(height) {}

// Releases the current context first, because EGL puts off destroying a context or surface that is
// still current.
HeadlessContext::~HeadlessContext() {
    eglMakeCurrent(display_, EGL_NO_SURFACE, EGL_NO_SURFACE, EGL_NO_CONTEXT);
    eglDestroyContext(display_, context_);
    eglDestroySurface(display_, surface_);
    if (--liveContexts == 0) eglTerminate(display_);
}

void HeadlessContext::makeCurrent() { eglMakeCurrent(display_, surface_, surface_, context_); }

void HeadlessContext::finish() { glFinish(); }

std::vector<uint8_t> HeadlessContext::readRgb() const {
    const std::size_t rowBytes = static_cast<std::size_t>(width_) * 3;
    std::vector<uint8_t> bottomUp(rowBytes * static_cast<std::size_t>(height_));
    // Rows are padded to 4 bytes by default. At width 3 a row has 9 bytes but would take 12, and
    // the read would run past the buffer.
    glPixelStorei(GL_PACK_ALIGNMENT, 1);
    glReadPixels(0, 0, width_, height_, GL_RGB, GL_UNSIGNED_BYTE, bottomUp.data());
    std::vector<uint8_t> topDown(bottomUp.size());
    for (std::size_t row = 0; row < static_cast<std::size_t>(height_); ++row) {
        // OpenGL delivers the bottom row first. With height 480, output row 0 comes from source
        // row 479 and output row 479 from source row 0.
        const std::size_t source = (static_cast<std::size_t>(height_) - 1 - row) * rowBytes;
        std::copy_n(bottomUp.begin() + static_cast<std::ptrdiff_t>(source), rowBytes,
                    topDown.begin() + static_cast<std::ptrdiff_t>(row * rowBytes));
    }
    return topDown;
}

}  // namespace halvora
