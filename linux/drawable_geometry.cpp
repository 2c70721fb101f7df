// Mesa: the software driver (drisw) asks for the size of the window it draws into with
// XGetGeometry at the start of every frame and ignores a failure: when the window has gone in
// the middle of a frame it sizes its buffers from the uninitialised answer (gigabytes, seen
// here). The hack defines XGetGeometry itself, exported so that it stands in for Xlib's in the
// driver too, and answers a failed request with the drawable's size at its last answer: the
// driver keeps its buffers, finishes the frame, and the frame loop sees the window's end.

#include <X11/Xlib.h>
#include <dlfcn.h>

namespace {

using GeometryQuery = Status (*)(Display*, Drawable, Window*, int*, int*, unsigned*, unsigned*, unsigned*, unsigned*);

struct Geometry {
    Drawable drawable = None;
    Window root = None;
    int x = 0;
    int y = 0;
    unsigned width = 0;
    unsigned height = 0;
    unsigned border = 0;
    unsigned depth = 0;
};

// The driver draws from one thread, the one that made its context current.
Geometry& lastAnswer() {
    static Geometry answer;
    return answer;
}

}  // namespace

extern "C" Status XGetGeometry(Display* display, Drawable drawable, Window* root, int* x, int* y, unsigned* width,
                               unsigned* height, unsigned* border, unsigned* depth) {
    static const auto xlib = reinterpret_cast<GeometryQuery>(dlsym(RTLD_NEXT, "XGetGeometry"));
    Geometry answer{drawable};
    const Status status = xlib(display, drawable, &answer.root, &answer.x, &answer.y, &answer.width, &answer.height,
                               &answer.border, &answer.depth);
    if (status != 0) {
        lastAnswer() = answer;
    } else if (lastAnswer().drawable == drawable) {
        answer = lastAnswer();
    }
    *root = answer.root;
    *x = answer.x;
    *y = answer.y;
    *width = answer.width;
    *height = answer.height;
    *border = answer.border;
    *depth = answer.depth;
    return status;
}
