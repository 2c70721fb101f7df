#pragma once

#include <X11/Xlib.h>

#include <memory>
#include <optional>
#include <string>

namespace halvora {

// The connection to the X server named by DISPLAY. X errors are recorded instead of
// ending the program, as Xlib's default handler would, except those that say the window
// the hack draws into is gone: such an error ends the process there and then.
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
    // BadDrawable) ends the process with `status` from inside that request.
    void endWithWindow(Window window, int status);
    // The first X error since the last call, described; none when there was none.
    std::optional<std::string> takeError();

private:
    explicit XConnection(Display* display) : display_(display) {}
    Display* display_;
};

}  // namespace halvora
