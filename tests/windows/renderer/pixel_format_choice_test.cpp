// The pixel-format choice against real devices: a window's device under Wine offers
// double-buffered RGBA window formats, a bitmap's device offers none.
#include <gtest/gtest.h>
#include <windows.h>

#include "device_pixel_format.h"
#include "scene/pixel_format.h"

namespace {

int scoreOf(HDC device, int index) {
    PIXELFORMATDESCRIPTOR descriptor{};
    if (DescribePixelFormat(device, index, sizeof descriptor, &descriptor) == 0) return halvora::kPixelFormatSkipped;
    return halvora::scorePixelFormat(
        {descriptor.dwFlags, descriptor.iPixelType, descriptor.cColorBits, descriptor.cDepthBits});
}

class ProbeWindow {
public:
    ProbeWindow() {
        WNDCLASSA windowClass{};
        windowClass.style = CS_OWNDC;
        windowClass.lpfnWndProc = DefWindowProcA;
        windowClass.hInstance = GetModuleHandleA(nullptr);
        windowClass.lpszClassName = "HalvoraPixelFormatProbe";
        RegisterClassA(&windowClass);
        window_ = CreateWindowExA(0, windowClass.lpszClassName, "probe", WS_POPUP, 0, 0, 64, 64, nullptr, nullptr,
                                  windowClass.hInstance, nullptr);
        device_ = GetDC(window_);
    }
    ~ProbeWindow() {
        ReleaseDC(window_, device_);
        DestroyWindow(window_);
    }
    HDC device() const { return device_; }

private:
    HWND window_ = nullptr;
    HDC device_ = nullptr;
};

TEST(PixelFormatChoice, SetsTheLowestIndexedFormatWithTheHighestScore) {
    ProbeWindow probe;
    ASSERT_NE(probe.device(), nullptr);
    const int formatCount = DescribePixelFormat(probe.device(), 1, 0, nullptr);
    ASSERT_GT(formatCount, 1);

    choosePixelFormat(probe.device());

    const int chosen = GetPixelFormat(probe.device());
    ASSERT_GE(chosen, 1);
    const int chosenScore = scoreOf(probe.device(), chosen);
    EXPECT_NE(chosenScore, halvora::kPixelFormatSkipped);
    for (int index = 1; index <= formatCount; ++index) {
        const int score = scoreOf(probe.device(), index);
        if (index < chosen) EXPECT_LT(score, chosenScore) << "format " << index;
        else EXPECT_LE(score, chosenScore) << "format " << index;
    }
    PIXELFORMATDESCRIPTOR descriptor{};
    DescribePixelFormat(probe.device(), chosen, sizeof descriptor, &descriptor);
    const DWORD required = PFD_DRAW_TO_WINDOW | PFD_SUPPORT_OPENGL | PFD_DOUBLEBUFFER;
    EXPECT_EQ(descriptor.dwFlags & required, required);
    EXPECT_EQ(descriptor.iPixelType, PFD_TYPE_RGBA);
}

TEST(PixelFormatChoice, FallsBackToTheSystemsMatchWhenNoFormatQualifies) {
    HDC screen = GetDC(nullptr);
    HDC memory = CreateCompatibleDC(screen);
    BITMAPINFO info{};
    info.bmiHeader.biSize = sizeof info.bmiHeader;
    info.bmiHeader.biWidth = 16;
    info.bmiHeader.biHeight = 16;
    info.bmiHeader.biPlanes = 1;
    info.bmiHeader.biBitCount = 32;
    void* bits = nullptr;
    HBITMAP bitmap = CreateDIBSection(memory, &info, DIB_RGB_COLORS, &bits, nullptr, 0);
    SelectObject(memory, bitmap);

    const int formatCount = DescribePixelFormat(memory, 1, 0, nullptr);
    bool anyQualifies = false;
    for (int index = 1; index <= formatCount; ++index)
        anyQualifies = anyQualifies || scoreOf(memory, index) != halvora::kPixelFormatSkipped;

    PIXELFORMATDESCRIPTOR request{};
    request.nSize = sizeof request;
    request.nVersion = 1;
    request.dwFlags = PFD_DRAW_TO_WINDOW | PFD_SUPPORT_OPENGL | PFD_DOUBLEBUFFER;
    request.iPixelType = PFD_TYPE_RGBA;
    request.cColorBits = 24;
    request.cDepthBits = 24;
    const int systemsMatch = ChoosePixelFormat(memory, &request);

    choosePixelFormat(memory);
    const int chosen = GetPixelFormat(memory);

    DeleteDC(memory);
    DeleteObject(bitmap);
    ReleaseDC(nullptr, screen);
    ASSERT_FALSE(anyQualifies) << "a bitmap's device offers a double-buffered window format";
    ASSERT_GT(systemsMatch, 0);
    EXPECT_EQ(chosen, systemsMatch);
}

}  // namespace
