#include "sprite_batch.h"

#include <array>
#include <cassert>

namespace halvora {
namespace {

// The glow square's corners in the display list's order, as multiples of its half-size,
// with their texture coordinates; two triangles take corners 0-1-2 and 0-2-3, as the list
// draws them (a quad would split along the other diagonal).
struct Corner {
    float x;
    float y;
    float s;
    float t;
};
constexpr std::array<Corner, 4> kCorners{{{-1, -1, 0, 0}, {1, -1, 1, 0}, {1, 1, 1, 1}, {-1, 1, 0, 1}}};
constexpr std::array<uint32_t, 6> kTriangleCorners{0, 1, 2, 0, 2, 3};

}  // namespace

void SpriteBatch::reserve(std::size_t sprites, float halfSize) {
    halfSize_ = halfSize;
    capacity_ = sprites;
    count_ = 0;
    positions_.assign(sprites * kCorners.size() * 4, 0.0f);
    colours_.assign(sprites * kCorners.size() * 3, 0.0f);
    texCoords_.clear();
    texCoords_.reserve(sprites * kCorners.size() * 2);
    indices_.clear();
    indices_.reserve(sprites * kTriangleCorners.size());
    for (std::size_t sprite = 0; sprite < sprites; ++sprite) {
        for (const Corner& corner : kCorners) {
            texCoords_.push_back(corner.s);
            texCoords_.push_back(corner.t);
        }
        const auto first = static_cast<uint32_t>(sprite * kCorners.size());
        for (uint32_t corner : kTriangleCorners) {
            indices_.push_back(first + corner);
        }
    }
}

void SpriteBatch::release() { *this = SpriteBatch{}; }

void SpriteBatch::begin(const Matrix4& projection) {
    projection_ = projection;
    count_ = 0;
}

void SpriteBatch::add(const Sprite& sprite) {
    assert(count_ < capacity_ && "the batch is sized for every point of the scene");
    if (count_ == capacity_) return;
    // The model-view matrix of glLoadIdentity, glPushMatrix, glTranslatef and (for the
    // taper) glScalef, folded into the projection as the pipeline does before it draws.
    Matrix4 modelView = translated(kIdentityMatrix, sprite.position.x, sprite.position.y, sprite.position.z);
    if (sprite.tapered) modelView = scaled(modelView, sprite.scale, sprite.scale, sprite.scale);
    const Matrix4 toClip = multiplied(projection_, modelView);

    float* position = &positions_[count_ * kCorners.size() * 4];
    float* colour = &colours_[count_ * kCorners.size() * 3];
    for (const Corner& corner : kCorners) {
        const std::array<float, 4> clip = transformed(toClip, corner.x * halfSize_, corner.y * halfSize_, 0.0f, 1.0f);
        for (float value : clip)
            *position++ = value;
        for (float channel : sprite.colour)
            *colour++ = channel;
    }
    ++count_;
}

}  // namespace halvora
