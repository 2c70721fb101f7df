#pragma once
// A small hidden window with a device context of its own, as the saver window has, for
// tests that need a real window device.
#include <windows.h>

class ProbeWindow {
public:
    explicit ProbeWindow(const char* className) {
        WNDCLASSA windowClass{};
        windowClass.style = CS_OWNDC;
        windowClass.lpfnWndProc = DefWindowProcA;
        windowClass.hInstance = GetModuleHandleA(nullptr);
        windowClass.lpszClassName = className;
        RegisterClassA(&windowClass);
        window_ = CreateWindowExA(0, className, "probe", WS_POPUP, 0, 0, 64, 64, nullptr, nullptr,
                                  windowClass.hInstance, nullptr);
        device_ = GetDC(window_);
    }
    ~ProbeWindow() {
        ReleaseDC(window_, device_);
        DestroyWindow(window_);
    }
    ProbeWindow(const ProbeWindow&) = delete;
    ProbeWindow& operator=(const ProbeWindow&) = delete;

    HDC device() const { return device_; }

private:
    HWND window_ = nullptr;
    HDC device_ = nullptr;
};
