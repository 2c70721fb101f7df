#pragma once
// The push button's behaviour without a window: its state machine over hover, focus and
// presses, the Click rule, the first-run rule, its public properties and their storage in the
// host's property bag. The window turns messages into the handler calls below and carries out
// what the logic asks of its CommandSurface.
#include <cstdint>
#include <functional>
#include <string>
#include <string_view>

#include "button/command_surface.h"
#include "runtime/property_bag.h"
#include "runtime/timer_switch.h"

namespace halvora::button {

// The mouse buttons as the control's handlers receive them.
enum class MouseButton : std::uint8_t { Left = 1, Right = 2, Middle = 4 };

// What the control raises to its host.
struct CommandEvents {
    std::function<void()> click;
    // The name of a public property that was written, so that the host stores it again.
    std::function<void(std::string_view)> propertyChanged;
};

// ButtonState values.
inline constexpr std::uint8_t kStateCreated = 0;
inline constexpr std::uint8_t kStateNormal = 1;
inline constexpr std::uint8_t kStateHighLight = 2;
inline constexpr std::uint8_t kStateSelected = 3;
inline constexpr std::uint8_t kStateHighLightSelect = 4;

inline constexpr unsigned kMouseTimerIntervalMs = 100;

class CommandLogic {
public:
    // `mouseTimer` is TmrMouse: off until Initialize, ticking every kMouseTimerIntervalMs.
    CommandLogic(CommandSurface& surface, runtime::TimerSwitch& mouseTimer);

    void SetEvents(CommandEvents events) { events_ = std::move(events); }

    // The public method and properties.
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

    // The stored properties, written when the host saves its layout and read when an
    // instance is loaded; `ambientFont` is the host's font.
    void WriteProperties(runtime::PropertyBag& bag, const runtime::FontDescription& ambientFont);
    void ReadProperties(const runtime::PropertyBag& bag, const runtime::FontDescription& ambientFont);

    // Handlers. Mouse events come from the surface and, unchanged, from the caption label.
    void MouseDown(MouseButton button);
    void MouseMove();
    void MouseUp(MouseButton button);
    void FocusGained();
    void FocusLost();
    // TmrMouse: whether the window under the cursor is the control's own.
    void MouseTimerTick(bool cursorOverControl);
    void Resized();

    std::uint8_t ButtonState() const { return buttonState_; }
    bool ButtonHeld() const { return buttonHeld_; }
    // The Enabled field itself, without the first-run rule that a read of the property applies.
    bool EnabledField() const { return enabled_; }
    std::uint8_t FirstRun() const { return firstRun_; }
    bool HoverShade() const { return hoverShade_; }

private:
    bool Repaint(Skin skin);  // false when the painting failed
    void ShowEnabledState();
    void RefreshLook();
    void PointerLeft();
    void ApplyFirstRunRule();
    void Notify(std::string_view property);
    void RaiseClick();

    CommandSurface& surface_;
    runtime::TimerSwitch& mouseTimer_;
    CommandEvents events_;

    std::uint8_t buttonState_ = kStateCreated;
    bool buttonHeld_ = false;
    bool enabled_ = false;
    std::uint8_t firstRun_ = 0;
    bool hoverShade_ = false;
};

}  // namespace halvora::button
