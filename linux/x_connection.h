#pragma once

#include <X11/Xlib.h>

#include <memory>
#include <optional>
#include <string>

namespace halvora {

// The connection to the X server named by DISPLAY. X errors are recorded instead of
// ending the program, as Xlib's default handler would: a window that is given to a hack
// can go away at any moment, and the drawing that was under way then fails harmlessly.
class XConnection {
public:
    // Null, with the reason, when the server cannot be reached.
    static std::unique_ptr<XConnection> open(std::string& error);
    ~XConnection();
    XConnection(const XConnection&) = delete;
    XConnection& operator=(const XConnection&) = delete;

    Display* display() const { return display_; }
    int fd() const { return ConnectionNumber(display_); }

    // From now on a request that fails because `window` no longer exists (BadWindow,
    // BadDrawable) is no error but the sign that the window has gone.
    void watchWindow(Window window);
    bool watchedWindowGone() const;
    // The first X error since the last call, described; none when there was none.
    std::optional<std::string> takeError();

private:
    explicit XConnection(Display* display) : display_(display) {}
    Display* display_;
};

}  // namespace halvora
