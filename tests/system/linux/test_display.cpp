/*
 * Acts as an X client on a test's display: it makes, resizes and destroys windows, reads windows
 * back as RGB pictures, and sends made-up close and key events. The free functions then measure
 * those pictures by lit, changed or shared light. Since a window may vanish between two requests,
 * open installs an error handler that lets failed requests return, and the reading methods turn
 * such failures into an empty picture or no value. Methods that change a window or send an event
 * finish with XSync, so the server has handled the request when they return.
 */
#include "test_display.h"

#include <X11/Xutil.h>

#include <cstdio>
#include <cstdlib>

namespace halvora::test {
namespace {

// The windows the tests read and close can vanish at any time; a failing request is an
// answer here, not a reason to end the test program.
int ignoreError(Display*, XErrorEvent*) { return 0; }

// One channel above 40 is enough: {41, 0, 0} is lit, {40, 40, 40} still counts as black.
bool isLit(const std::array<uint8_t, 3>& pixel) { return pixel[0] > 40 || pixel[1] > 40 || pixel[2] > 40; }

// Scales the bits under the mask to 0..255, whatever the depth of the visual. With mask 0xf800 the
// shift is 11 and the largest value 31, so a field of 31 gives 255 and one of 16 gives 131. A zero
// mask has to leave early, as the search for its lowest set bit would not end.
uint8_t channel(unsigned long pixel, unsigned long mask) {
    if (mask == 0) {
        return 0;
    }
    int shift = 0;
    while (((mask >> shift) & 1u) == 0) {
        ++shift;
    }
    const unsigned long largest = mask >> shift;
    return static_cast<uint8_t>(((pixel & mask) >> shift) * 255u / largest);
}

}  // namespace

std::string windowIdText(Window window) {
    char text[32];
    std::snprintf(text, sizeof text, "0x%lx", window);
    return text;
}

// The right and bottom edges are exclusive, and the area is not clipped, so it must lie within the
// picture.
int litPixels(const Picture& picture, const Area& area) {
    int count = 0;
    for (int y = area.top; y < area.bottom; ++y) {
        for (int x = area.left; x < area.right; ++x) {
            count += isLit(picture.at(x, y)) ? 1 : 0;
        }
    }
    return count;
}

int litPixels(const Picture& picture) { return litPixels(picture, {0, 0, picture.width, picture.height}); }

// Pictures of different sizes cannot be compared pixel by pixel, so all of the later one counts as
// changed. Otherwise a pixel counts once, however many of its channels differ by more than 24; a
// difference of exactly 24 is ignored.
int changedPixels(const Picture& before, const Picture& after) {
    if (before.pixels.size() != after.pixels.size()) {
        return static_cast<int>(after.pixels.size());
    }
    int count = 0;
    for (std::size_t i = 0; i < before.pixels.size(); ++i) {
        for (std::size_t c = 0; c < 3; ++c) {
            if (std::abs(before.pixels[i][c] - after.pixels[i][c]) > 24) {
                ++count;
                break;
            }
        }
    }
    return count;
}

// Divides the blocks lit in both pictures by those lit in at least one: 100 shared and 25 lit in
// just one give 100 / 125 = 0.8. One lit pixel lights a block, which forgives small shifts, and
// strips narrower than a block at the right and bottom edges are left out. Two black pictures give
// 0, so blank windows do not pass for a match.
double sharedLitBlocks(const Picture& a, const Picture& b, int blockSize) {
    if (a.width != b.width || a.height != b.height) {
        return 0;
    }
    int inEither = 0;
    int inBoth = 0;
    for (int top = 0; top + blockSize <= a.height; top += blockSize) {
        for (int left = 0; left + blockSize <= a.width; left += blockSize) {
            const Area block{left, top, left + blockSize, top + blockSize};
            const bool litA = litPixels(a, block) > 0;
            const bool litB = litPixels(b, block) > 0;
            inEither += (litA || litB) ? 1 : 0;
            inBoth += (litA && litB) ? 1 : 0;
        }
    }
    return inEither == 0 ? 0 : static_cast<double>(inBoth) / inEither;
}

std::unique_ptr<TestDisplay> TestDisplay::open(const std::string& name, std::string& error) {
    Display* display = XOpenDisplay(name.c_str());
    if (display == nullptr) {
        error = "cannot open the display " + name;
        return nullptr;
    }
    // The handler holds for the whole process, not just this connection. Xlib's default one would
    // end the test program on the first failed request.
    XSetErrorHandler(ignoreError);
    return std::unique_ptr<TestDisplay>(new TestDisplay(display));
}

TestDisplay::~TestDisplay() { XCloseDisplay(display_); }

Window TestDisplay::createWindow(int x, int y, int width, int height) {
    XSetWindowAttributes attributes{};
    attributes.background_pixel = BlackPixel(display_, DefaultScreen(display_));
    attributes.event_mask = StructureNotifyMask;
    const Window window =
        XCreateWindow(display_, root(), x, y, static_cast<unsigned>(width), static_cast<unsigned>(height), 0,
                      CopyFromParent, InputOutput, CopyFromParent, CWBackPixel | CWEventMask, &attributes);
    XMapWindow(display_, window);
    XEvent event;
    // Waits until the window is really mapped, as reading the pixels of an unmapped one fails.
    // Other structure events that come first are dropped.
    do {
        XWindowEvent(display_, window, StructureNotifyMask, &event);
    } while (event.type != MapNotify);
    return window;
}

void TestDisplay::resize(Window window, int width, int height) {
    XResizeWindow(display_, window, static_cast<unsigned>(width), static_cast<unsigned>(height));
    XSync(display_, False);
}

void TestDisplay::destroy(Window window) {
    XDestroyWindow(display_, window);
    XSync(display_, False);
}

std::optional<std::array<int, 2>> TestDisplay::sizeOf(Window window) {
    XWindowAttributes attributes;
    if (XGetWindowAttributes(display_, window, &attributes) == 0) {
        return std::nullopt;
    }
    return std::array<int, 2>{attributes.width, attributes.height};
}

// Looks only at direct children of the root window, so a window placed inside a window manager's
// frame would not be found. A child that vanishes during the search fails its queries and is
// passed over.
std::optional<Window> TestDisplay::findViewable(const std::string& title) {
    Window rootReturn = None;
    Window parent = None;
    Window* children = nullptr;
    unsigned count = 0;
    std::optional<Window> found;
    if (XQueryTree(display_, root(), &rootReturn, &parent, &children, &count) == 0) {
        return found;
    }
    for (unsigned i = 0; i < count && !found; ++i) {
        char* name = nullptr;
        XWindowAttributes attributes;
        if (XFetchName(display_, children[i], &name) != 0 && name != nullptr) {
            if (title == name && XGetWindowAttributes(display_, children[i], &attributes) != 0 &&
                attributes.map_state == IsViewable) {
                found = children[i];
            }
            XFree(name);
        }
    }
    if (children != nullptr) {
        XFree(children);
    }
    return found;
}

Picture TestDisplay::read(Window window) {
    Picture picture;
    XWindowAttributes attributes;
    if (XGetWindowAttributes(display_, window, &attributes) == 0) {
        return picture;
    }
    // Fails with null if the window has gone or shrunk since its size was asked. Width and height
    // are set only after this, so they stay in step with the pixels.
    XImage* image = XGetImage(display_, window, 0, 0, static_cast<unsigned>(attributes.width),
                              static_cast<unsigned>(attributes.height), AllPlanes, ZPixmap);
    if (image == nullptr) {
        return picture;
    }
    picture.width = attributes.width;
    picture.height = attributes.height;
    picture.pixels.reserve(static_cast<std::size_t>(picture.width) * static_cast<std::size_t>(picture.height));
    // Rows go in from the top, each from left to right, so pixel (x, y) lands at index y * width +
    // x.
    for (int y = 0; y < picture.height; ++y) {
        for (int x = 0; x < picture.width; ++x) {
            const unsigned long pixel = XGetPixel(image, x, y);
            picture.pixels.push_back(
                {channel(pixel, image->red_mask), channel(pixel, image->green_mask), channel(pixel, image->blue_mask)});
        }
    }
    XDestroyImage(image);
    return picture;
}

void TestDisplay::sendClose(Window window) {
    XEvent event{};
    event.xclient.type = ClientMessage;
    event.xclient.window = window;
    event.xclient.message_type = XInternAtom(display_, "WM_PROTOCOLS", False);
    event.xclient.format = 32;
    event.xclient.data.l[0] = static_cast<long>(XInternAtom(display_, "WM_DELETE_WINDOW", False));
    event.xclient.data.l[1] = CurrentTime;
    // With an empty event mask the server delivers the event to the client that created the
    // window, whatever events it selected.
    XSendEvent(display_, window, False, NoEventMask, &event);
    XSync(display_, False);
}

void TestDisplay::sendKey(Window window, KeySym key) {
    XEvent event{};
    event.xkey.type = KeyPress;
    event.xkey.display = display_;
    event.xkey.window = window;
    event.xkey.root = root();
    event.xkey.same_screen = True;
    // A key event carries a keycode, which the receiver turns back into a symbol. No modifier
    // state is set, so a symbol that needs Shift would arrive as its unshifted one.
    event.xkey.keycode = XKeysymToKeycode(display_, key);
    XSendEvent(display_, window, True, KeyPressMask, &event);
    XSync(display_, False);
}

}  // namespace halvora::test
