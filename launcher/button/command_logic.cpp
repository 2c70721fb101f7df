/*
 * Decides how the button looks and when it clicks, from the mouse, focus, timer and property calls
 * it receives. Handlers move buttonState_ between 1 and 4 and then call Repaint, which derives the
 * shade from the state and paints through the surface. Surface calls and host handlers run as
 * steps whose failure does not escape to the caller. Initialize has to run first for hovering to
 * work, since MouseMove does not react to the initial state 0. While enabled_ is false, the mouse
 * and focus handlers do nothing.
 */
#include "button/command_logic.h"

#include <utility>

#include "button/command_skin.h"
#include "runtime/steps.h"

namespace halvora::button {

using runtime::RunStep;
using runtime::RunStepsIgnoringErrors;

namespace {

constexpr std::uint32_t kBlack = 0;
constexpr std::int16_t kOpaque = 1;
constexpr std::int16_t kTransparent = 0;

}  // namespace

runtime::FontDescription CommandDesignFont() {
    runtime::FontDescription font;
    font.name = L"ＭＳ Ｐゴシック";
    font.size = 9.75;
    font.charset = 128;
    return font;
}

// Both references are kept, so the surface and the timer must outlive the logic.
CommandLogic::CommandLogic(CommandSurface& surface, runtime::TimerSwitch& mouseTimer)
    : surface_(surface), mouseTimer_(mouseTimer) {}

// --- Public method and properties ---------------------------------------------------------

void CommandLogic::Initialize() {
    RunStepsIgnoringErrors([&] { buttonState_ = kStateNormal; }, [&] { mouseTimer_.SetEnabled(true); });
}

// Reading has side effects: it applies the first-run rule and repaints. On a fresh object with
// firstRun_ 0 and enabled_ false, the rule sets them to 1 and true, so this returns true and shows
// the normal skin.
bool CommandLogic::Enabled() {
    RunStep([&] { ApplyFirstRunRule(); });
    const bool value = enabled_;
    ShowEnabledState();
    return value;
}

void CommandLogic::SetEnabled(bool enabled) {
    enabled_ = enabled;
    Notify("Enabled");
    ShowEnabledState();
}

std::wstring CommandLogic::Caption() const {
    std::wstring caption;
    RunStep([&] { caption = surface_.CaptionText(); });
    return caption;
}

void CommandLogic::SetCaption(const std::wstring& caption) {
    RunStepsIgnoringErrors([&] { surface_.SetCaptionText(caption); }, [&] { Notify("Caption"); });
}

FontObject CommandLogic::Font() const {
    FontObject font;
    RunStep([&] { font = surface_.CaptionFont(); });
    return font;
}

void CommandLogic::SetFont(FontObject font) {
    RunStepsIgnoringErrors([&] { surface_.SetCaptionFont(std::move(font)); }, [&] { Notify("Font"); });
}

// A failed read gives black. The refresh afterwards may itself turn the caption black while
// firstRun_ is 0, but the value returned is the one read before it.
std::uint32_t CommandLogic::FontColour() {
    std::uint32_t colour = kBlack;
    if (!RunStep([&] { colour = surface_.CaptionColour(); })) colour = kBlack;
    RefreshLook();
    return colour;
}

// The host is told only when the surface accepted the colour. A refused value still refreshes the
// look but sends no notice.
void CommandLogic::SetFontColour(std::uint32_t colour) {
    if (!RunStep([&] { surface_.SetCaptionColour(colour); })) {
        RefreshLook();
        return;
    }
    RefreshLook();
    Notify("FontColour");
}

// Answers 255 or 0 rather than 1 or 0. A failed read leaves the style transparent and so gives 0.
std::uint8_t CommandLogic::Visible() {
    std::int16_t style = kTransparent;
    RunStep([&] { style = surface_.BackStyle(); });
    if (style != kOpaque) return 0;
    RefreshLook();
    return 255;
}

// Hiding changes only the back style, without a repaint from here. The host is notified in both
// cases, even if the style could not be set.
void CommandLogic::SetVisible(std::uint8_t visible) {
    if (visible != 0) {
        RunStepsIgnoringErrors([&] { surface_.SetBackStyle(kOpaque); }, [&] { RefreshLook(); });
    } else {
        RunStep([&] { surface_.SetBackStyle(kTransparent); });
    }
    Notify("Visible");
}

// --- Stored properties ----------------------------------------------------------------------

void CommandLogic::WriteProperties(runtime::PropertyBag& bag, const runtime::FontDescription& ambientFont) {
    RunStepsIgnoringErrors([&] { bag.WriteProperty("Enabled", enabled_, true); },
                           [&] { bag.WriteProperty("Caption", surface_.CaptionText(), std::wstring(L"Command")); },
                           [&] { bag.WriteProperty("FirstRun", firstRun_, std::wstring(L"1")); },
                           [&] {
                               const FontObject font = surface_.CaptionFont();
                               if (font) bag.WriteProperty("Font", *font, ambientFont);
                           },
                           [&] {
                               bag.WriteProperty("FontColour", static_cast<std::int32_t>(surface_.CaptionColour()),
                                                 std::wstring(L"0"));
                           },
                           [&] { bag.WriteProperty("Visible", surface_.BackStyle(), std::wstring(L"1")); });
    // Comes after the colour has been stored, because with firstRun_ 0 and the control enabled it
    // sets the caption to black.
    RefreshLook();
}

void CommandLogic::ReadProperties(const runtime::PropertyBag& bag, const runtime::FontDescription& ambientFont) {
    // A value that does not convert to its target's type leaves the target as it was.
    RunStepsIgnoringErrors(
        [&] {
            const auto value = runtime::ToBoolean(bag.ReadProperty("Enabled", true));
            if (value) enabled_ = *value;
        },
        [&] {
            const auto value = runtime::ToText(bag.ReadProperty("Caption", std::wstring(L"Command1")));
            if (value) surface_.SetCaptionText(*value);
        },
        [&] {
            // Only the face name comes back; the label's font keeps its size, weight, style
            // and character set.
            const auto face = runtime::ToText(bag.ReadProperty("Font", ambientFont));
            const FontObject font = surface_.CaptionFont();
            if (!face || !font) return;
            font->name = *face;
            surface_.SetCaptionFont(font);
        },
        [&] {
            const auto value = runtime::ToByte(bag.ReadProperty("FirstRun", std::wstring(L"1")));
            if (value) firstRun_ = *value;
        },
        [&] {
            const auto value = runtime::ToLong(bag.ReadProperty("FontColour", std::wstring(L"0")));
            if (value) surface_.SetCaptionColour(static_cast<std::uint32_t>(*value));
        },
        [&] {
            const auto value = runtime::ToInteger(bag.ReadProperty("Visible", std::wstring(L"1")));
            if (value) surface_.SetBackStyle(*value);
        });
    // Has to follow the reads, as it depends on the loaded enabled_ and firstRun_. A loaded
    // first-run value of 0 makes an enabled control's caption black whatever colour was read. A
    // disabled control is not repainted here; its greyed look comes with the next
    // ShowEnabledState, for example from Resized.
    RefreshLook();
}

// --- Mouse, focus, timer, size -----------------------------------------------------------

void CommandLogic::MouseDown(MouseButton button) {
    if (!enabled_) return;
    if (button != MouseButton::Left) return;
    buttonHeld_ = true;
    Repaint(Skin::Pressed);
}

// Only states 1 and 3 change, so further moves over a button already in 2 or 4 cause no repaint.
void CommandLogic::MouseMove() {
    if (!enabled_) return;
    if (buttonState_ == kStateNormal) {
        buttonState_ = kStateHighLight;
        Repaint(Skin::HighLight);
    }
    if (buttonState_ == kStateSelected && !buttonHeld_) {
        buttonState_ = kStateHighLightSelect;
        Repaint(Skin::HighLightSelect);
    }
}

void CommandLogic::MouseUp(MouseButton button) {
    if (!enabled_) return;
    if (button == MouseButton::Left) {
        buttonHeld_ = false;
        // Normal, not HighLight: the state stays 2 until the pointer leaves and comes back.
        if (buttonState_ == kStateHighLight) Repaint(Skin::Normal);
        if (buttonState_ == kStateHighLightSelect) Repaint(Skin::HighLightSelect);
    }
    // State 3 means focus without the pointer, so it raises no Click. If a held button in state 4
    // is dragged off, the timer takes it to 3, and since buttonHeld_ blocks the way back to 4,
    // releasing it gives no Click even after the pointer returns. This test covers the right and
    // middle buttons too.
    if (buttonState_ != kStateSelected && enabled_) RaiseClick();
}

// Focus that arrives in state 2 usually comes with a press, so the pressed skin is painted and the
// hover shade stays. From another state the button goes to 3 with the plain shade.
void CommandLogic::FocusGained() {
    if (!enabled_) return;
    if (buttonState_ != kStateHighLight) {
        buttonState_ = kStateSelected;
        Repaint(Skin::Selected);
    } else {
        buttonState_ = kStateHighLightSelect;
        Repaint(Skin::Pressed);
    }
}

// Goes to 1 even with the pointer still over the button; the next MouseMove then brings 2.
void CommandLogic::FocusLost() {
    if (!enabled_) return;
    if (buttonState_ != kStateNormal) {
        buttonState_ = kStateNormal;
        Repaint(Skin::Normal);
    }
}

void CommandLogic::MouseTimerTick(bool cursorOverControl) {
    if (!cursorOverControl) PointerLeft();
}

// Repaints for the new size without changing buttonState_. A focused button therefore shows the
// normal skin until its next change of state.
void CommandLogic::Resized() { ShowEnabledState(); }

// --- Looks --------------------------------------------------------------------------------

bool CommandLogic::Repaint(Skin skin) {
    // State 4 keeps the order of the repaint before it: plain when reached from 3 by a move,
    // hover when reached from 2 by gaining focus.
    if (buttonState_ == kStateNormal || buttonState_ == kStateSelected) hoverShade_ = false;
    if (buttonState_ == kStateHighLight) hoverShade_ = true;
    return RunStep([&] { surface_.PaintSkin(skin, hoverShade_); });
}

void CommandLogic::ShowEnabledState() {
    if (enabled_) {
        Repaint(Skin::Normal);
        RunStep([&] { surface_.ShowCaptionEnabled(true); });
    } else {
        Repaint(Skin::Disable);
        RunStep([&] { surface_.ShowCaptionEnabled(false); });
    }
}

// Paints the normal skin whatever the state. If a step fails, the caption colour is set to black
// and the remaining steps still run.
void CommandLogic::RefreshLook() {
    if (!enabled_) return;
    const auto blackOnFailure = [&](auto&& step) {
        if (!RunStep(step)) RunStep([&] { surface_.SetCaptionColour(kBlack); });
    };
    blackOnFailure([&] { surface_.ShowCaptionEnabled(true); });
    blackOnFailure([&] {
        if (firstRun_ == 0) surface_.SetCaptionColour(kBlack);
    });
    if (!Repaint(Skin::Normal)) RunStep([&] { surface_.SetCaptionColour(kBlack); });
}

// The reverse of MouseMove: 2 goes back to 1 and 4 to 3, so focus outlasts the hover.
void CommandLogic::PointerLeft() {
    if (!enabled_) return;
    if (buttonState_ == kStateHighLight) {
        buttonState_ = kStateNormal;
        Repaint(Skin::Normal);
    } else if (buttonState_ == kStateHighLightSelect) {
        buttonState_ = kStateSelected;
        Repaint(Skin::Selected);
    }
}

void CommandLogic::ApplyFirstRunRule() {
    if (firstRun_ != 0) return;
    // Must run before the flag is set, because RefreshLook blackens the caption only while
    // firstRun_ is 0. It does nothing if the control is still disabled at this point.
    RefreshLook();
    firstRun_ = 1;
    enabled_ = true;
}

void CommandLogic::Notify(std::string_view property) {
    if (events_.propertyChanged) RunStep([&] { events_.propertyChanged(property); });
}

// The handler may destroy the control, so nothing here uses the members after it returns.
void CommandLogic::RaiseClick() {
    if (events_.click) RunStep([&] { events_.click(); });
}

}  // namespace halvora::button
