#pragma once

#include <X11/Xlib.h>

#include <cstdint>
#include <memory>
#include <optional>
#include <string>

#include "hack_options.h"

namespace halvora {

struct WindowSize {
    int32_t width = 0;
    int32_t height = 0;
    bool operator==(const WindowSize&) const = default;
};

inline constexpr WindowSize kOwnWindowSize{640, 480};
inline constexpr const char* kOwnWindowTitle = "Halvora";

// What the queued events of the window tell the frame loop.
struct WindowNews {
    bool ended = false;                 // closed, q or Escape (own window), or destroyed
    std::optional<WindowSize> resized;  // the newest size, when it changed
};

// The window the hack draws into: the root window, a window of another client, or one
// of its own (640x480, resizable, titled "Halvora"), which it destroys again.
class TargetWindow {
public:
    // Null, with the reason, when the given window does not exist or no window can be made.
    static std::unique_ptr<TargetWindow> open(Display* display, const HackOptions& options, std::string& error);
    ~TargetWindow();
    TargetWindow(const TargetWindow&) = delete;
    TargetWindow& operator=(const TargetWindow&) = delete;

    Window window() const { return window_; }
    bool isRoot() const { return isRoot_; }
    WindowSize size() const { return size_; }

    // Reads every queued event of the window without waiting.
    WindowNews readEvents();

private:
    TargetWindow(Display* display, Window window, bool owned, bool isRoot);
    bool handle(const XEvent& event, WindowNews& news);

    Display* display_;
    Window window_;
    bool owned_;
    bool isRoot_;
    Colormap colormap_ = None;
    Atom deleteWindow_ = None;
    WindowSize size_;
};

}  // namespace halvora
