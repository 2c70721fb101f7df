/*
 * Checks the conversion of a box from pixels to twips, one side at a time, with a side that does
 * not fit a signed 16-bit value given as 0.
 */
#include "preview/preview_size.h"

#include <gtest/gtest.h>

#include "support/case_name.h"

namespace halvora::preview {
namespace {

// The factors hold twips per pixel, horizontal first, so 100 by 100 at {15, 12} gives 1500 by
// 1200.
struct SizeCase {
    const char* name;
    std::int64_t widthPixels;
    std::int64_t heightPixels;
    runtime::TwipsPerPixel factors;
    int widthTwips;
    int heightTwips;
};

class PreviewFormSizeTest : public ::testing::TestWithParam<SizeCase> {};

TEST_P(PreviewFormSizeTest, GivesTheBoxSizeInTwips) {
    const SizeCase& c = GetParam();
    const FormSizeTwips size = PreviewFormSize(c.widthPixels, c.heightPixels, c.factors);
    EXPECT_EQ(size.width, c.widthTwips);
    EXPECT_EQ(size.height, c.heightTwips);
}

// The limit is 32767: 2184 * 15 = 32760 still fits, but 2185 * 15 = 32775 does not and gives 0,
// while the other side keeps its size. An empty box gives 0 as well, so a 0 alone does not tell
// the two apart. The side of 2^40 pixels shows that the product must not wrap into a small value.
INSTANTIATE_TEST_SUITE_P(Cases, PreviewFormSizeTest,
                         ::testing::Values(SizeCase{"PictureSizeAt96Dpi", 152, 112, {15.0, 15.0}, 2280, 1680},
                                           SizeCase{"LargerBoxAt120Dpi", 300, 200, {12.0, 12.0}, 3600, 2400},
                                           SizeCase{"FactorsApplyPerAxis", 100, 100, {15.0, 12.0}, 1500, 1200},
                                           // 11.25 twips a pixel (128 dpi): 22.5 and 67.5 go to the even neighbour.
                                           SizeCase{"HalvesGoToTheEvenNeighbour", 2, 6, {11.25, 11.25}, 22, 68},
                                           SizeCase{"LargestSideThatFits", 2184, 2184, {15.0, 15.0}, 32760, 32760},
                                           SizeCase{"TooWideStaysZeroAlone", 2185, 100, {15.0, 15.0}, 0, 1500},
                                           SizeCase{"TooTallStaysZeroAlone", 100, 2185, {15.0, 15.0}, 1500, 0},
                                           SizeCase{"ExactlyTheLargest16BitValue", 32767, 32768, {1.0, 1.0}, 32767, 0},
                                           SizeCase{
                                               "FarTooLargeStaysZero", std::int64_t{1} << 40, 1, {15.0, 15.0}, 0, 15},
                                           SizeCase{"EmptyBox", 0, 0, {15.0, 15.0}, 0, 0}),
                         test::NamedBy(&SizeCase::name));

}  // namespace
}  // namespace halvora::preview
