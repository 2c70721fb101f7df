#pragma once
// A control of the dialog with a window of its own class: the class is registered once, the
// window keeps its control in GWLP_USERDATA (a full pointer) and hands it every message.
#include <windows.h>

namespace halvora::runtime::controls {

struct ControlPlace {
    int left = 0, top = 0, width = 0, height = 0;  // pixels, inside the container
};

class ChildControl {
public:
    ChildControl() = default;
    virtual ~ChildControl();
    ChildControl(const ChildControl&) = delete;
    ChildControl& operator=(const ChildControl&) = delete;

    HWND Window() const { return window_; }
    void MoveTo(const ControlPlace& place);

protected:
    // False when the window could not be made.
    bool CreateWindowOf(const wchar_t* className, HWND parent, int id, const ControlPlace& place, const wchar_t* text,
                        DWORD style, DWORD exStyle = 0);
    virtual LRESULT HandleMessage(UINT message, WPARAM wParam, LPARAM lParam);

private:
    static LRESULT CALLBACK WindowProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam);
    HWND window_ = nullptr;
};

// A child window's place from its position and size in twips on this screen.
ControlPlace PlaceFromTwips(int left, int top, int width, int height);

}  // namespace halvora::runtime::controls
