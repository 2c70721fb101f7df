/*
 * Carries a form from load to unload. Load creates the hidden window and runs OnLoad, Show adds
 * the first resize event and, for a modal form, a message loop, and Unload asks OnQueryUnload
 * before it runs OnUnload and destroys the window. Forget closes each of the ways a window can go,
 * so that timers are held and the loaded forms stay counted. The window procedure feeds the same
 * path when the window is closed or destroyed from outside.
 */
#include "runtime/form.h"

#include <algorithm>
#include <cmath>

#include "runtime/application.h"
#include "runtime/mouse_pointer.h"
#include "runtime/screen_twips.h"
#include "runtime/steps.h"
#include "runtime/timer.h"
#include "runtime/window_class.h"
#include "runtime/window_text.h"

namespace halvora::runtime {
namespace {

constexpr wchar_t kFormClass[] = L"HalvoraForm";

// A value that was not given takes the fallback; Load passes CW_USEDEFAULT, which leaves the
// choice to the system.
int ToPixels(std::optional<int> twips, double twipsPerPixel, int fallback) {
    return twips ? TwipsToWholePixels(*twips, twipsPerPixel) : fallback;
}

}  // namespace

Form::Form(FormStyle style) : style_(std::move(style)) {}

Form::~Form() {
    if (window_ != nullptr) {
        // Gone without an unload: no handler of a half-destroyed object may run.
        SetWindowLongPtrW(window_, GWLP_USERDATA, 0);
        DestroyWindow(window_);
        // The window procedure no longer reaches this object, so the timers and the count of
        // loaded forms are settled here.
        Forget();
    }
    if (backgroundBrush_ != nullptr) DeleteObject(backgroundBrush_);
}

// Does nothing but return true when the form is loaded already. False means that the window could
// not be made, and OnLoad has not run.
bool Form::Load() {
    if (Loaded()) return true;
    const std::wstring className = style_.className.empty() ? kFormClass : style_.className;
    RegisterWindowClass(GetModuleHandleW(nullptr), className.c_str(), &Form::WindowProc, CS_DBLCLKS, style_.icon);
    // Made before the window, which needs it for its first erase, and kept for later loads until
    // the destructor.
    if (backgroundBrush_ == nullptr) backgroundBrush_ = CreateSolidBrush(style_.background);

    const TwipsPerPixel factors = ScreenTwipsPerPixel();
    const int left = ToPixels(style_.leftTwips, factors.x, CW_USEDEFAULT);
    const int top = ToPixels(style_.topTwips, factors.y, CW_USEDEFAULT);
    const int width = ToPixels(style_.widthTwips, factors.x, CW_USEDEFAULT);
    const int height = ToPixels(style_.heightTwips, factors.y, CW_USEDEFAULT);
    // WS_VISIBLE is taken out so that OnLoad can finish before anything is seen; Show makes the
    // window visible.
    const HWND created = CreateWindowExW(style_.exStyle, className.c_str(), style_.title.c_str(),
                                         style_.style & ~static_cast<DWORD>(WS_VISIBLE), left, top, width, height,
                                         ApplicationWindow(), nullptr, GetModuleHandleW(nullptr), this);
    if (created == nullptr) return false;
    window_ = created;
    detail::NoteFormLoaded(*this);
    for (Timer* timer : timers_)
        timer->SetHeld(false);
    RunStep([this] { OnLoad(); });
    return true;
}

// Loads the form if needed. A modeless show returns at once, a modal one when the form has
// unloaded or the application quits.
void Form::Show(ShowMode mode) {
    if (!Load()) return;
    // Until this point a WM_SIZE from the creation or from OnLoad calls no OnResize. Forget clears
    // the flag, so a form that is loaded again gets its first event again.
    if (!resizeEvents_) {
        // The first resize event comes with the first show, after the load handler.
        resizeEvents_ = true;
        RunStep([this] { OnResize(); });
    }
    if (mode == ShowMode::Modeless) {
        ShowWindow(window_, SW_SHOWNORMAL);
        UpdateWindow(window_);
        return;
    }
    // The other windows of the launcher take no input while the modal form is up.
    std::vector<HWND> disabled;
    EnumThreadWindows(
        GetCurrentThreadId(),
        [](HWND window, LPARAM list) -> BOOL {
            auto* windows = reinterpret_cast<std::vector<HWND>*>(list);
            // Only windows that take input now are noted. If modal form A has disabled the main
            // window and opens modal form B, B disables and later enables A alone, and the main
            // window stays disabled for A.
            if (IsWindowVisible(window) && IsWindowEnabled(window)) windows->push_back(window);
            return TRUE;
        },
        reinterpret_cast<LPARAM>(&disabled));
    // The form itself is in the list when it was already visible, and must keep its input.
    disabled.erase(std::remove(disabled.begin(), disabled.end(), window_), disabled.end());
    for (HWND window : disabled)
        EnableWindow(window, FALSE);
    ShowWindow(window_, SW_SHOWNORMAL);
    UpdateWindow(window_);
    modalLoopRunning_ = true;
    RunMessagesUntil([this] { return !Loaded(); });
    modalLoopRunning_ = false;
    // A noted window may have been destroyed while the loop ran, so each is checked before it is
    // enabled.
    for (HWND window : disabled)
        if (IsWindow(window)) EnableWindow(window, TRUE);
}

void Form::Hide() {
    if (Loaded()) ShowWindow(window_, SW_HIDE);
}

// True when the form is not loaded afterwards or is already on its way out; false when
// OnQueryUnload kept it.
bool Form::Unload() {
    // A call from inside OnUnload ends here, so the handlers do not run again within themselves.
    if (!Loaded() || unloading_) return true;
    UnloadDecision decision = UnloadDecision::Unload;
    RunStep([&] { decision = OnQueryUnload(); });
    // OnQueryUnload may itself have unloaded the form. That counts as success, and OnUnload must
    // not run a second time.
    if (decision == UnloadDecision::Keep || !Loaded()) return !Loaded();
    unloading_ = true;
    RunStep([this] { OnUnload(); });
    // `unloading_` is still set, so the WM_DESTROY sent from here does not run OnUnload again.
    if (window_ != nullptr) DestroyWindow(window_);
    Forget();
    unloading_ = false;
    return true;
}

std::wstring Form::Title() const { return Loaded() ? WindowText(window_) : style_.title; }

// The place is also stored in the style, so a form that is not loaded opens there at its next
// Load.
void Form::MoveTwips(int left, int top, int width, int height) {
    style_.leftTwips = left;
    style_.topTwips = top;
    style_.widthTwips = width;
    style_.heightTwips = height;
    if (!Loaded()) return;
    const TwipsPerPixel factors = ScreenTwipsPerPixel();
    MoveWindow(window_, TwipsToWholePixels(left, factors.x), TwipsToWholePixels(top, factors.y),
               TwipsToWholePixels(width, factors.x), TwipsToWholePixels(height, factors.y), TRUE);
}

// 0 by 0 while the form is not loaded.
SIZE Form::ClientPixels() const {
    RECT client{};
    if (Loaded()) GetClientRect(window_, &client);
    return SIZE{client.right - client.left, client.bottom - client.top};
}

// Only the pointer is kept, and later loads and unloads use it, so the timer must outlive them. It
// is held at once if the form is not loaded.
void Form::AddTimer(Timer& timer) {
    timers_.push_back(&timer);
    timer.SetHeld(!Loaded());
}

// The null check lets several paths call this for one window: only the first call has an effect,
// so an unload is noted once.
void Form::Forget() {
    if (window_ == nullptr) return;
    window_ = nullptr;
    resizeEvents_ = false;
    for (Timer* timer : timers_)
        timer->SetHeld(true);
    detail::NoteFormUnloaded(*this);
}

LRESULT CALLBACK Form::WindowProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
    Form* form = WindowObject<Form>(window, message, lParam);
    if (form == nullptr) return DefWindowProcW(window, message, wParam, lParam);
    // Handlers that run before CreateWindowExW returns need the handle already.
    if (message == WM_NCCREATE) form->window_ = window;
    // As with the controls, no exception may leave through the system's call.
    try {
        return form->HandleMessage(message, wParam, lParam);
    } catch (...) {
        return DefWindowProcW(window, message, wParam, lParam);
    }
}

