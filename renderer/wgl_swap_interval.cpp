#include "wgl_swap_interval.h"

#include <string_view>

namespace halvora::renderer {
namespace {

using GetExtensionsStringArbFn = const char*(WINAPI*)(HDC);
using GetExtensionsStringExtFn = const char*(WINAPI*)();
using SwapIntervalExtFn = BOOL(WINAPI*)(int);

template <class Function>
Function wglFunction(const char* name) {
    return reinterpret_cast<Function>(reinterpret_cast<void*>(wglGetProcAddress(name)));
}

bool listsExtension(const char* extensions, std::string_view wanted) {
    if (extensions == nullptr) return false;
    std::string_view rest(extensions);
    while (!rest.empty()) {
        const size_t end = rest.find(' ');
        if (rest.substr(0, end) == wanted) return true;
        if (end == std::string_view::npos) break;
        rest.remove_prefix(end + 1);
    }
    return false;
}

const char* wglExtensions(HDC deviceContext) {
    if (auto arb = wglFunction<GetExtensionsStringArbFn>("wglGetExtensionsStringARB")) return arb(deviceContext);
    if (auto ext = wglFunction<GetExtensionsStringExtFn>("wglGetExtensionsStringEXT")) return ext();
    return nullptr;
}

}  // namespace

void syncSwapsToRefresh(HDC deviceContext) {
    if (!listsExtension(wglExtensions(deviceContext), "WGL_EXT_swap_control")) return;
    if (auto swapInterval = wglFunction<SwapIntervalExtFn>("wglSwapIntervalEXT")) swapInterval(1);
}

}  // namespace halvora::renderer
