// The preview on a screen of 144 dots per inch (150 %), where the form's twips are 10 a pixel:
// the form still covers its box exactly and shows the picture at its own pixel size.
#include "preview_in_box.h"

namespace halvora::test {

INSTANTIATE_TEST_SUITE_P(At144Dpi, PreviewInBoxTest, ::testing::Values(BoxSize{152, 112}, BoxSize{300, 200}),
                         NamedBy(boxSizeName));

}  // namespace halvora::test
