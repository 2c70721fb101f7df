#include "x_connection.h"

#include <cstdio>

namespace halvora {
namespace {

// Xlib keeps one error handler for the whole process and passes it no context, so the
// record of errors lives here, beside the handler.
struct RecordedErrors {
    int count = 0;
    std::string first;
};

RecordedErrors& recordedErrors() {
    static RecordedErrors errors;
    return errors;
}

int recordError(Display* display, XErrorEvent* event) {
    RecordedErrors& errors = recordedErrors();
    if (errors.count++ == 0) {
        char text[160];
        XGetErrorText(display, event->error_code, text, sizeof text);
        char detail[96];
        std::snprintf(detail, sizeof detail, " (request %d.%d, resource 0x%lx)", event->request_code, event->minor_code,
                      event->resourceid);
        errors.first = std::string(text) + detail;
    }
    return 0;
}

}  // namespace

std::unique_ptr<XConnection> XConnection::open(std::string& error) {
    Display* display = XOpenDisplay(nullptr);
    if (display == nullptr) {
        error = "cannot open the display '" + std::string(XDisplayName(nullptr)) + "'";
        return nullptr;
    }
    XSetErrorHandler(recordError);
    return std::unique_ptr<XConnection>(new XConnection(display));
}

XConnection::~XConnection() {
    XSync(display_, False);
    XCloseDisplay(display_);
    recordedErrors() = {};
}

std::optional<std::string> XConnection::takeError() {
    RecordedErrors& errors = recordedErrors();
    if (errors.count == 0) {
        return std::nullopt;
    }
    std::string first = std::move(errors.first);
    errors = {};
    return first;
}

bool XConnection::windowExists(Window window) {
    XSync(display_, False);
    const RecordedErrors before = recordedErrors();
    XWindowAttributes attributes;
    const bool exists = XGetWindowAttributes(display_, window, &attributes) != 0;
    XSync(display_, False);
    recordedErrors() = before;
    return exists;
}

}  // namespace halvora
