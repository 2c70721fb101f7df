/*
 * Opens the display and collects X errors in a process-wide record. Xlib calls recordError when it
 * reads an error from the connection, which can be well after the failing request. Errors about
 * the watched window only set a flag; the others are counted, and the first is kept as text until
 * takeError fetches it.
 */
#include "x_connection.h"

#include <cstdio>

namespace halvora {
namespace {

// Xlib keeps one error handler for the whole process and passes it no context, so the
// record of errors lives here, beside the handler.
struct RecordedErrors {
    int count = 0;
    std::string first;
    Window watched = None;
    bool watchedGone = false;
};

RecordedErrors& recordedErrors() {
    static RecordedErrors errors;
    return errors;
}

// The None check keeps an error with resource 0 from matching while no window is watched.
bool saysWindowIsGone(const RecordedErrors& errors, const XErrorEvent& event) {
    return errors.watched != None && event.resourceid == errors.watched &&
           (event.error_code == BadWindow || event.error_code == BadDrawable);
}

int recordError(Display* display, XErrorEvent* event) {
    RecordedErrors& errors = recordedErrors();
    if (saysWindowIsGone(errors, *event)) {
        errors.watchedGone = true;
        return 0;
    }
    // Only the first error since the last takeError is put into words; later ones just raise the
    // count.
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
    // Waits until the server has handled every request, so late errors reach the record before it
    // is reset below.
    XSync(display_, False);
    XCloseDisplay(display_);
    recordedErrors() = {};
}

void XConnection::watchWindow(Window window) { recordedErrors().watched = window; }

bool XConnection::watchedWindowGone() const { return recordedErrors().watchedGone; }

std::optional<std::string> XConnection::takeError() {
    RecordedErrors& errors = recordedErrors();
    if (errors.count == 0) {
        return std::nullopt;
    }
    std::string first = std::move(errors.first);
    errors.count = 0;
    // A moved-from string has an unspecified value, so it is emptied explicitly.
    errors.first.clear();
    return first;
}

}  // namespace halvora
