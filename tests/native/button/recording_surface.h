/*
 * Stands in for the host side of a button in tests. RecordingSurface keeps plain fields that the
 * logic's calls write and the tests read or preset directly. Paint calls pile up in a list, while
 * the other setters overwrite the last value. The setters for font, colour and back style throw
 * before storing, so a refused value leaves the field as it was.
 */
#pragma once
// A CommandSurface that records what the logic asks of it, and a timer switch to watch.
#include <cstdint>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "button/command_skin.h"
#include "button/command_surface.h"
#include "runtime/timer_switch.h"

namespace halvora::button::testing {

struct Paint {
    Skin skin;
    bool hoverShade;
    friend bool operator==(const Paint&, const Paint&) = default;
};

class RecordingSurface final : public CommandSurface {
public:
    // Appends, so a test sees the number and order of paints as well as the last one.
    void PaintSkin(Skin skin, bool hoverShade) override { paints.push_back({skin, hoverShade}); }
    void ShowCaptionEnabled(bool enabled) override { captionEnabled = enabled; }
    std::wstring CaptionText() const override { return caption; }
    void SetCaptionText(const std::wstring& text) override { caption = text; }
    FontObject CaptionFont() const override { return font; }
    void SetCaptionFont(FontObject object) override {
        if (!object) throw std::invalid_argument("no font");
        font = std::move(object);
    }
    std::uint32_t CaptionColour() const override {
        if (colourUnreadable) throw std::runtime_error("unreadable");
        return colour;
    }
    // Like the platform's label: RGB values and system colours only.
    void SetCaptionColour(std::uint32_t value) override {
        const std::uint32_t kind = value >> 24;
        // 0x80000012 passes (index 18), 0x8000001F is refused (index 31), and so is 0x01000000,
        // whose top byte is neither 0 nor 0x80.
        if (kind != 0 && !(kind == 0x80 && (value & 0xFFFFFF) <= 30)) throw std::invalid_argument("colour");
        colour = value;
    }
    std::int16_t BackStyle() const override { return backStyle; }
    void SetBackStyle(std::int16_t style) override {
        if (style != 0 && style != 1) throw std::invalid_argument("style");
        backStyle = style;
    }

    std::vector<Paint> paints;
    std::wstring caption = L"Command";
    // A font object of its own for each surface, so a test may change it through the pointer
    // without touching another instance.
    FontObject font = std::make_shared<runtime::FontDescription>(CommandDesignFont());
    std::uint32_t colour = 0;
    bool colourUnreadable = false;
    bool captionEnabled = true;
    std::int16_t backStyle = 1;
};

class WatchedTimer final : public runtime::TimerSwitch {
public:
    bool Enabled() const override { return enabled; }
    void SetEnabled(bool on) override { enabled = on; }
    bool enabled = false;
};

}  // namespace halvora::button::testing
