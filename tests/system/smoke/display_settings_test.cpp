// The display changes a test makes: each reaches the monitors the system reports, and every
// top-level window hears of it, as on Windows.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "driver/driver.h"
#include "support/case_name.h"

using namespace halvora::test;

namespace {

// A hidden top-level window of the test's own that counts the WM_DISPLAYCHANGE it gets.
class DisplayChangeListener {
public:
    // The class stays registered after the destructor. For a later listener in the same process
    // RegisterClassW fails and CreateWindowExW uses the existing class, whose procedure is the
    // same static function.
    DisplayChangeListener() {
        WNDCLASSW windowClass{};
        windowClass.lpfnWndProc = &DisplayChangeListener::windowProc;
        windowClass.hInstance = GetModuleHandleW(nullptr);
        windowClass.lpszClassName = L"HalvoraDisplayChangeListener";
        RegisterClassW(&windowClass);
        // Without a parent the popup is a top-level window, which broadcasts such as
        // WM_DISPLAYCHANGE reach; a message-only window would get none. WS_VISIBLE is left out, so
        // it stays hidden.
        window_ = CreateWindowExW(0, windowClass.lpszClassName, L"listener", WS_POPUP, 0, 0, 8, 8, nullptr, nullptr,
                                  windowClass.hInstance, nullptr);
        // Messages that arrive during CreateWindowExW come before this call and find a null
        // pointer, which windowProc has to allow for.
        SetWindowLongPtrW(window_, GWLP_USERDATA, reinterpret_cast<LONG_PTR>(this));
    }
    ~DisplayChangeListener() { DestroyWindow(window_); }
    // The window holds this object's address, so a copy would leave messages going to the first
    // object and destroy the window twice.
    DisplayChangeListener(const DisplayChangeListener&) = delete;
    DisplayChangeListener& operator=(const DisplayChangeListener&) = delete;

    // Handles what is queued for this thread's windows.
    void pump() {
        MSG message;
        // The null window handle covers every window of this thread, the ColouredCover included.
        // Messages sent from other threads are delivered to windowProc inside PeekMessageW itself,
        // without being returned here.
        while (PeekMessageW(&message, nullptr, 0, 0, PM_REMOVE))
            DispatchMessageW(&message);
    }
    // Handles what comes for a moment, so that a change sent from elsewhere arrives.
    void settle() {
        // The condition is never met, so the wait runs its full 300 ms and pumps at each poll; its
        // result carries no information.
        waitUntil(
            [this] {
                pump();
                return false;
            },
            300ms);
    }
    int changes() const { return changes_; }
    SIZE lastSize() const { return lastSize_; }

private:
    static LRESULT CALLBACK windowProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
        auto* self = reinterpret_cast<DisplayChangeListener*>(GetWindowLongPtrW(window, GWLP_USERDATA));
        if (message == WM_DISPLAYCHANGE && self) {
            ++self->changes_;
            // The low word is the new width and the high word the height, so 1600 by 1200 is
            // stored as {1600, 1200}. After several changes the last one stands.
            self->lastSize_ = {LOWORD(lParam), HIWORD(lParam)};
        }
        return DefWindowProcW(window, message, wParam, lParam);
    }

    HWND window_ = nullptr;
    int changes_ = 0;
    SIZE lastSize_{};
};

// A topmost window of one colour over the whole virtual screen, for reading back on each
// monitor.
class ColouredCover {
public:
    // The brush must exist before the class that paints with it is registered. Its RGB values have
    // to match `colour` below, which the pixels are compared with.
    ColouredCover() : brush_(CreateSolidBrush(RGB(30, 200, 90))) {
        WNDCLASSW windowClass{};
        windowClass.lpfnWndProc = DefWindowProcW;
        windowClass.hInstance = GetModuleHandleW(nullptr);
        windowClass.hbrBackground = brush_;
        windowClass.lpszClassName = L"HalvoraColouredCover";
        RegisterClassW(&windowClass);
        // The metrics are read once, here, so the cover has to be created after the display
        // change. The origin can be negative: with the second display at -800 beside a 1280 wide
        // primary, the window starts at x = -800 and is 2080 wide.
        window_ = CreateWindowExW(WS_EX_TOPMOST | WS_EX_NOACTIVATE, windowClass.lpszClassName, L"cover", WS_POPUP,
                                  GetSystemMetrics(SM_XVIRTUALSCREEN), GetSystemMetrics(SM_YVIRTUALSCREEN),
                                  GetSystemMetrics(SM_CXVIRTUALSCREEN), GetSystemMetrics(SM_CYVIRTUALSCREEN), nullptr,
                                  nullptr, windowClass.hInstance, nullptr);
        ShowWindow(window_, SW_SHOWNOACTIVATE);
        // Paints at once instead of waiting for the message loop; DefWindowProcW erases the
        // background with the class brush.
        UpdateWindow(window_);
    }
    ~ColouredCover() {
        // The window goes first, because a class with an open window cannot be unregistered.
        // Unregistering lets the next cover register the name with its own brush.
        DestroyWindow(window_);
        UnregisterClassW(L"HalvoraColouredCover", GetModuleHandleW(nullptr));
        DeleteObject(brush_);
    }
    ColouredCover(const ColouredCover&) = delete;
    ColouredCover& operator=(const ColouredCover&) = delete;

