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
    DisplayChangeListener() {
        WNDCLASSW windowClass{};
        windowClass.lpfnWndProc = &DisplayChangeListener::windowProc;
        windowClass.hInstance = GetModuleHandleW(nullptr);
        windowClass.lpszClassName = L"HalvoraDisplayChangeListener";
        RegisterClassW(&windowClass);
        window_ = CreateWindowExW(0, windowClass.lpszClassName, L"listener", WS_POPUP, 0, 0, 8, 8, nullptr, nullptr,
                                  windowClass.hInstance, nullptr);
        SetWindowLongPtrW(window_, GWLP_USERDATA, reinterpret_cast<LONG_PTR>(this));
    }
    ~DisplayChangeListener() { DestroyWindow(window_); }
    DisplayChangeListener(const DisplayChangeListener&) = delete;
    DisplayChangeListener& operator=(const DisplayChangeListener&) = delete;

    // Handles what is queued for a moment, so that a change sent from elsewhere arrives.
    void pump() {
        waitUntil([] {
            MSG message;
            while (PeekMessageW(&message, nullptr, 0, 0, PM_REMOVE)) DispatchMessageW(&message);
            return false;
        }, 300ms);
    }
    int changes() const { return changes_; }
    SIZE lastSize() const { return lastSize_; }

private:
    static LRESULT CALLBACK windowProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
        auto* self = reinterpret_cast<DisplayChangeListener*>(GetWindowLongPtrW(window, GWLP_USERDATA));
        if (message == WM_DISPLAYCHANGE && self) {
            ++self->changes_;
            self->lastSize_ = {LOWORD(lParam), HIWORD(lParam)};
        }
        return DefWindowProcW(window, message, wParam, lParam);
    }

    HWND window_ = nullptr;
    int changes_ = 0;
    SIZE lastSize_{};
};

struct DisplayChange {
    std::string name;
    std::function<bool()> make;
    std::vector<RECT> monitors;  // afterwards, primary first
    bool secondAttached;
};

class DisplaySettings : public ::testing::TestWithParam<DisplayChange> {
protected:
    void SetUp() override { ASSERT_TRUE(restoreStartLayout()); }
    void TearDown() override { EXPECT_TRUE(restoreStartLayout()); }
};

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
    return false;
}

TEST_P(DisplaySettings, ReachesTheMonitorsAndEveryWindow) {
    const auto& change = GetParam();
    DisplayChangeListener listener;
    ASSERT_TRUE(change.make());
    listener.pump();

    const auto monitors = monitorRects();
    EXPECT_EQ(describe(monitors), describe(change.monitors));
    EXPECT_EQ(secondAttached(), change.secondAttached);
    EXPECT_GE(listener.changes(), 1);
    const auto& primary = change.monitors.front();
    EXPECT_EQ(listener.lastSize().cx, primary.right - primary.left);
    EXPECT_EQ(listener.lastSize().cy, primary.bottom - primary.top);
}

INSTANTIATE_TEST_SUITE_P(
    Changes, DisplaySettings,
    ::testing::Values(
        DisplayChange{"PrimaryGrows", [] { return setDisplayMode(primaryDisplay, 1600, 1200); },
                      {{0, 0, 1600, 1200}, {1600, 0, 2400, 600}}, true},
        DisplayChange{"PrimaryShrinks", [] { return setDisplayMode(primaryDisplay, 512, 384); },
                      {{0, 0, 512, 384}, {512, 0, 1312, 600}}, true},
        DisplayChange{"SecondGrowsInPlace", [] { return setDisplayMode(secondDisplay, 1280, 960, {1280, 0}); },
                      {{0, 0, 1280, 960}, {1280, 0, 2560, 960}}, true},
        DisplayChange{"SecondGoesOff", [] { return switchDisplayOff(secondDisplay); }, {{0, 0, 1280, 960}}, false},
        DisplayChange{"SecondComesBackOn",
                      [] { return switchDisplayOff(secondDisplay) && switchDisplayOn(secondDisplay, 800, 600, {1280, 0}); },
                      {{0, 0, 1280, 960}, {1280, 0, 2080, 600}}, true}),
    NamedBy(&DisplayChange::name));

}  // namespace
