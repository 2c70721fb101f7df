/*
 * Puts buttons on a visible popup window and turns what a control paints, or what a skin bitmap
 * holds, into a plain array of colours. Both readers select their source into a memory device
 * context and pass it to one helper, which copies it into a bitmap of known layout. The windows
 * belong to the calling thread, so posted input and timer ticks reach them only while that thread
 * pumps messages; callers must do so between injecting input and checking its effect.
 */
#include "button_window.h"

#include "button/skin_pictures.h"
#include "runtime/picture.h"

namespace halvora::button::testing {
namespace {

constexpr wchar_t kHostClass[] = L"HalvoraButtonTestHost";

void RegisterHostClass() {
    // The static initialiser registers the class once per process, however many hosts are created.
    static const bool registered = [] {
        WNDCLASSEXW windowClass{};
        windowClass.cbSize = sizeof windowClass;
        windowClass.lpfnWndProc = DefWindowProcW;
        windowClass.hInstance = GetModuleHandleW(nullptr);
        windowClass.hCursor = LoadCursorA(nullptr, IDC_ARROW);
        windowClass.hbrBackground = reinterpret_cast<HBRUSH>(COLOR_WINDOW + 1);
        windowClass.lpszClassName = kHostClass;
        return RegisterClassExW(&windowClass) != 0;
    }();
    (void)registered;
}

Pixels ReadBitmap(HDC source, int width, int height) {
    BITMAPINFO info{};
    info.bmiHeader.biSize = sizeof info.bmiHeader;
    info.bmiHeader.biWidth = width;
    // A negative height makes the rows run from the top down, so quads[y * width + x] matches
    // Pixels::At.
    info.bmiHeader.biHeight = -height;
    info.bmiHeader.biPlanes = 1;
    // At 32 bits a row needs no padding, so the pixels can be read as one run of width * height.
    info.bmiHeader.biBitCount = 32;
    info.bmiHeader.biCompression = BI_RGB;
    void* bits = nullptr;
    const HBITMAP bitmap = CreateDIBSection(nullptr, &info, DIB_RGB_COLORS, &bits, nullptr, 0);
    const HDC dc = CreateCompatibleDC(nullptr);
    const HGDIOBJ original = SelectObject(dc, bitmap);
    BitBlt(dc, 0, 0, width, height, source, 0, 0, SRCCOPY);
    // GDI may batch the copy; it must be finished before the bits are read directly.
    GdiFlush();
    Pixels pixels{width, height, {}};
    const auto* quads = static_cast<const RGBQUAD*>(bits);
    for (int i = 0; i < width * height; ++i) {
        const RGBQUAD q = quads[i];
        pixels.rgb.push_back({q.rgbRed, q.rgbGreen, q.rgbBlue});
    }
    // The bitmap can be deleted only when no device context holds it, and `bits` is invalid after
    // that.
    SelectObject(dc, original);
    DeleteDC(dc);
    DeleteObject(bitmap);
    return pixels;
}

}  // namespace

HostWindow::HostWindow() {
    RegisterHostClass();
    window_ = CreateWindowExW(0, kHostClass, L"Command host", WS_POPUP | WS_VISIBLE | WS_CLIPCHILDREN, 40, 40, 400, 300,
                              nullptr, nullptr, GetModuleHandleW(nullptr), nullptr);
    SetForegroundWindow(window_);
    PumpMessages(50);
}

HostWindow::~HostWindow() {
    if (window_) DestroyWindow(window_);
}

Command HostWindow::AddButton(const RECT& pixels, const runtime::PropertyBag* stored) {
    // The placement holds only a pointer, so the default bag is static and outlives this call.
    static const runtime::PropertyBag atDefaults;
    CommandPlacement placement;
    placement.parent = window_;
    placement.pixels = pixels;
    placement.id = nextId_++;
    placement.stored = stored ? stored : &atDefaults;
    return Command::Create(placement);
}

POINT HostWindow::ScreenPoint(POINT client) const {
    ClientToScreen(window_, &client);
    return client;
}

void PumpMessages(DWORD milliseconds) {
    const DWORD start = GetTickCount();
    MSG message;
    // Unsigned subtraction survives the tick counter's wrap: from 0xFFFFFFF0 to 0x10 gives 0x20,
    // or 32 ms.
    while (GetTickCount() - start < milliseconds) {
        while (PeekMessageW(&message, nullptr, 0, 0, PM_REMOVE)) {
            TranslateMessage(&message);
            DispatchMessageW(&message);
        }
        // Sleeps for up to 5 ms or until a message arrives, so the loop neither spins nor overruns
        // by much.
        MsgWaitForMultipleObjects(0, nullptr, FALSE, 5, QS_ALLINPUT);
    }
}

Pixels ReadControl(HWND control) {
    RECT client{};
    GetClientRect(control, &client);
    const HDC screen = GetDC(nullptr);
    const HDC dc = CreateCompatibleDC(screen);
    // Made from the screen's context: a new memory context holds a monochrome bitmap, and one
    // compatible with it would lose the colours.
    const HBITMAP bitmap = CreateCompatibleBitmap(screen, client.right, client.bottom);
    const HGDIOBJ original = SelectObject(dc, bitmap);
    PrintWindow(control, dc, PW_CLIENTONLY);
    Pixels pixels = ReadBitmap(dc, client.right, client.bottom);
    SelectObject(dc, original);
    DeleteObject(bitmap);
    DeleteDC(dc);
    ReleaseDC(nullptr, screen);
    return pixels;
}

Pixels ReadSkin(Skin skin) {
    const runtime::Picture picture = runtime::Picture::FromResource(ButtonModule(), SkinPictures::ResourceId(skin));
    // Gives a picture of 0 by 0, which callers must notice by its size before calling At.
    if (!picture.Handle()) return {};
    BITMAP info{};
    GetObjectW(picture.Handle(), sizeof info, &info);
    const HDC dc = CreateCompatibleDC(nullptr);
    // The bitmap stays the property of `picture`, so it is only deselected here and not deleted.
    const HGDIOBJ original = SelectObject(dc, picture.Handle());
    Pixels pixels = ReadBitmap(dc, info.bmWidth, info.bmHeight);
    SelectObject(dc, original);
    DeleteDC(dc);
    return pixels;
}

}  // namespace halvora::button::testing
