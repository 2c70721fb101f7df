/*
 * Puts the push button in a child window: it creates the window, keeps one heap record for it in
 * GWLP_USERDATA and connects window messages to the button logic. Messages run from
 * CommandWindowProc to HandleMessage and on to the logic, which paints through the record's
 * surface and raises the host's handlers. Calls on a Command handle look the record up from the
 * window again, so a dead handle yields a fallback value or does nothing. WithInstance counts the
 * calls running on a record and frees it only after the last one returns. The hover timer stays
 * off until Initialize is called on the created control.
 */
#include "button/command.h"

#include <windowsx.h>

#include <memory>

#include "button/hover_probe.h"
#include "button/window_surface.h"
#include "runtime/mouse_pointer.h"
#include "runtime/screen_twips.h"
#include "runtime/timer.h"
#include "runtime/window_class.h"
#include "runtime/window_painting.h"

namespace halvora::button {
namespace {

// One control's record, made at WM_NCCREATE and freed after WM_NCDESTROY, once no handler of
// it is running any more (a host may destroy the control inside its Click handler).
struct Instance {
    // The logic holds references to the surface and the timer, so both must stay declared before
    // it: members are built in declaration order and destroyed in reverse. The timer's callback
    // captures `this`, so the record has to stay at one address for its whole life.
    Instance(HWND control, const CommandPlacement& placement)
        : surface(control, runtime::ScreenTwipsPerPixel()),
          mouseTimer(kMouseTimerIntervalMs, false, [this] { OnMouseTimer(); }),
          logic(surface, mouseTimer),
          ambientFont(placement.ambientFont),
          stored(placement.stored),
          window(control) {}

    // Polls the cursor, because HandleMessage has no case for the mouse leaving the window. A
    // false result is what takes the logic out of its hover states.
    void OnMouseTimer() { logic.MouseTimerTick(CursorOverWindow(window)); }