    static constexpr Rgb colour{30, 200, 90};

private:
    HBRUSH brush_;
    HWND window_ = nullptr;
};

// The pixels of a monitor's corners and middle that show `colour`, of 5 read.
int showing(const RECT& monitor, Rgb colour) {
    // Points are counted from the shot's own corner, so a monitor left of the primary needs no
    // special case. An 800 by 600 monitor is read at x = 0, 399 and 799 and y = 0, 299 and 599.
    const auto shot = ScreenShot::ofRect(monitor);
    const int right = shot.width() - 1;
    const int bottom = shot.height() - 1;
    const POINT points[] = {{0, 0}, {right, 0}, {0, bottom}, {right, bottom}, {right / 2, bottom / 2}};
    int count = 0;
    for (const auto& point : points)
        count += shot.at(point.x, point.y) == colour ? 1 : 0;
    return count;
}

struct DisplayChange {
    std::string name;
    std::function<bool()> make;
    // The order counts: the list is compared in sequence with what the system reports, and the
    // first entry gives the size the listener must have heard.
    std::vector<RECT> monitors;  // afterwards, primary first
    bool secondAttached;
};

class DisplaySettings : public ::testing::TestWithParam<DisplayChange> {
protected:
    // A failure here is fatal and keeps the test body from running on an unknown layout. TearDown
    // restores the layout even when the body stopped early.
    void SetUp() override { ASSERT_TRUE(restoreStartLayout()); }
    void TearDown() override { EXPECT_TRUE(restoreStartLayout()); }
};

// Comparing text makes a failure print both layouts in full; {0, 0, 1280, 960} becomes
// "(0,0)-(1280,960) ".
std::wstring describe(const std::vector<RECT>& rects) {
    std::wstring text;
    for (const auto& r : rects) {
        text += L"(" + std::to_wstring(r.left) + L"," + std::to_wstring(r.top) + L")-(" + std::to_wstring(r.right) +
                L"," + std::to_wstring(r.bottom) + L") ";
    }
    return text;
}

bool secondAttached() {
    for (const auto& device : displayDevices()) {
        if (device.name == secondDisplay) return device.attached;
    }
    // A display that is not listed at all counts as not attached.
    return false;
}

TEST_P(DisplaySettings, ReachesTheMonitorsAndEveryWindow) {
    const auto& change = GetParam();
    // The listener has to exist before the change is made, or it would miss the message.
    DisplayChangeListener listener;
    ASSERT_TRUE(change.make());
    listener.settle();

    const auto monitors = monitorRects();
    EXPECT_EQ(describe(monitors), describe(change.monitors));
    EXPECT_EQ(secondAttached(), change.secondAttached);
    // Not exactly one, since a case that switches a display off and on again makes two changes.
    EXPECT_GE(listener.changes(), 1);
    const auto& primary = change.monitors.front();
    EXPECT_EQ(listener.lastSize().cx, primary.right - primary.left);
    EXPECT_EQ(listener.lastSize().cy, primary.bottom - primary.top);

    // The screen reads back what a window shows there, to every edge of the new layout.
    ColouredCover cover;
    for (const auto& monitor : monitors) {
        // The cover may take a while to appear on the screen, so the shot is repeated, with this
        // thread's messages handled before each one.
        EXPECT_TRUE(waitUntil(
            [&] {
                listener.pump();
                return showing(monitor, ColouredCover::colour) == 5;
            },
            5s))
            << "monitor " << describe({monitor}).c_str();
    }
}

// When the primary changes width, the second display is expected to stay at its right edge: at
// 1600 it spans 1600 to 2400, at 512 it spans 512 to 1312.
INSTANTIATE_TEST_SUITE_P(
    Changes, DisplaySettings,
    ::testing::Values(
        DisplayChange{"PrimaryGrows",
                      [] { return setDisplayMode(primaryDisplay, 1600, 1200); },
                      {{0, 0, 1600, 1200}, {1600, 0, 2400, 600}},
                      true},
        DisplayChange{"PrimaryShrinks",
                      [] { return setDisplayMode(primaryDisplay, 512, 384); },
                      {{0, 0, 512, 384}, {512, 0, 1312, 600}},
                      true},
        DisplayChange{"SecondGrowsInPlace",
                      [] {
                          return setDisplayMode(secondDisplay, 1280, 960, {1280, 0});
                      },
                      {{0, 0, 1280, 960}, {1280, 0, 2560, 960}},
                      true},
        DisplayChange{"SecondGoesOff", [] { return switchDisplayOff(secondDisplay); }, {{0, 0, 1280, 960}}, false},
        DisplayChange{"SecondComesBackOnTheLeft",
                      [] {
                          // The second step runs only if the first succeeded, and a failure of
                          // either makes the case fail at its ASSERT_TRUE.
                          return switchDisplayOff(secondDisplay) && switchDisplayOn(secondDisplay, 800, 600, {-800, 0});
                      },
                      {{0, 0, 1280, 960}, {-800, 0, 0, 600}},
                      true},
        DisplayChange{"SecondComesBackOn",
                      [] {
                          return switchDisplayOff(secondDisplay) && switchDisplayOn(secondDisplay, 800, 600, {1280, 0});
                      },
                      {{0, 0, 1280, 960}, {1280, 0, 2080, 600}},
                      true}),
    NamedBy(&DisplayChange::name));

}  // namespace
