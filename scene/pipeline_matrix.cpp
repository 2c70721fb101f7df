/*
 * Repeats on the CPU the matrix steps OpenGL would take, so that `SpriteBatch` can place, scale
 * and project corners itself. The functions return new values and leave their inputs alone.
 */
#include "pipeline_matrix.h"

#include <cstddef>

namespace halvora {
namespace {

// Row 1 of column 3 is element 13; the translation sits in 12 to 14.
constexpr std::size_t at(std::size_t row, std::size_t column) { return column * 4 + row; }

}  // namespace

Matrix4 translated(const Matrix4& m, float x, float y, float z) {
    Matrix4 result = m;
    for (std::size_t row = 0; row < 4; ++row) {
        // Only column 3 changes. On the identity, x = 2 gives row 0 the value 1 · 2 + 0 + 0 + 0 =
        // 2.
        result[at(row, 3)] = m[at(row, 0)] * x + m[at(row, 1)] * y + m[at(row, 2)] * z + m[at(row, 3)];
    }
    return result;
}

Matrix4 scaled(const Matrix4& m, float x, float y, float z) {
    Matrix4 result = m;
    for (std::size_t row = 0; row < 4; ++row) {
        result[at(row, 0)] = m[at(row, 0)] * x;
        result[at(row, 1)] = m[at(row, 1)] * y;
        result[at(row, 2)] = m[at(row, 2)] * z;
    }
    return result;
}

Matrix4 multiplied(const Matrix4& a, const Matrix4& b) {
    Matrix4 product{};
    for (std::size_t row = 0; row < 4; ++row) {
        const float a0 = a[at(row, 0)];
        const float a1 = a[at(row, 1)];
        const float a2 = a[at(row, 2)];
        const float a3 = a[at(row, 3)];
        for (std::size_t column = 0; column < 4; ++column) {
            product[at(row, column)] =
                a0 * b[at(0, column)] + a1 * b[at(1, column)] + a2 * b[at(2, column)] + a3 * b[at(3, column)];
        }
    }
    return product;
}

std::array<float, 4> transformed(const Matrix4& m, float x, float y, float z, float w) {
    std::array<float, 4> out{};
    for (std::size_t row = 0; row < 4; ++row) {
        float sum = x * m[at(row, 0)];
        // Float addition depends on order, so regrouping these sums can change the last bit and
        // move a corner.
        sum = y * m[at(row, 1)] + sum;
        sum = z * m[at(row, 2)] + sum;
        out[row] = w * m[at(row, 3)] + sum;
    }
    return out;
}

}  // namespace halvora