    WindowSurface surface;
    runtime::Timer mouseTimer;  // TmrMouse
    CommandLogic logic;
    CommandEvents events;
    runtime::FontDescription ambientFont;
    const runtime::PropertyBag* stored;  // only while the window is being created
    HWND window;
    // Depth of the WithInstance calls now on the stack for this record. It must be back at 0, with
    // windowGone set, before the record may be deleted.
    int running = 0;
    bool windowGone = false;
};

// The class name is checked before the user data is read, because another class may keep something
// quite different there and the cast would then be wrong. A longer class name is cut to 31
// characters and still cannot match the 14 of kCommandClassName. The result is also null once
// WM_NCDESTROY has cleared the user data.
Instance* InstanceOf(HWND window) {
    if (!window || !IsWindow(window)) return nullptr;
    wchar_t className[32] = {};
    if (!GetClassNameW(window, className, 32) || std::wstring_view(className) != kCommandClassName) return nullptr;
    return reinterpret_cast<Instance*>(GetWindowLongPtrW(window, GWLP_USERDATA));
}

// Runs `work` with the control's record kept alive until it returns.
template <typename Work>
void WithInstance(Instance& instance, Work&& work) {
    // Calls nest. When a Click handler destroys the control, the button-up message holds the count
    // at 1, WM_NCDESTROY raises it to 2 and drops it to 1 again, and only the return of the
    // button-up message reaches 0 and deletes the record. The record must not be touched after
    // this function returns.
    ++instance.running;
    work(instance);
    if (--instance.running == 0 && instance.windowGone) delete &instance;
}

template <typename Work>
void WithInstance(HWND window, Work&& work) {
    if (Instance* instance = InstanceOf(window)) WithInstance(*instance, std::forward<Work>(work));
}

// `fallback` comes back unchanged when the window has no record. The value is copied into `result`
// inside the call, so it does not depend on the record still existing afterwards.
template <typename Result, typename Read>
Result ReadInstance(HWND window, Result fallback, Read&& read) {
    Result result = fallback;
    WithInstance(window, [&](Instance& instance) { result = read(instance); });
    return result;
}

SIZE ClientSize(HWND window) {
    RECT client{};
    GetClientRect(window, &client);
    return {client.right, client.bottom};
}

// --- Message handlers ----------------------------------------------------------------------

// The record goes with the window; the stored properties are read before the first size.
bool OnCreate(Instance& instance, const CREATESTRUCTW& create) {
    // WM_SIZE has not arrived yet, so the size comes from the creation data. It has to be set
    // before ReadProperties, which ends by repainting the surface of an enabled control.
    instance.surface.Resize({create.cx, create.cy});
    // The window's text follows the caption from the design's "Command" on.
    instance.surface.SetCaptionText(instance.surface.CaptionText());
    if (instance.stored) instance.logic.ReadProperties(*instance.stored, instance.ambientFont);
    // The bag belongs to the caller and need only live as long as the creation call, so the
    // pointer is dropped as soon as it has been read.
    instance.stored = nullptr;
    return true;
}

// The surface gets its new size first, since Resized repaints at once.
void OnSize(Instance& instance) {
    instance.surface.Resize(ClientSize(instance.window));
    instance.logic.Resized();
}

// A press takes the keyboard focus, as a platform push button does, before the press itself
// is handled; the mouse stays with the control until its buttons are all up.
void OnButtonDown(Instance& instance, MouseButton button) {
    // SetFocus sends WM_SETFOCUS before it returns, so the logic's FocusGained runs ahead of
    // MouseDown. A press on a hovered button thus moves the state from 2 to 4, and the release
    // finds 4 and raises Click. Without the hover the state would become 3, which raises none.
    if (button == MouseButton::Left && GetFocus() != instance.window) SetFocus(instance.window);
    SetCapture(instance.window);
    instance.logic.MouseDown(button);
}

void OnButtonUp(Instance& instance, MouseButton button, WPARAM keys) {
    // The key flags describe the buttons still down after this release, so capture ends only with
    // the last of the three. It is released before MouseUp, because that may run the host's Click
    // handler, which then finds the mouse free.
    if (!(keys & (MK_LBUTTON | MK_RBUTTON | MK_MBUTTON)) && GetCapture() == instance.window) ReleaseCapture();
    instance.logic.MouseUp(button);
}

void OnPaint(Instance& instance) {
    runtime::PaintInvalidArea(instance.window, [&](HDC dc, const RECT& area) { instance.surface.Draw(dc, area); });
}

// Draws the entire client area into the caller's context, since a print request brings no invalid
// rectangle to limit it.
void OnPrintClient(Instance& instance, HDC dc) {
    const SIZE size = ClientSize(instance.window);
    instance.surface.Draw(dc, {0, 0, size.cx, size.cy});
}

LRESULT HandleMessage(Instance& instance, UINT message, WPARAM wParam, LPARAM lParam) {
    CommandLogic& logic = instance.logic;
    switch (message) {
        case WM_CREATE:
            return OnCreate(instance, *reinterpret_cast<CREATESTRUCTW*>(lParam)) ? 0 : -1;
        case WM_SIZE:
            OnSize(instance);
            return 0;
        case WM_PAINT:
            OnPaint(instance);
            return 0;
        case WM_PRINTCLIENT:
            OnPrintClient(instance, reinterpret_cast<HDC>(wParam));
            return 0;
        case WM_ERASEBKGND:
            return 1;  // the surface covers every pixel
        case WM_SETFOCUS:
            logic.FocusGained();
            return 0;
        case WM_KILLFOCUS:
            logic.FocusLost();
            return 0;
        case WM_LBUTTONDOWN:
            OnButtonDown(instance, MouseButton::Left);
            return 0;
        case WM_RBUTTONDOWN:
            OnButtonDown(instance, MouseButton::Right);
            return 0;
        case WM_MBUTTONDOWN:
            OnButtonDown(instance, MouseButton::Middle);
            return 0;
        case WM_LBUTTONUP:
            OnButtonUp(instance, MouseButton::Left, wParam);
            return 0;
        case WM_RBUTTONUP:
            OnButtonUp(instance, MouseButton::Right, wParam);
            return 0;
        case WM_MBUTTONUP:
            OnButtonUp(instance, MouseButton::Middle, wParam);
            return 0;
        case WM_MOUSEMOVE:
            logic.MouseMove();
            return 0;
        // TRUE stops further cursor handling, so DefWindowProcW does not replace the pointer just
        // applied. Otherwise the default handling chooses the cursor.
        case WM_SETCURSOR:
            if (runtime::ApplyMousePointer()) return TRUE;
            break;
        default:
            break;
    }
    return DefWindowProcW(instance.window, message, wParam, lParam);
}

LRESULT CALLBACK CommandWindowProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
    // The record is made here so that WM_CREATE and later messages find it. Messages arriving
    // earlier see user data of 0 and get the default handling. Returning FALSE when memory runs
    // out makes CreateWindowExW fail with a null window.
    if (message == WM_NCCREATE) {
        const auto& create = *reinterpret_cast<CREATESTRUCTW*>(lParam);
        const auto& placement = *static_cast<const CommandPlacement*>(create.lpCreateParams);
        auto* made = new (std::nothrow) Instance(window, placement);
        if (!made) return FALSE;
        SetWindowLongPtrW(window, GWLP_USERDATA, reinterpret_cast<LONG_PTR>(made));
    }
    auto* instance = reinterpret_cast<Instance*>(GetWindowLongPtrW(window, GWLP_USERDATA));
    if (!instance) return DefWindowProcW(window, message, wParam, lParam);
    // The user data is cleared before the last message is handled, so handles used from now on
    // find no record. The record itself is still needed below, and windowGone lets the outermost
    // WithInstance delete it.
    if (message == WM_NCDESTROY) {
        SetWindowLongPtrW(window, GWLP_USERDATA, 0);
        instance->windowGone = true;
    }
    LRESULT result = 0;
    WithInstance(*instance, [&](Instance& it) { result = HandleMessage(it, message, wParam, lParam); });
    return result;
}

bool RegisterCommandClass() {
    // Registration is tried once, on first use, and its result is kept. After a failure later
    // calls to Create also return an empty handle.
    static const bool registered = runtime::RegisterWindowClass(ButtonModule(), kCommandClassName, CommandWindowProc);
    return registered;
}

}  // namespace

