#include "scene/sprite_batch.h"

#include <gtest/gtest.h>

#include <vector>

namespace halvora {
namespace {

TEST(SpriteBatch, EachSpriteIsTwoTrianglesInTheDisplayListsOrder) {
    SpriteBatch batch;
    batch.reserve(3, 0.02f);
    EXPECT_EQ(batch.capacity(), 3u);
    EXPECT_EQ(batch.size(), 0u);
    const std::vector<uint32_t> indices(batch.indices(), batch.indices() + 18);
    EXPECT_EQ(indices, (std::vector<uint32_t>{0, 1, 2, 0, 2, 3, 4, 5, 6, 4, 6, 7, 8, 9, 10, 8, 10, 11}));
    // Corners (-s,-s), (s,-s), (s,s), (-s,s) take the texture's corners (0,0), (1,0), (1,1), (0,1).
    const std::vector<float> texCoords(batch.texCoords(), batch.texCoords() + 8);
    EXPECT_EQ(texCoords, (std::vector<float>{0, 0, 1, 0, 1, 1, 0, 1}));
    EXPECT_EQ(std::vector<float>(batch.texCoords() + 16, batch.texCoords() + 24), texCoords);
}

TEST(SpriteBatch, CornersGoToClipSpaceThroughTranslationScaleAndProjection) {
    SpriteBatch batch;
    batch.reserve(2, 0.5f);
    Matrix4 projection = kIdentityMatrix;
    projection[0] = 2.0f;    // x scaled
    projection[11] = -1.0f;  // w from -z
    projection[15] = 3.0f;
    projection[10] = 0.0f;
    batch.begin(projection);
    batch.add({{0.25f, 0.5f, 0.75f}, {1.0f, -1.0f, -0.5f}, true, 0.5f});
    batch.add({{1.0f, 1.0f, 1.0f}, {0.0f, 0.0f, 0.0f}, false, 0.25f});  // not tapered: its scale is ignored
    ASSERT_EQ(batch.size(), 2u);
    const float* p = batch.clipPositions();
    // Corner (-s, -s) of the tapered sprite: (1 - 0.25, -1 - 0.25, -0.5) → (1.5, -1.25, 0, 3.5).
    EXPECT_EQ(std::vector<float>(p, p + 4), (std::vector<float>{1.5f, -1.25f, 0.0f, 3.5f}));
    // Corner (s, s): (1.25, -0.75, -0.5).
    EXPECT_EQ(std::vector<float>(p + 8, p + 12), (std::vector<float>{2.5f, -0.75f, 0.0f, 3.5f}));
    // Corner (s, -s) of the untapered one at the origin: full half-size 0.5.
    EXPECT_EQ(std::vector<float>(p + 20, p + 24), (std::vector<float>{1.0f, -0.5f, 0.0f, 3.0f}));
    const std::vector<float> colours(batch.colours(), batch.colours() + 12);
    EXPECT_EQ(colours,
              (std::vector<float>{0.25f, 0.5f, 0.75f, 0.25f, 0.5f, 0.75f, 0.25f, 0.5f, 0.75f, 0.25f, 0.5f, 0.75f}));
}

TEST(SpriteBatch, EveryFrameStartsAgainInTheSameArrays) {
    SpriteBatch batch;
    batch.reserve(1, 0.02f);
    const float* positions = batch.clipPositions();
    for (int frame = 0; frame < 3; ++frame) {
        batch.begin(kIdentityMatrix);
        batch.add({{1, 1, 1}, {static_cast<float>(frame), 0, 0}});
        EXPECT_EQ(batch.size(), 1u);
        EXPECT_EQ(batch.clipPositions(), positions);  // no allocation per frame
        EXPECT_FLOAT_EQ(batch.clipPositions()[0], static_cast<float>(frame) - 0.02f);
    }
    batch.release();
    EXPECT_EQ(batch.capacity(), 0u);
}

}  // namespace
}  // namespace halvora
