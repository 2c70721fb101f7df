// Buffer swaps tied to the display's refresh, on a real OpenGL window context; under
// Wine the driver offers WGL_EXT_swap_control.
#include <gtest/gtest.h>
#include <windows.h>

#include <cstring>

#include "wgl_pixel_format.h"
#include "probe_window.h"
#include "wgl_swap_interval.h"

namespace halvora::renderer {
namespace {

using SwapIntervalFn = BOOL(WINAPI*)(int);
using GetSwapIntervalFn = int(WINAPI*)();

template <class Function>
Function wglFunction(const char* name) {
    return reinterpret_cast<Function>(reinterpret_cast<void*>(wglGetProcAddress(name)));
}

// The probe window with a rendering context on its chosen pixel format.
class GlWindow {
public:
    GlWindow() : probe_("HalvoraSwapIntervalProbe") {
        choosePixelFormat(probe_.device());
        context_ = wglCreateContext(probe_.device());
    }
    ~GlWindow() {
        wglMakeCurrent(nullptr, nullptr);
        if (context_) wglDeleteContext(context_);
    }
    HDC device() const { return probe_.device(); }
    HGLRC context() const { return context_; }

private:
    ProbeWindow probe_;
    HGLRC context_ = nullptr;
};

TEST(SwapInterval, SwapsWaitForOneRefreshOnceTheContextIsCurrent) {
    GlWindow gl;
    ASSERT_NE(gl.context(), nullptr);
    ASSERT_TRUE(wglMakeCurrent(gl.device(), gl.context()));
    const auto setInterval = wglFunction<SwapIntervalFn>("wglSwapIntervalEXT");
    const auto getInterval = wglFunction<GetSwapIntervalFn>("wglGetSwapIntervalEXT");
    ASSERT_NE(setInterval, nullptr);
    ASSERT_NE(getInterval, nullptr);
    // Start from unsynchronised swaps, so that only the call under test can give 1.
    ASSERT_TRUE(setInterval(0));
    ASSERT_EQ(getInterval(), 0);

    syncSwapsToRefresh(gl.device());

    EXPECT_EQ(getInterval(), 1);
}

}  // namespace
}  // namespace halvora::renderer
