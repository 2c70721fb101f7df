#pragma once
// Stands in for the preview box of the Display Properties dialog: a window of the test's own
// class, made by the test process before the launcher starts, whose handle goes on the
// launcher's command line.
#include <windows.h>

#include <chrono>
#include <functional>
#include <string>

namespace halvora::test {

class PreviewBox {
public:
    // A visible top-level box whose window rectangle is `width` x `height` pixels at (left, top),
    // with a one-pixel border, so its client area is smaller than its window.
    PreviewBox(int left, int top, int width, int height);
    ~PreviewBox();
    PreviewBox(const PreviewBox&) = delete;
    PreviewBox& operator=(const PreviewBox&) = delete;

    HWND window() const { return window_; }
    // The handle as the system writes it on a screen saver's command line: "/p 1234".
    std::wstring previewArgument() const;
    // The launcher's preview form inside the box, once there is one.
    HWND previewForm() const;
    bool hasChildren() const;
    void destroy();
    // Leaves the window to the system, which destroys it when the thread that made it ends.
    void abandon() { window_ = nullptr; }

private:
    HWND window_ = nullptr;
};

// A hidden top-level window with a title, as another launcher window would stand (the open
// settings dialog is titled "<Halvora>").
class TitledWindow {
public:
    explicit TitledWindow(const wchar_t* title);
    ~TitledWindow();
    TitledWindow(const TitledWindow&) = delete;
    TitledWindow& operator=(const TitledWindow&) = delete;

private:
    HWND window_ = nullptr;
};

// Waits like waitUntil, but keeps delivering the messages of the test's own windows meanwhile:
// the preview box belongs to this thread, and the launcher talks to it.
bool pumpUntil(const std::function<bool()>& condition, std::chrono::milliseconds timeout);
void pumpFor(std::chrono::milliseconds duration);

}  // namespace halvora::test
