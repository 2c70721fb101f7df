// What a frame of the saver costs at the least, under the same window, context and pixel
// format as the renderer: one frame's sprites collected once, then drawn again and again as
// one array with nothing else ("sprites"), or with the fade strip before them ("picture"), as
// fast as the machine goes. Ends on a key or a mouse button.
//   sprite_array_reference.exe sprites|picture
#include <windows.h>

#include <cstring>

#include "collecting_gl.h"
#include "scene/frame.h"
#include "scene/graphics_setup.h"
#include "scene/null_gl.h"
#include "scene/opengl_backend.h"
#include "scene/scene_state.h"
#include "wgl_pixel_format.h"

namespace {

using namespace halvora;

LRESULT CALLBACK referenceWindowProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
    switch (message) {
        case WM_KEYDOWN:
        case WM_LBUTTONDOWN:
        case WM_RBUTTONDOWN:
            DestroyWindow(window);
            return 0;
        case WM_DESTROY:
            PostQuitMessage(0);
            return 0;
        default:
            return DefWindowProcW(window, message, wParam, lParam);
    }
}

HWND openFullScreenWindow(HINSTANCE instance) {
    WNDCLASSW windowClass{};
    windowClass.style = CS_OWNDC;
    windowClass.lpfnWndProc = referenceWindowProc;
    windowClass.hInstance = instance;
    windowClass.hbrBackground = static_cast<HBRUSH>(GetStockObject(BLACK_BRUSH));
    windowClass.lpszClassName = L"HalvoraSpriteArrayReference";
    RegisterClassW(&windowClass);
    return CreateWindowExW(WS_EX_TOPMOST, windowClass.lpszClassName, L"Sprite array reference", WS_POPUP | WS_VISIBLE,
                           0, 0, GetSystemMetrics(SM_CXSCREEN), GetSystemMetrics(SM_CYSCREEN), nullptr, nullptr,
                           instance, nullptr);
}

}  // namespace

int WINAPI WinMain(HINSTANCE instance, HINSTANCE, LPSTR commandLine, int) {
    const bool withFade = std::strstr(commandLine, "picture") != nullptr;
    HWND window = openFullScreenWindow(instance);
    HDC device = GetDC(window);
    halvora::renderer::choosePixelFormat(device);
    HGLRC context = wglCreateContext(device);
    wglMakeCurrent(device, context);
    RECT client{};
    GetClientRect(window, &client);

    OpenGlBackend gl;
    SceneState state;
    applySceneSettings(state.settings, {});
    seedAndDiscard(state.sceneRandom, 7);
    setUpSceneGraphics(gl, state, {client.left, client.top, client.right, client.bottom});
    CollectingGl collect;
    for (int frame = 0; frame < 600; ++frame)
        drawFrame(collect, state);  // a saver that has run a while
    const float stripHalfWidth = fadeStripHalfWidth(currentProjection(gl));

    MSG message{};
    for (;;) {
        while (PeekMessageW(&message, nullptr, 0, 0, PM_REMOVE)) {
            if (message.message == WM_QUIT) {
                wglMakeCurrent(nullptr, nullptr);
                wglDeleteContext(context);
                return 0;
            }
            DispatchMessageW(&message);
        }
        gl.loadIdentity();
        if (withFade) fadeOrClear(gl, state.settings.blurAmount, stripHalfWidth);
        gl.blendFunc(gl::kOne, gl::kOne);
        gl.enable(gl::kBlend);
        drawSpriteBatch(gl, state.sprites);
        gl.flush();
        SwapBuffers(device);
    }
}
