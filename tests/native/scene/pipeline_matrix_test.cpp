#include "scene/pipeline_matrix.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

namespace halvora {
namespace {

// Element (row, column) of a column-major matrix.
float element(const Matrix4& m, int row, int column) { return m[static_cast<std::size_t>(column * 4 + row)]; }

TEST(PipelineMatrix, TranslatingAndScalingTheIdentityGivesTheSpriteMatrix) {
    const Matrix4 m = scaled(translated(kIdentityMatrix, 0.25f, -1.5f, 3.0f), 0.5f, 0.5f, 0.5f);
    const Matrix4 expected{0.5f, 0, 0, 0, 0, 0.5f, 0, 0, 0, 0, 0.5f, 0, 0.25f, -1.5f, 3.0f, 1};
    EXPECT_EQ(m, expected);
}

TEST(PipelineMatrix, TranslationGoesThroughTheMatrixItChanges) {
    // A translation after a scale moves by the scaled amounts, as on the matrix stack.
    const Matrix4 m = translated(scaled(kIdentityMatrix, 2.0f, 3.0f, 4.0f), 1.0f, 1.0f, 1.0f);
    EXPECT_EQ(element(m, 0, 3), 2.0f);
    EXPECT_EQ(element(m, 1, 3), 3.0f);
    EXPECT_EQ(element(m, 2, 3), 4.0f);
    EXPECT_EQ(element(m, 3, 3), 1.0f);
}

TEST(PipelineMatrix, ProductIsRowTimesColumn) {
    Matrix4 a{};
    Matrix4 b{};
    for (int i = 0; i < 16; ++i) {
        a[static_cast<std::size_t>(i)] = static_cast<float>(i + 1);
        b[static_cast<std::size_t>(i)] = static_cast<float>(16 - i);
    }
    const Matrix4 product = multiplied(a, b);
    for (int row = 0; row < 4; ++row) {
        for (int column = 0; column < 4; ++column) {
            double sum = 0.0;
            for (int k = 0; k < 4; ++k)
                sum += double{element(a, row, k)} * element(b, k, column);
            EXPECT_EQ(element(product, row, column), static_cast<float>(sum)) << row << ',' << column;
        }
    }
    EXPECT_EQ(multiplied(kIdentityMatrix, a), a);
    EXPECT_EQ(multiplied(a, kIdentityMatrix), a);
}

TEST(PipelineMatrix, SumsAreRoundedToFloatOneStepAtATime) {
    // 1 + 2^-24 is not a float: adding it term by term loses it, a wider sum would keep it.
    Matrix4 a = kIdentityMatrix;
    a[12] = 1.0f;  // (0, 3)
    const float tiny = std::ldexp(1.0f, -24);
    const Matrix4 m = translated(a, tiny, 0.0f, 0.0f);
    EXPECT_EQ(element(m, 0, 3), 1.0f);
    EXPECT_EQ(transformed(kIdentityMatrix, tiny, 0.0f, 0.0f, 1.0f)[0], tiny);
}

TEST(PipelineMatrix, ZeroTermsAreKeptSoARunawayPositionStaysNotANumber) {
    const float infinity = std::numeric_limits<float>::infinity();
    const Matrix4 m = translated(kIdentityMatrix, 1.0f, infinity, 0.0f);
    // 0 × infinity in the x row: the pipeline's matrix holds NaN there, and so does ours.
    EXPECT_TRUE(std::isnan(element(m, 0, 3)));
    EXPECT_EQ(element(m, 1, 3), infinity);
}

TEST(PipelineMatrix, TransformTakesColumnsInOrder) {
    Matrix4 m{};
    for (int i = 0; i < 16; ++i)
        m[static_cast<std::size_t>(i)] = static_cast<float>(i);
    const auto v = transformed(m, 1.0f, 2.0f, 3.0f, 4.0f);
    for (int row = 0; row < 4; ++row) {
        const float expected = static_cast<float>(row) * 1 + static_cast<float>(4 + row) * 2 +
                               static_cast<float>(8 + row) * 3 + static_cast<float>(12 + row) * 4;
        EXPECT_EQ(v[static_cast<std::size_t>(row)], expected);
    }
}

}  // namespace
}  // namespace halvora
