#pragma once
// Command: the launcher's skinned push button, a child window of its own class. A Command is
// a handle to one such window; the control's state lives with its window and goes with it,
// so copies of a handle all speak to the same control, and a handle whose window is gone
// does nothing.
#include <windows.h>

#include <cstdint>
#include <functional>
#include <string>
#include <string_view>

#include "button/command_logic.h"
#include "button/command_surface.h"
#include "button/skin_layout.h"
#include "runtime/property_bag.h"

namespace halvora::button {

// The control's window class; a host's stored layout names the control's type so as well.
inline constexpr wchar_t kCommandClassName[] = L"Tavrin.Command";

struct CommandPlacement {
    HWND parent = nullptr;
    RECT pixels{};  // in the parent's client area
    int id = 0;     // the child window id
    // For an instance loaded with its host: read before the control takes its size.
    const runtime::PropertyBag* stored = nullptr;
    // The host's font, the default of the stored "Font".
    runtime::FontDescription ambientFont = CommandDesignFont();
};

class Command {
public:
    Command() = default;
    explicit Command(HWND window) : window_(window) {}

    // Creates the control, visible, in the tab order. An invalid handle when that failed.
    static Command Create(const CommandPlacement& placement);
    // The same at a rectangle in twips of the screen's factors.
    static Command CreateTwips(HWND parent, int left, int top, int width, int height, int id,
                               const runtime::PropertyBag* stored = nullptr);

    HWND Window() const { return window_; }
    explicit operator bool() const;

    void Initialize();

    bool Enabled();
    void SetEnabled(bool enabled);
    std::wstring Caption() const;
    void SetCaption(const std::wstring& caption);
    FontObject Font() const;
    void SetFont(FontObject font);
    std::uint32_t FontColour();
    void SetFontColour(std::uint32_t colour);
    std::uint8_t Visible();
    void SetVisible(std::uint8_t visible);

    void OnClick(std::function<void()> handler);
    void OnPropertyChanged(std::function<void(std::string_view)> handler);

    void WriteProperties(runtime::PropertyBag& bag);
    void ReadProperties(const runtime::PropertyBag& bag);

    // Moves and sizes the control (in the parent's client pixels); a new size repaints it.
    void Move(const RECT& pixels);

    // What the control shows now, for tests.
    std::uint8_t ButtonState() const;
    bool HoverShade() const;
    bool ButtonHeld() const;
    TwipsRect CaptionPlace() const;
    bool CaptionEnabled() const;

private:
    HWND window_ = nullptr;
};

}  // namespace halvora::button
