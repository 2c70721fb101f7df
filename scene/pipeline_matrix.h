#pragma once

#include <array>

namespace halvora {

// A 4x4 matrix as OpenGL keeps it: column by column, element (row, column) at
// [column * 4 + row].
using Matrix4 = std::array<float, 16>;

inline constexpr Matrix4 kIdentityMatrix{1.0f, 0.0f, 0.0f, 0.0f, 0.0f, 1.0f, 0.0f, 0.0f,
                                         0.0f, 0.0f, 1.0f, 0.0f, 0.0f, 0.0f, 0.0f, 1.0f};

// The fixed-function pipeline's own single-precision arithmetic, operation for operation,
// so that positions computed here land on exactly the pixels the pipeline would have put
// them on. Every product and sum is rounded to float in the order written; the zero terms
// are kept on purpose (0 × infinity is not 0).

// m · translate(x, y, z), as glTranslatef changes the matrix on top of the stack.
Matrix4 translated(const Matrix4& m, float x, float y, float z);

// m · scale(x, y, z), as glScalef does.
Matrix4 scaled(const Matrix4& m, float x, float y, float z);

// a · b, each element the sum over k of a(row, k) × b(k, column) from k = 0 upwards: how the
// pipeline folds the projection and the model-view matrix into one.
Matrix4 multiplied(const Matrix4& a, const Matrix4& b);

// m · (x, y, z, w): column 0 times x, then column 1 times y added, then z, then w, as the
// pipeline's vertex transform evaluates it.
std::array<float, 4> transformed(const Matrix4& m, float x, float y, float z, float w);

}  // namespace halvora
