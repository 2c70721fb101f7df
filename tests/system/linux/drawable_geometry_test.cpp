// The hack's stand-in for Xlib's XGetGeometry, on a private Xvfb screen, called as the OpenGL
// driver calls it: through the name the dynamic linker finds first. A window that has gone
// answers with the size it had at its last answer, never with what the caller's variables held.

// Before Xlib, whose macros (None, Bool) would break its templates.
#include <gtest/gtest.h>

#include <X11/Xlib.h>
#include <dlfcn.h>

#include <string>

#include "xvfb_server.h"

namespace halvora::test {
namespace {

using GeometryQuery = Status (*)(Display*, Drawable, Window*, int*, int*, unsigned*, unsigned*, unsigned*, unsigned*);

// What an uninitialised variable of the driver may hold.
constexpr unsigned kGarbage = 0xDEADBEEF;

struct Answer {
    Status status = 0;
    unsigned width = kGarbage;
    unsigned height = kGarbage;
};

int ignoreError(Display*, XErrorEvent*) { return 0; }

class DrawableGeometryOnXvfb : public ::testing::Test {
protected:
    void SetUp() override {
        std::string error;
        server = XvfbServer::start(320, 240, error);
        ASSERT_TRUE(server) << error;
        display = XOpenDisplay(server->display().c_str());
        ASSERT_NE(display, nullptr);
        XSetErrorHandler(ignoreError);
        // The driver's call goes to the first XGetGeometry in the process's global scope.
        query = reinterpret_cast<GeometryQuery>(dlsym(RTLD_DEFAULT, "XGetGeometry"));
        ASSERT_NE(query, nullptr);
    }

    void TearDown() override {
        if (display != nullptr) {
            XCloseDisplay(display);
        }
    }

    Window createWindow(unsigned width, unsigned height) const {
        return XCreateSimpleWindow(display, DefaultRootWindow(display), 0, 0, width, height, 0, 0, 0);
    }

    Answer ask(Drawable drawable) const {
        Answer answer;
        Window root = kGarbage;
        int x = static_cast<int>(kGarbage);
        int y = static_cast<int>(kGarbage);
        unsigned border = kGarbage;
        unsigned depth = kGarbage;
        answer.status = query(display, drawable, &root, &x, &y, &answer.width, &answer.height, &border, &depth);
        return answer;
    }

    std::unique_ptr<XvfbServer> server;
    Display* display = nullptr;
    GeometryQuery query = nullptr;
};

TEST_F(DrawableGeometryOnXvfb, AWindowGoneAnswersWithItsLastSize) {
    const Window window = createWindow(123, 45);
    const Answer alive = ask(window);
    EXPECT_NE(alive.status, 0);
    EXPECT_EQ(alive.width, 123u);
    EXPECT_EQ(alive.height, 45u);
    XDestroyWindow(display, window);
    const Answer gone = ask(window);
    EXPECT_EQ(gone.status, 0);
    EXPECT_EQ(gone.width, 123u);
    EXPECT_EQ(gone.height, 45u);
}

TEST_F(DrawableGeometryOnXvfb, AWindowNeverAnsweredForAnswersWithNoSize) {
    const Window asked = createWindow(123, 45);
    ask(asked);
    const Window other = createWindow(64, 32);
    XDestroyWindow(display, other);
    const Answer gone = ask(other);
    EXPECT_EQ(gone.status, 0);
    EXPECT_EQ(gone.width, 0u);
    EXPECT_EQ(gone.height, 0u);
}

}  // namespace
}  // namespace halvora::test
