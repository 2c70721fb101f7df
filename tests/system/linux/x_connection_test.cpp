// The hack's X connection on a private Xvfb screen: an error that says the window the hack
// draws into is gone is the sign of the window's end, not an error; other errors come back as
// a description.

#include <gtest/gtest.h>

#include <cstdlib>
#include <string>

#include "x_connection.h"
#include "xvfb_server.h"

namespace halvora {
namespace {

class XConnectionOnXvfb : public ::testing::Test {
protected:
    void SetUp() override {
        std::string error;
        server = test::XvfbServer::start(320, 240, error);
        ASSERT_TRUE(server) << error;
        setenv("DISPLAY", server->display().c_str(), 1);
        x = XConnection::open(error);
        ASSERT_TRUE(x) << error;
    }

    Window createWindow() const {
        Display* display = x->display();
        return XCreateSimpleWindow(display, DefaultRootWindow(display), 0, 0, 100, 100, 0, 0, 0);
    }

    // Asks for the size of a window that no longer exists, as the driver does every frame.
    void askSizeOfGoneWindow(Window window) const {
        XDestroyWindow(x->display(), window);
        Window root = None;
        int left = 0;
        int top = 0;
        unsigned width = 0;
        unsigned height = 0;
        unsigned border = 0;
        unsigned depth = 0;
        XGetGeometry(x->display(), window, &root, &left, &top, &width, &height, &border, &depth);
    }

    std::unique_ptr<test::XvfbServer> server;
    std::unique_ptr<XConnection> x;
};

TEST_F(XConnectionOnXvfb, AnErrorAboutTheWatchedWindowSaysItHasGone) {
    const Window window = createWindow();
    x->watchWindow(window);
    EXPECT_FALSE(x->watchedWindowGone());
    askSizeOfGoneWindow(window);
    EXPECT_TRUE(x->watchedWindowGone());
    EXPECT_FALSE(x->takeError());
}

TEST_F(XConnectionOnXvfb, AnotherWindowGoneIsAnErrorToReport) {
    const Window watched = createWindow();
    x->watchWindow(watched);
    askSizeOfGoneWindow(createWindow());
    EXPECT_FALSE(x->watchedWindowGone());
    const auto error = x->takeError();
    ASSERT_TRUE(error);
    EXPECT_NE(error->find("BadDrawable"), std::string::npos) << *error;
    EXPECT_NE(error->find("request 14.0"), std::string::npos) << *error;
    EXPECT_FALSE(x->takeError());
}

TEST_F(XConnectionOnXvfb, WithoutAWatchAGoneWindowIsAnErrorToReport) {
    askSizeOfGoneWindow(createWindow());
    EXPECT_FALSE(x->watchedWindowGone());
    EXPECT_TRUE(x->takeError());
}

}  // namespace
}  // namespace halvora
