#pragma once
// What the button's logic asks of its window: the persistent drawing surface with the skin
// painting, and the windowless caption label laid over it. The Win32 window implements it;
// tests put a recorder in its place. A call that fails throws; the logic decides what a
// failure means, step by step.
#include <cstdint>
#include <memory>
#include <string>

#include "runtime/property_bag.h"

namespace halvora::button {

enum class Skin : std::uint8_t;

// The caption's font object: shared, as a label takes the font object it is given itself.
using FontObject = std::shared_ptr<runtime::FontDescription>;

// The control's design font, which its caption label inherits: "ＭＳ Ｐゴシック" 9.75 point,
// character set 128 (Japanese).
runtime::FontDescription CommandDesignFont();

class CommandSurface {
public:
    virtual ~CommandSurface() = default;

    // Clears the surface, fills the gradient (light colour first, or dark first when
    // `hoverShade`), frames it with the skin's border, refreshes it, centres the caption label
    // and hides the line elements.
    virtual void PaintSkin(Skin skin, bool hoverShade) = 0;

    // The caption label.
    virtual void ShowCaptionEnabled(bool enabled) = 0;
    virtual std::wstring CaptionText() const = 0;
    virtual void SetCaptionText(const std::wstring& text) = 0;
    virtual FontObject CaptionFont() const = 0;
    virtual void SetCaptionFont(FontObject font) = 0;  // refuses an empty object
    // A colour &H00BBGGRR, or a system colour &H800000nn; refuses any other value.
    virtual std::uint32_t CaptionColour() const = 0;
    virtual void SetCaptionColour(std::uint32_t colour) = 0;

    // Background style: 1 opaque (the skin shows), 0 transparent (only the caption shows);
    // any other value is refused and the style stays.
    virtual std::int16_t BackStyle() const = 0;
    virtual void SetBackStyle(std::int16_t style) = 0;
};

}  // namespace halvora::button
