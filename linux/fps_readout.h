#pragma once

#include <X11/Xlib.h>

#include <memory>
#include <string>

#include "target_window.h"

namespace halvora {

// The -fps readout: one line of text in the lower left corner, drawn with OpenGL from the
// X server's "fixed" font over a black box, so that a changing number never smears.
class FpsReadout {
public:
    // Null, with the reason, when the font cannot be loaded. The context must be current.
    static std::unique_ptr<FpsReadout> create(Display* display, std::string& error);
    ~FpsReadout();
    FpsReadout(const FpsReadout&) = delete;
    FpsReadout& operator=(const FpsReadout&) = delete;

    // Draws the text over the finished frame; leaves the OpenGL state as it found it.
    void draw(const std::string& text, WindowSize window) const;

private:
    FpsReadout(Display* display, XFontStruct* font, unsigned glyphLists)
        : display_(display), font_(font), glyphLists_(glyphLists) {}
    Display* display_;
    XFontStruct* font_;
    unsigned glyphLists_;
};

}  // namespace halvora
