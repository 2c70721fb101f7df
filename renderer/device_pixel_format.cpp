/*
 * Gives a device context its pixel format. The formats the device offers are listed as summaries,
 * chooseBestPixelFormat picks one by number, and when it answers 0 the system is asked for the
 * closest match to a fixed fallback description.
 */
#include "device_pixel_format.h"

#include "scene/pixel_format.h"

#include <vector>

namespace {

halvora::PixelFormatSummary summaryOf(const PIXELFORMATDESCRIPTOR& descriptor) {
    return {static_cast<uint32_t>(descriptor.dwFlags), descriptor.iPixelType, descriptor.cColorBits,
            descriptor.cDepthBits};
}

std::vector<halvora::PixelFormatSummary> describeDeviceFormats(HDC deviceContext) {
    std::vector<halvora::PixelFormatSummary> formats;
    PIXELFORMATDESCRIPTOR descriptor{};
    // Pixel formats are numbered from 1, and the call returns 0 past the last one, which ends the
    // loop. Format 1 therefore sits at position 0 of the list.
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
        // The choice was made on summaries, so the full descriptor is fetched again for
        // SetPixelFormat.
        DescribePixelFormat(deviceContext, best, sizeof descriptor, &descriptor);
        SetPixelFormat(deviceContext, best, &descriptor);
        return;
    }
    descriptor = fallbackPixelFormatDescriptor();
    SetPixelFormat(deviceContext, ChoosePixelFormat(deviceContext, &descriptor), &descriptor);
}
