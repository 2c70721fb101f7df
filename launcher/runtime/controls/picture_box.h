#pragma once
// A picture box with automatic redraw: a sunken child window that keeps what is drawn on it,
// holds the controls placed in it and shows its image behind their transparent parts.
#include <windows.h>

#include "runtime/controls/child_control.h"
#include "runtime/controls/drawing_container.h"
#include "runtime/property_bag.h"
#include "runtime/realised_font.h"

namespace halvora::runtime::controls {

class PictureBox final : public ChildControl {
public:
    PictureBox(COLORREF background, const runtime::FontDescription& font);

    bool Create(HWND parent, int id, const ControlPlace& place);
    DrawingContainer& Drawing() { return drawing_; }

protected:
    LRESULT HandleMessage(UINT message, WPARAM wParam, LPARAM lParam) override;

private:
    // The font outlives the image's device context, into which it is selected.
    runtime::RealisedFont font_;
    DrawingContainer drawing_;
};

}  // namespace halvora::runtime::controls
