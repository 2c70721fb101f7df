// The hack's X connection on a private Xvfb screen: an error that says the window the hack
// draws into is gone ends the process inside the failed request, so that the caller (the
// OpenGL driver, asking for the window's size) never sees the request's empty answer; other
// errors come back as a description.

#include <gtest/gtest.h>

#include <cstdlib>
#include <string>

#include "x_connection.h"
#include "xvfb_server.h"

namespace halvora {
namespace {

constexpr int kStatusWhenGone = 7;

class XConnectionOnXvfb : public ::testing::Test {
protected:
    void SetUp() override {
        std::string error;
        server = test::XvfbServer::start(320, 240, error);
        ASSERT_TRUE(server) << error;
        setenv("DISPLAY", server->display().c_str(), 1);
    }

    static std::unique_ptr<XConnection> connect() {
        std::string error;
        auto x = XConnection::open(error);
        EXPECT_TRUE(x) << error;
        return x;
    }

    static Window createWindow(Display* display) {
        return XCreateSimpleWindow(display, DefaultRootWindow(display), 0, 0, 100, 100, 0, 0, 0);
    }

    // Asks for the size of a window that no longer exists, as the driver does every frame.
    static void askSizeOfGoneWindow(Display* display, Window window) {
        XDestroyWindow(display, window);
        Window root = None;
        int x = 0;
        int y = 0;
        unsigned width = 0;
        unsigned height = 0;
        unsigned border = 0;
        unsigned depth = 0;
        XGetGeometry(display, window, &root, &x, &y, &width, &height, &border, &depth);
    }

    std::unique_ptr<test::XvfbServer> server;
};

// The connection is made in the process that ends: a connection shared across fork() would
// leave this one's Xlib out of step with the server.
TEST_F(XConnectionOnXvfb, ARequestAboutTheWatchedWindowGoneEndsTheProcessInsideIt) {
    EXPECT_EXIT(
        {
            const auto x = connect();
            const Window window = createWindow(x->display());
            x->endWithWindow(window, kStatusWhenGone);
            askSizeOfGoneWindow(x->display(), window);
            std::fputs("the failed request returned", stderr);
            std::exit(0);
        },
        ::testing::ExitedWithCode(kStatusWhenGone), "^$");
}

TEST_F(XConnectionOnXvfb, AnotherWindowGoneIsAnErrorToReport) {
    const auto x = connect();
    const Window watched = createWindow(x->display());
    const Window other = createWindow(x->display());
    x->endWithWindow(watched, kStatusWhenGone);
    askSizeOfGoneWindow(x->display(), other);
    const auto error = x->takeError();
    ASSERT_TRUE(error);
    EXPECT_NE(error->find("BadDrawable"), std::string::npos) << *error;
    EXPECT_NE(error->find("request 14.0"), std::string::npos) << *error;
    EXPECT_FALSE(x->takeError());
}

TEST_F(XConnectionOnXvfb, WithoutAWatchAGoneWindowIsAnErrorToReport) {
    const auto x = connect();
    askSizeOfGoneWindow(x->display(), createWindow(x->display()));
    EXPECT_TRUE(x->takeError());
}

}  // namespace
}  // namespace halvora
