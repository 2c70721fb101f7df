#pragma once
// A label: a caption drawn transparently over its container, optionally sized to its text and
// framed with a single sunken border. The caption is its window's text.
#include <windows.h>

#include <string>

#include "runtime/controls/transparent_control.h"

namespace halvora::runtime::controls {

struct LabelStyle {
    std::wstring caption;
    HFONT font = nullptr;
    COLORREF colour = RGB(0, 0, 0);
    bool centred = false;
    bool sizedToText = false;
    bool bordered = false;
};

class Label final : public TransparentControl {
public:
    bool Create(HWND parent, BackgroundSource& background, int id, const ControlPlace& place, LabelStyle style);

    std::wstring Caption() const;
    void SetCaption(const std::wstring& caption);

protected:
    void DrawContent(HDC dc) override;
    // WM_GETFONT answers the caption's font.
    LRESULT HandleMessage(UINT message, WPARAM wParam, LPARAM lParam) override;

private:
    void SizeToText();

    LabelStyle style_;
};

}  // namespace halvora::runtime::controls
