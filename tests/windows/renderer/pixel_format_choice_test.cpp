// The pixel-format choice against a real window device, which under Wine offers
// double-buffered RGBA window formats.
#include <gtest/gtest.h>
#include <windows.h>

#include <cstring>

#include "wgl_pixel_format.h"
#include "probe_window.h"
#include "pixel_format.h"

namespace halvora::renderer {
namespace {

// An index the device can't describe scores as skipped, so it never passes for a candidate.
int scoreOf(HDC device, int index) {
    PIXELFORMATDESCRIPTOR descriptor{};
    if (DescribePixelFormat(device, index, sizeof descriptor, &descriptor) == 0) return kPixelFormatSkipped;
    return scorePixelFormat({descriptor.dwFlags, descriptor.iPixelType, descriptor.cColorBits, descriptor.cDepthBits});
}

TEST(PixelFormatChoice, SetsTheLowestIndexedFormatWithTheHighestScore) {
    ProbeWindow probe("HalvoraPixelFormatProbe");
    ASSERT_NE(probe.device(), nullptr);
    // With no descriptor to fill, the call just returns the highest format index; indices start at
    // 1.
    const int formatCount = DescribePixelFormat(probe.device(), 1, 0, nullptr);
    ASSERT_GT(formatCount, 1);

    ASSERT_TRUE(choosePixelFormat(probe.device()));

    // GetPixelFormat gives 0 while the device has no format, so an index of at least 1 shows that
    // one was really set.
    const int chosen = GetPixelFormat(probe.device());
    ASSERT_GE(chosen, 1);
    const int chosenScore = scoreOf(probe.device(), chosen);
    EXPECT_NE(chosenScore, kPixelFormatSkipped);
    for (int index = 1; index <= formatCount; ++index) {
        const int score = scoreOf(probe.device(), index);
        // Ties must go to the lowest index. With scores 5, 9, 9 the choice has to be 2: format 1
        // is below 9 and format 3 may equal it. Choosing 3 would fail at format 2, since 9 is not
        // less than 9.
        if (index < chosen)
            EXPECT_LT(score, chosenScore) << "format " << index;
        else
            EXPECT_LE(score, chosenScore) << "format " << index;
    }
    PIXELFORMATDESCRIPTOR descriptor{};
    DescribePixelFormat(probe.device(), chosen, sizeof descriptor, &descriptor);
    const DWORD required = PFD_DRAW_TO_WINDOW | PFD_SUPPORT_OPENGL | PFD_DOUBLEBUFFER;
    // Masked, because a format may carry further flags.
    EXPECT_EQ(descriptor.dwFlags & required, required);
    EXPECT_EQ(descriptor.iPixelType, PFD_TYPE_RGBA);
}

TEST(PixelFormatChoice, FallbackAsksForA24BitColour24BitDepthDoubleBufferedWindowFormat) {
    PIXELFORMATDESCRIPTOR expected;
    std::memset(&expected, 0, sizeof expected);
    expected.nSize = 40;
    expected.nVersion = 1;
    expected.dwFlags = PFD_DRAW_TO_WINDOW | PFD_SUPPORT_OPENGL | PFD_DOUBLEBUFFER;
    expected.iPixelType = PFD_TYPE_RGBA;
    expected.cColorBits = 24;
    expected.cDepthBits = 24;
    const PIXELFORMATDESCRIPTOR fallback = fallbackPixelFormatDescriptor();
    // Ties the literal nSize above to the real structure size, which memcmp also covers.
    static_assert(sizeof fallback == 40);
    // Every other field, main plane included, is 0.
    EXPECT_EQ(std::memcmp(&fallback, &expected, sizeof expected), 0);
    // Wine's window devices offer a match for it.
    ProbeWindow probe("HalvoraPixelFormatProbe");
    // ChoosePixelFormat only looks for the closest match and returns its index, or 0 on failure;
    // the window's format stays unset.
    EXPECT_GT(ChoosePixelFormat(probe.device(), &fallback), 0);
}

}  // namespace
}  // namespace halvora::renderer
