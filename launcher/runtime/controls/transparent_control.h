#pragma once
// A windowed stand-in for a windowless control (label, image): it paints what lies behind it
// in its container first, then its own content, so the container shows through around it,
// and hands a press with any mouse button to its owner.
#include <windows.h>

#include <functional>

#include "runtime/controls/child_control.h"
#include "runtime/controls/drawing_container.h"

namespace halvora::runtime::controls {

class TransparentControl : public ChildControl {
public:
    void OnPress(std::function<void()> handler) { onPress_ = std::move(handler); }

protected:
    bool CreateOver(BackgroundSource& background, const wchar_t* className, HWND parent, int id,
                    const ControlPlace& place, const wchar_t* text);
    virtual void DrawContent(HDC dc) = 0;
    LRESULT HandleMessage(UINT message, WPARAM wParam, LPARAM lParam) override;

private:
    // WM_PAINT and WM_PRINTCLIENT: what lies behind, then the content.
    void Paint(HDC dc);

    BackgroundSource* background_ = nullptr;
    std::function<void()> onPress_;
};

}  // namespace halvora::runtime::controls
