#include "wgl_pixel_format.h"

#include "pixel_format.h"

#include <vector>

namespace halvora::renderer {

// The portable scoring rule carries its own copies of the descriptor's flag values.
static_assert(pfd::kDoubleBuffer == PFD_DOUBLEBUFFER);
static_assert(pfd::kDrawToWindow == PFD_DRAW_TO_WINDOW);
static_assert(pfd::kSupportOpenGl == PFD_SUPPORT_OPENGL);
static_assert(pfd::kGenericFormat == PFD_GENERIC_FORMAT);
static_assert(pfd::kGenericAccelerated == PFD_GENERIC_ACCELERATED);
static_assert(pfd::kTypeRgba == PFD_TYPE_RGBA);
static_assert(pfd::kTypeColorIndex == PFD_TYPE_COLORINDEX);

namespace {

PixelFormatSummary summaryOf(const PIXELFORMATDESCRIPTOR& descriptor) {
    return {static_cast<uint32_t>(descriptor.dwFlags), descriptor.iPixelType, descriptor.cColorBits,
            descriptor.cDepthBits};
}

std::vector<PixelFormatSummary> describeDeviceFormats(HDC deviceContext) {
    std::vector<PixelFormatSummary> formats;
    PIXELFORMATDESCRIPTOR descriptor{};
    for (int index = 1; DescribePixelFormat(deviceContext, index, sizeof descriptor, &descriptor) != 0; ++index)
        formats.push_back(summaryOf(descriptor));
    return formats;
}

}  // namespace

PIXELFORMATDESCRIPTOR fallbackPixelFormatDescriptor() {
    const PixelFormatSummary& fallback = kFallbackPixelFormat;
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

bool choosePixelFormat(HDC deviceContext) {
    const int best = chooseBestPixelFormat(describeDeviceFormats(deviceContext));
    PIXELFORMATDESCRIPTOR descriptor{};
    if (best != 0) {
        DescribePixelFormat(deviceContext, best, sizeof descriptor, &descriptor);
        return SetPixelFormat(deviceContext, best, &descriptor) != FALSE;
    }
    descriptor = fallbackPixelFormatDescriptor();
    const int matched = ChoosePixelFormat(deviceContext, &descriptor);
    return matched != 0 && SetPixelFormat(deviceContext, matched, &descriptor) != FALSE;
}

}  // namespace halvora::renderer
