#include "wgl_pixel_format.h"

#include "pixel_format.h"

#include <vector>

// The portable scoring rule carries its own copies of the descriptor's flag values.
static_assert(halvora::pfd::kDoubleBuffer == PFD_DOUBLEBUFFER && halvora::pfd::kDrawToWindow == PFD_DRAW_TO_WINDOW &&
              halvora::pfd::kSupportOpenGl == PFD_SUPPORT_OPENGL &&
              halvora::pfd::kGenericFormat == PFD_GENERIC_FORMAT &&
              halvora::pfd::kGenericAccelerated == PFD_GENERIC_ACCELERATED &&
              halvora::pfd::kTypeRgba == PFD_TYPE_RGBA && halvora::pfd::kTypeColorIndex == PFD_TYPE_COLORINDEX);

namespace {

halvora::PixelFormatSummary summaryOf(const PIXELFORMATDESCRIPTOR& descriptor) {
    return {static_cast<uint32_t>(descriptor.dwFlags), descriptor.iPixelType, descriptor.cColorBits,
            descriptor.cDepthBits};
}

std::vector<halvora::PixelFormatSummary> describeDeviceFormats(HDC deviceContext) {
    std::vector<halvora::PixelFormatSummary> formats;
    PIXELFORMATDESCRIPTOR descriptor{};
    for (int index = 1; DescribePixelFormat(deviceContext, index, sizeof descriptor, &descriptor) != 0; ++index)
        formats.push_back(summaryOf(descriptor));
    return formats;
}

}  // namespace

PIXELFORMATDESCRIPTOR fallbackPixelFormatDescriptor() {
    const halvora::PixelFormatSummary& fallback = halvora::kFallbackPixelFormat;
    PIXELFORMATDESCRIPTOR descriptor{};
    descriptor.nSize = sizeof descriptor;
    descriptor.nVersion = 1;
    descriptor.dwFlags = fallback.flags;
    descriptor.iPixelType = fallback.pixelType;
    descriptor.cColorBits = fallback.colorBits;
    descriptor.cDepthBits = fallback.depthBits;
    descriptor.iLayerType = PFD_MAIN_PLANE;
    return descriptor;
}

void choosePixelFormat(HDC deviceContext) {
    const int best = halvora::chooseBestPixelFormat(describeDeviceFormats(deviceContext));
    PIXELFORMATDESCRIPTOR descriptor{};
    if (best != 0) {
        DescribePixelFormat(deviceContext, best, sizeof descriptor, &descriptor);
        SetPixelFormat(deviceContext, best, &descriptor);
        return;
    }
    descriptor = fallbackPixelFormatDescriptor();
    SetPixelFormat(deviceContext, ChoosePixelFormat(deviceContext, &descriptor), &descriptor);
}
