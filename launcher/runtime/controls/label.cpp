/*
 * Draws a caption that is stored nowhere but in the window's text once the window exists. A label
 * sized to its text measures the caption at creation and at each change, then resizes its window
 * to fit. The base class paints the container first, and DrawContent adds the border and the text.
 */
#include "runtime/controls/label.h"

#include "runtime/window_text.h"

namespace halvora::runtime::controls {

bool Label::Create(HWND parent, BackgroundSource& background, int id, const ControlPlace& place, LabelStyle style) {
    // Stored before the window is made, because the caption below is read from it and a message
    // during creation may already ask for the font.
    style_ = std::move(style);
    if (!CreateOver(background, L"HalvoraLabel", parent, id, place, style_.caption.c_str())) return false;
    if (style_.sizedToText) SizeToText();
    return true;
}

std::wstring Label::Caption() const { return runtime::WindowText(Window()); }

void Label::SetCaption(const std::wstring& caption) {
    SetWindowTextW(Window(), caption.c_str());
    if (style_.sizedToText) SizeToText();
    // A new caption may have the same size as the old one, so the resize alone would not ensure a
    // repaint.
    InvalidateRect(Window(), nullptr, FALSE);
}

void Label::SizeToText() {
    const std::wstring text = Caption();
    const HDC dc = GetDC(Window());
    // A device context from GetDC starts with the system font, which would give the wrong extent.
    const HGDIOBJ oldFont = SelectObject(dc, style_.font);
    SIZE extent{};
    // Measures the whole text as a single line, however long it is; nothing wraps here.
    GetTextExtentPoint32W(dc, text.c_str(), static_cast<int>(text.size()), &extent);
    SelectObject(dc, oldFont);
    ReleaseDC(Window(), dc);
    SetWindowPos(Window(), nullptr, 0, 0, extent.cx, extent.cy, SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE);
}

LRESULT Label::HandleMessage(UINT message, WPARAM wParam, LPARAM lParam) {
    if (message == WM_GETFONT) return reinterpret_cast<LRESULT>(style_.font);
    return TransparentControl::HandleMessage(message, wParam, lParam);
}

void Label::DrawContent(HDC dc) {
    RECT area{};
    GetClientRect(Window(), &area);
    // BF_ADJUST shrinks `area` to the inside of the border, so the text below does not run over
    // it.
    if (style_.bordered) DrawEdge(dc, &area, EDGE_SUNKEN, BF_RECT | BF_ADJUST);
    const std::wstring text = Caption();
    const HGDIOBJ oldFont = SelectObject(dc, style_.font);
    // In the opaque mode the text would cover the container with a filled box.
    SetBkMode(dc, TRANSPARENT);
    SetTextColor(dc, style_.colour);
    // Paths have no blanks to break at; they break where the line is full.
    const UINT format = DT_NOPREFIX | DT_WORDBREAK | DT_EDITCONTROL | (style_.centred ? DT_CENTER : DT_LEFT);
    // DT_NOPREFIX keeps an ampersand as it is: `A&B` is drawn in full, not as an underlined B.
    DrawTextW(dc, text.c_str(), static_cast<int>(text.size()), &area, format);
    SelectObject(dc, oldFont);
}

}  // namespace halvora::runtime::controls
