#pragma once

#include <X11/Xlib.h>
#include <GL/glx.h>

#include <memory>
#include <optional>
#include <string>

namespace halvora {

// Whether the X server has the GLX extension, without which nothing can be drawn.
bool serverOffersGlx(Display* display);

// A visual and its depth, for a window the hack creates itself.
struct WindowVisual {
    Visual* visual = nullptr;
    int depth = 0;
};

// The screen's default visual when it offers OpenGL (as on every common server), else
// the visual of GLX's best double-buffered RGBA window configuration.
std::optional<WindowVisual> visualForNewWindow(Display* display, int screen);

// An OpenGL context drawing into one window with the window's own visual, current on
// the calling thread from creation to destruction.
class GlxDrawing {
public:
    // Null, with the reason, when the window's visual offers no OpenGL or no context
    // can be made current.
    static std::unique_ptr<GlxDrawing> create(Display* display, Window window, std::string& error);
    ~GlxDrawing();
    GlxDrawing(const GlxDrawing&) = delete;
    GlxDrawing& operator=(const GlxDrawing&) = delete;

    // Shows the finished frame: a buffer swap, or a finish when single-buffered.
    void present();

private:
    GlxDrawing(Display* display, GLXContext context, GLXWindow drawable, bool doubleBuffered)
        : display_(display), context_(context), drawable_(drawable), doubleBuffered_(doubleBuffered) {}
    Display* display_;
    GLXContext context_;
    GLXWindow drawable_;
    bool doubleBuffered_;
};

}  // namespace halvora
