/*
 * Opens the window to draw into and turns its X events into news for the caller. The three targets
 * end in one common path that asks the server for the window's attributes, which both proves that
 * the window exists and gives the first size. After that, readEvents drains the queue and handle
 * updates the stored size and decides whether the window has ended. The owned_ flag decides
 * whether keys and close requests count and whether the destructor destroys the window.
 */
#include "target_window.h"

#include <X11/Xutil.h>
#include <X11/keysym.h>

#include <cstdio>

#include "glx_drawing.h"

namespace halvora {
namespace {

// A top-level window of the screen's OpenGL visual, black until the first frame, that
// the window manager may resize and close.
Window createOwnWindow(Display* display, Colormap& colormap, Atom& deleteWindow, std::string& error) {
    const int screen = DefaultScreen(display);
    const auto visual = visualForNewWindow(display, screen);
    if (!visual) {
        error = "the screen offers no OpenGL visual";
        return None;
    }
    const Window root = RootWindow(display, screen);
    colormap = XCreateColormap(display, root, visual->visual, AllocNone);
    // The visual's depth may differ from the root's. X then refuses the window with BadMatch
    // unless it has a colormap of its own visual and an explicit border pixel, so both are set.
    XSetWindowAttributes attributes{};
    attributes.colormap = colormap;
    attributes.background_pixel = 0;
    attributes.border_pixel = 0;
    attributes.event_mask = StructureNotifyMask | KeyPressMask;
    const Window window =
        XCreateWindow(display, root, 0, 0, static_cast<unsigned>(kOwnWindowSize.width),
                      static_cast<unsigned>(kOwnWindowSize.height), 0, visual->depth, InputOutput, visual->visual,
                      CWColormap | CWBackPixel | CWBorderPixel | CWEventMask, &attributes);
    XStoreName(display, window, kOwnWindowTitle);
    XClassHint classHint{const_cast<char*>("halvora"), const_cast<char*>("Halvora")};
    XSetClassHint(display, window, &classHint);
    // With this protocol registered, the window manager sends a ClientMessage on close, which
    // handle recognises by this atom, instead of cutting the connection.
    deleteWindow = XInternAtom(display, "WM_DELETE_WINDOW", False);
    XSetWMProtocols(display, window, &deleteWindow, 1);
    XMapWindow(display, window);
    return window;
}

// Takes the event by value because XLookupString wants a non-const pointer while handle holds a
// const event.
bool isEndKey(XKeyEvent key) {
    char text[8];
    KeySym keysym = NoSymbol;
    XLookupString(&key, text, sizeof text, &keysym, nullptr);
    return keysym == XK_q || keysym == XK_Q || keysym == XK_Escape;
}

}  // namespace

TargetWindow::TargetWindow(Display* display, Window window, bool owned, bool isRoot)
    : display_(display), window_(window), owned_(owned), isRoot_(isRoot) {}

std::unique_ptr<TargetWindow> TargetWindow::open(Display* display, const HackOptions& options, std::string& error) {
    std::unique_ptr<TargetWindow> target;
    switch (options.target) {
        case DrawTarget::rootWindow:
            target.reset(new TargetWindow(display, DefaultRootWindow(display), false, true));
            break;
        case DrawTarget::givenWindow:
            target.reset(new TargetWindow(display, options.windowId, false, false));
            break;
        case DrawTarget::ownWindow: {
            // The object exists before its window so that a colormap created on the way is stored
            // in it and freed by the destructor.
            target.reset(new TargetWindow(display, None, true, false));
            target->window_ = createOwnWindow(display, target->colormap_, target->deleteWindow_, error);
            if (target->window_ == None) {
                // Clearing the flag keeps the destructor from destroying a window that does not
                // exist.
                target->owned_ = false;
                return nullptr;
            }
            break;
        }
    }
    XWindowAttributes attributes;
    if (XGetWindowAttributes(display, target->window_, &attributes) == 0) {
        char text[64];
        std::snprintf(text, sizeof text, "there is no window 0x%lx", target->window_);
        error = text;
        target->owned_ = false;
        return nullptr;
    }
    target->size_ = {attributes.width, attributes.height};
    // The own window got its event mask at creation. Selecting again here would replace that mask
    // and lose the key presses.
    if (!target->owned_) {
        // Another client's window: its size and its end are all the hack listens to.
        XSelectInput(display, target->window_, StructureNotifyMask);
    }
    return target;
}

TargetWindow::~TargetWindow() {
    if (owned_) {
        XDestroyWindow(display_, window_);
    }
    if (colormap_ != None) {
        XFreeColormap(display_, colormap_);
    }
}

WindowNews TargetWindow::readEvents() {
    WindowNews news;
    // XPending also reads what has arrived on the connection, and XNextEvent cannot block while it
    // reports events. Events of other windows are taken off the queue and dropped.
    while (XPending(display_) > 0) {
        XEvent event;
        XNextEvent(display_, &event);
        if (event.xany.window == window_ && handle(event, news)) {
            news.ended = true;
        }
    }
    return news;
}

bool TargetWindow::handle(const XEvent& event, WindowNews& news) {
    switch (event.type) {
        case ConfigureNotify: {
            const WindowSize size{event.xconfigure.width, event.xconfigure.height};
            // Moves send ConfigureNotify too, so only a changed size counts. With 800x600 and then
            // 1024x768 queued, the caller sees just 1024x768.
            if (size != size_) {
                size_ = size;
                news.resized = size;
            }
            return false;
        }
        case DestroyNotify:
            // The window is already gone, so the destructor must not destroy it a second time.
            owned_ = false;
            return true;
        case ClientMessage:
            return owned_ && static_cast<Atom>(event.xclient.data.l[0]) == deleteWindow_;
        case KeyPress:
            return owned_ && isEndKey(event.xkey);
        default:
            return false;
    }
}

}  // namespace halvora
