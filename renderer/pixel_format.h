#pragma once

#include <cstdint>
#include <vector>

namespace halvora::renderer {

// PIXELFORMATDESCRIPTOR flag and type values, as wingdi.h defines them.
namespace pfd {
inline constexpr uint32_t kDoubleBuffer = 0x00000001;
inline constexpr uint32_t kDrawToWindow = 0x00000004;
inline constexpr uint32_t kSupportOpenGl = 0x00000020;
inline constexpr uint32_t kGenericFormat = 0x00000040;
inline constexpr uint32_t kGenericAccelerated = 0x00001000;
inline constexpr uint8_t kTypeRgba = 0;
inline constexpr uint8_t kTypeColorIndex = 1;
}  // namespace pfd

// The descriptor fields the choice looks at (dwFlags, iPixelType, cColorBits, cDepthBits).
struct PixelFormatSummary {
    uint32_t flags = 0;
    uint8_t pixelType = 0;
    uint8_t colorBits = 0;
    uint8_t depthBits = 0;
};

inline constexpr int kPixelFormatSkipped = -1;

// The score of one format, or kPixelFormatSkipped for one that is not a
// double-buffered RGBA window format with OpenGL.
int scorePixelFormat(const PixelFormatSummary& format);

// The 1-based index of the best format of formats[0..] (formats[i] describes index
// i + 1), or 0 when none qualifies and the fallback descriptor is to be chosen.
int chooseBestPixelFormat(const std::vector<PixelFormatSummary>& formats);

// The descriptor passed to ChoosePixelFormat when no format qualified: nSize 40,
// nVersion 1, these four fields, every other field 0 (main plane, no alpha,
// accumulation, stencil or auxiliary buffers).
inline constexpr PixelFormatSummary kFallbackPixelFormat{
    .flags = pfd::kDrawToWindow | pfd::kSupportOpenGl | pfd::kDoubleBuffer,
    .pixelType = pfd::kTypeRgba,
    .colorBits = 24,
    .depthBits = 24,
};

}  // namespace halvora::renderer