LRESULT Form::HandleMessage(UINT message, WPARAM wParam, LPARAM lParam) {
    // Copied because Forget clears `window_` during WM_DESTROY, while the default handling at the
    // end still needs the handle.
    const HWND window = window_;
    switch (message) {
        case WM_CLOSE:
            // The message stops here even when the form is kept; the default handling would
            // destroy the window regardless.
            Unload();
            return 0;
        case WM_DESTROY:
        case WM_NCDESTROY:
            // Destroyed from outside (its parent went): the form is unloaded all the same. Wine:
            // a window whose parent went with another thread or process (ended, or killed) gets
            // WM_NCDESTROY alone.
            if (!unloading_ && Loaded()) {
                // OnQueryUnload is not asked, since the window cannot be kept any more. After
                // Forget the form is not loaded, so the WM_NCDESTROY that follows a WM_DESTROY
                // skips this block and OnUnload runs once.
                unloading_ = true;
                RunStep([this] { OnUnload(); });
                Forget();
                unloading_ = false;
            }
            break;
        case WM_SIZE:
            if (resizeEvents_) RunStep([this] { OnResize(); });
            break;
        case WM_SETCURSOR:
            // When no pointer was applied, the default handling chooses the cursor.
            if (ApplyMousePointer()) return TRUE;
            break;
        case WM_ERASEBKGND: {
            RECT client{};
            GetClientRect(window, &client);
            FillRect(reinterpret_cast<HDC>(wParam), &client, backgroundBrush_);
            return 1;
        }
        default:
            break;
    }
    // OnMessage comes after the form's own work, so a WM_SIZE reaches it after OnResize. WM_CLOSE
    // and WM_ERASEBKGND return above and never get here.
    if (const std::optional<LRESULT> handled = OnMessage(message, wParam, lParam)) return *handled;
    return DefWindowProcW(window, message, wParam, lParam);
}

}  // namespace halvora::runtime