// CreateWindowExW sends WM_NCCREATE and WM_CREATE before it returns, so `placement` and its bag
// need to live only for this call. If creation fails, the handle holds a null window and tests
// false.
Command Command::Create(const CommandPlacement& placement) {
    if (!RegisterCommandClass()) return Command();
    const RECT& r = placement.pixels;
    const HWND window = CreateWindowExW(0, kCommandClassName, L"", WS_CHILD | WS_VISIBLE | WS_TABSTOP | WS_CLIPSIBLINGS,
                                        r.left, r.top, r.right - r.left, r.bottom - r.top, placement.parent,
                                        reinterpret_cast<HMENU>(static_cast<INT_PTR>(placement.id)), ButtonModule(),
                                        const_cast<CommandPlacement*>(&placement));
    return Command(window);
}

Command Command::CreateTwips(HWND parent, int left, int top, int width, int height, int id,
                             const runtime::PropertyBag* stored) {
    const runtime::TwipsPerPixel scale = runtime::ScreenTwipsPerPixel();
    const auto x = [&](int twips) { return runtime::TwipsToWholePixels(twips, scale.x); };
    const auto y = [&](int twips) { return runtime::TwipsToWholePixels(twips, scale.y); };
    CommandPlacement placement;
    placement.parent = parent;
    // The width is converted on its own and added to the converted left edge, so rounding cannot
    // change the control's size with its position. At 15 twips per pixel a left of 150 and a width
    // of 1635 give 10 and 119.
    placement.pixels = {x(left), y(top), x(left) + x(width), y(top) + y(height)};
    placement.id = id;
    placement.stored = stored;
    return Create(placement);
}

