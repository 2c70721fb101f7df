#pragma once
// A form: one top-level window owned by the hidden application window. Loading creates the
// window hidden and runs the load handler; showing is modal (a nested loop until the form
// unloads) or not; unloading runs the query-unload handler, then the unload handler, then
// destroys the window. The title is the window's title, so a window search finds it even
// while the form is hidden.
#include <windows.h>

#include <optional>
#include <string>
#include <vector>

namespace halvora::runtime {

class Timer;

struct FormStyle {
    std::wstring title;
    DWORD style = WS_OVERLAPPED | WS_CAPTION | WS_SYSMENU;  // WS_VISIBLE is always taken out
    DWORD exStyle = 0;
    // Outer position and size in twips; the system's default place when left out.
    std::optional<int> leftTwips, topTwips, widthTwips, heightTwips;
    COLORREF background = RGB(0xC0, 0xC0, 0xC0);
    // A class of the form's own, for a form that needs its own class styles or icon; empty
    // uses the runtime's common form class.
    std::wstring className;
    HICON icon = nullptr;
};

enum class ShowMode { Modeless, Modal };
enum class UnloadDecision { Unload, Keep };

class Form {
public:
    explicit Form(FormStyle style);
    virtual ~Form();
    Form(const Form&) = delete;
    Form& operator=(const Form&) = delete;

    // Creates the hidden window, arms the form's enabled timers and runs OnLoad. A form that is
    // loaded already stays as it is. False when the window could not be created.
    bool Load();
    // Loads the form when needed and shows it. Modal: returns once the form has unloaded.
    void Show(ShowMode mode = ShowMode::Modeless);
    void Hide();
    // OnQueryUnload, then OnUnload, then the window goes. False when the form was kept.
    bool Unload();

    bool Loaded() const { return window_ != nullptr; }
    HWND Window() const { return window_; }
    std::wstring Title() const;

    // Outer place and size in twips, as the forms measure.
    void MoveTwips(int left, int top, int width, int height);
    // Inner (client) size in pixels.
    SIZE ClientPixels() const;

    // A timer of the form ticks only while the form is loaded; its enabled state is kept.
    void AddTimer(Timer& timer);

protected:
    virtual void OnLoad() {}
    // Asked before the form unloads: by Unload(), by a close request to its window (the close
    // box, the system, WM_CLOSE from anyone), when the application window closes and when the
    // Windows session ends.
    virtual UnloadDecision OnQueryUnload() { return UnloadDecision::Unload; }
    // Also runs when the window is destroyed from outside (a parent window going away).
    virtual void OnUnload() {}
    // From the first show on, whenever the window's size changes (the first show included).
    virtual void OnResize() {}
    // Any other message; nothing means the default handling.
    virtual std::optional<LRESULT> OnMessage(UINT, WPARAM, LPARAM) { return std::nullopt; }

private:
    static LRESULT CALLBACK WindowProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam);
    LRESULT HandleMessage(UINT message, WPARAM wParam, LPARAM lParam);
    void Forget();

    FormStyle style_;
    HWND window_ = nullptr;
    HBRUSH backgroundBrush_ = nullptr;
    bool unloading_ = false;
    bool modalLoopRunning_ = false;
    bool resizeEvents_ = false;
    std::vector<Timer*> timers_;
};

}  // namespace halvora::runtime
