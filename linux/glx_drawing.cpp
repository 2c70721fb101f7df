/*
 * Matches GLX configurations to X visuals and makes the context that draws into a window.
 * windowConfigs lists the candidates for visualForNewWindow, which picks a visual before a window
 * exists, and for GlxDrawing::create, which has to accept the visual the window already has. The
 * double-buffered flag found there is stored and decides how present shows a frame.
 */
#include "glx_drawing.h"

#include <cstdio>
#include <vector>

#include "glx_config_choice.h"

namespace halvora {
namespace {

// The configurations that draw RGBA into windows, best first, with their traits.
struct WindowConfigs {
    // Runs parallel to traits: an index that chooseConfigForVisual finds in traits is used on
    // configs.
    std::vector<GLXFBConfig> configs;
    std::vector<GlxConfigTraits> traits;
};

WindowConfigs windowConfigs(Display* display, int screen) {
    const int wanted[] = {GLX_X_RENDERABLE, True, GLX_DRAWABLE_TYPE, GLX_WINDOW_BIT, GLX_RENDER_TYPE,
                          GLX_RGBA_BIT,     None};
    int count = 0;
    GLXFBConfig* configs = glXChooseFBConfig(display, screen, wanted, &count);
    WindowConfigs found;
    for (int i = 0; i < count; ++i) {
        int visualId = 0;
        int doubleBuffered = 0;
        glXGetFBConfigAttrib(display, configs[i], GLX_VISUAL_ID, &visualId);
        glXGetFBConfigAttrib(display, configs[i], GLX_DOUBLEBUFFER, &doubleBuffered);
        found.configs.push_back(configs[i]);
        found.traits.push_back({static_cast<unsigned long>(visualId), doubleBuffered != 0});
    }
    // Only the array is freed; the handles copied out of it stay valid. With no match count is 0
    // and the result is empty.
    if (configs != nullptr) {
        XFree(configs);
    }
    return found;
}

}  // namespace

bool serverOffersGlx(Display* display) {
    int errorBase = 0;
    int eventBase = 0;
    return glXQueryExtension(display, &errorBase, &eventBase) == True;
}

std::optional<WindowVisual> visualForNewWindow(Display* display, int screen) {
    const WindowConfigs found = windowConfigs(display, screen);
    Visual* defaultVisual = DefaultVisual(display, screen);
    // A single-buffered configuration is enough here; the search below runs only when the default
    // visual has none at all.
    if (chooseConfigForVisual(found.traits, XVisualIDFromVisual(defaultVisual))) {
        return WindowVisual{defaultVisual, DefaultDepth(display, screen)};
    }
    for (std::size_t i = 0; i < found.configs.size(); ++i) {
        if (!found.traits[i].doubleBuffered) {
            continue;
        }
        XVisualInfo* info = glXGetVisualFromFBConfig(display, found.configs[i]);
        // A configuration can lack an X visual; the next one is then tried.
        if (info != nullptr) {
            const WindowVisual visual{info->visual, info->depth};
            // Frees only the description: the Visual it points to belongs to the display, so the
            // copied pointer stays good.
            XFree(info);
            return visual;
        }
    }
    return std::nullopt;
}

std::unique_ptr<GlxDrawing> GlxDrawing::create(Display* display, Window window, std::string& error) {
    XWindowAttributes attributes;
    if (XGetWindowAttributes(display, window, &attributes) == 0) {
        error = "the window has gone";
        return nullptr;
    }
    // The window's own screen, which need not be the display's default one.
    const int screen = XScreenNumberOfScreen(attributes.screen);
    const WindowConfigs found = windowConfigs(display, screen);
    const unsigned long visualId = XVisualIDFromVisual(attributes.visual);
    const auto chosen = chooseConfigForVisual(found.traits, visualId);
    if (!chosen) {
        char text[96];
        std::snprintf(text, sizeof text, "the window's visual 0x%lx offers no OpenGL", visualId);
        error = text;
        return nullptr;
    }
    const GLXFBConfig config = found.configs[*chosen];
    GLXContext context = glXCreateNewContext(display, config, GLX_RGBA_TYPE, nullptr, True);
    if (context == nullptr) {
        error = "no OpenGL context for the window";
        return nullptr;
    }
    const GLXWindow drawable = glXCreateWindow(display, config, window, nullptr);
    // From here on a failure has to release both the GLX window and the context, as no GlxDrawing
    // owns them yet.
    if (!glXMakeContextCurrent(display, drawable, drawable, context)) {
        glXDestroyWindow(display, drawable);
        glXDestroyContext(display, context);
        error = "the OpenGL context cannot be made current";
        return nullptr;
    }
    return std::unique_ptr<GlxDrawing>(
        new GlxDrawing(display, context, drawable, found.traits[*chosen].doubleBuffered));
}

GlxDrawing::~GlxDrawing() {
    // Released first, because GLX puts off destroying a context while it is current.
    glXMakeContextCurrent(display_, None, None, nullptr);
    glXDestroyWindow(display_, drawable_);
    glXDestroyContext(display_, context_);
}

void GlxDrawing::present() {
    if (doubleBuffered_) {
        glXSwapBuffers(display_, drawable_);
    } else {
        // Without a back buffer the drawing is already going to the window; this waits until it is
        // complete.
        glFinish();
    }
}

}  // namespace halvora