Command::operator bool() const { return InstanceOf(window_) != nullptr; }

void Command::Initialize() {
    WithInstance(window_, [](Instance& i) { i.logic.Initialize(); });
}

bool Command::Enabled() {
    return ReadInstance(window_, false, [](Instance& i) { return i.logic.Enabled(); });
}

void Command::SetEnabled(bool enabled) {
    WithInstance(window_, [&](Instance& i) { i.logic.SetEnabled(enabled); });
}

std::wstring Command::Caption() const {
    return ReadInstance(window_, std::wstring(), [](Instance& i) { return i.logic.Caption(); });
}

void Command::SetCaption(const std::wstring& caption) {
    WithInstance(window_, [&](Instance& i) { i.logic.SetCaption(caption); });
}

FontObject Command::Font() const {
    return ReadInstance(window_, FontObject(), [](Instance& i) { return i.logic.Font(); });
}

void Command::SetFont(FontObject font) {
    WithInstance(window_, [&](Instance& i) { i.logic.SetFont(std::move(font)); });
}

std::uint32_t Command::FontColour() {
    return ReadInstance(window_, std::uint32_t{0}, [](Instance& i) { return i.logic.FontColour(); });
}

void Command::SetFontColour(std::uint32_t colour) {
    WithInstance(window_, [&](Instance& i) { i.logic.SetFontColour(colour); });
}

std::uint8_t Command::Visible() {
    return ReadInstance(window_, std::uint8_t{0}, [](Instance& i) { return i.logic.Visible(); });
}

void Command::SetVisible(std::uint8_t visible) {
    WithInstance(window_, [&](Instance& i) { i.logic.SetVisible(visible); });
}

// SetEvents replaces the whole set of handlers, so the change is made in the record's own copy and
// that copy is passed on. This keeps the property handler already set, and OnPropertyChanged keeps
// the click handler in the same way.
void Command::OnClick(std::function<void()> handler) {
    WithInstance(window_, [&](Instance& i) {
        i.events.click = std::move(handler);
        i.logic.SetEvents(i.events);
    });
}

void Command::OnPropertyChanged(std::function<void(std::string_view)> handler) {
    WithInstance(window_, [&](Instance& i) {
        i.events.propertyChanged = std::move(handler);
        i.logic.SetEvents(i.events);
    });
}

void Command::WriteProperties(runtime::PropertyBag& bag) {
    WithInstance(window_, [&](Instance& i) { i.logic.WriteProperties(bag, i.ambientFont); });
}

void Command::ReadProperties(const runtime::PropertyBag& bag) {
    WithInstance(window_, [&](Instance& i) { i.logic.ReadProperties(bag, i.ambientFont); });
}

// Needs only a live handle, not the record: a changed size comes back as WM_SIZE, and OnSize
// resizes and repaints the surface.
void Command::Move(const RECT& pixels) {
    if (InstanceOf(window_))
        MoveWindow(window_, pixels.left, pixels.top, pixels.right - pixels.left, pixels.bottom - pixels.top, TRUE);
}

std::uint8_t Command::ButtonState() const {
    return ReadInstance(window_, std::uint8_t{0}, [](Instance& i) { return i.logic.ButtonState(); });
}

bool Command::HoverShade() const {
    return ReadInstance(window_, false, [](Instance& i) { return i.logic.HoverShade(); });
}

bool Command::ButtonHeld() const {
    return ReadInstance(window_, false, [](Instance& i) { return i.logic.ButtonHeld(); });
}

TwipsRect Command::CaptionPlace() const {
    return ReadInstance(window_, TwipsRect{}, [](Instance& i) { return i.surface.CaptionPlace(); });
}

bool Command::CaptionEnabled() const {
    return ReadInstance(window_, false, [](Instance& i) { return i.surface.CaptionEnabled(); });
}

}  // namespace halvora::button
