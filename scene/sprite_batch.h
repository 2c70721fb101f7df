#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

#include "colour.h"
#include "gl_seam.h"
#include "pipeline_matrix.h"
#include "trail.h"

namespace halvora {

// One drawn point: its colour, its turned position and, for the five newest points of a
// trail, the taper scale of the glow square.
struct Sprite {
    Rgb colour{};
    Vec3f position;
    bool tapered = false;
    float scale = 1.0f;
};

// A frame's glow sprites as one set of client-side arrays, drawn with a single call.
//
// Each sprite's four corners are taken all the way to clip coordinates here, through
// projection × translate × scale folded together exactly as the matrix stack would hold them,
// and then drawn with identity matrices: the pipeline then puts every corner on the very
// position the display list would have given it, and the picture is the same, pixel for
// pixel, as drawing the sprites one by one. The arrays are sized once for the scene's point
// count; a frame only overwrites them.
class SpriteBatch {
public:
    // Room for `sprites` sprites, with their fixed texture coordinates and triangle indices.
    void reserve(std::size_t sprites, float halfSize);
    void release();

    // Starts a frame's batch under the projection the sprites will be seen through.
    void begin(const Matrix4& projection);
    void add(const Sprite& sprite);

    std::size_t size() const { return count_; }
    std::size_t capacity() const { return capacity_; }
    float halfSize() const { return halfSize_; }

    const float* clipPositions() const { return positions_.data(); }
    const float* colours() const { return colours_.data(); }
    const float* texCoords() const { return texCoords_.data(); }
    const uint32_t* indices() const { return indices_.data(); }

private:
    Matrix4 projection_ = kIdentityMatrix;
    float halfSize_ = 0.0f;
    std::size_t count_ = 0;
    std::size_t capacity_ = 0;
    std::vector<float> positions_;   // four clip-space corners (x, y, z, w) per sprite
    std::vector<float> colours_;     // the sprite's colour at each corner
    std::vector<float> texCoords_;   // the glow square's texture corners, the same for every sprite
    std::vector<uint32_t> indices_;  // two triangles per sprite, in the display list's vertex order
};

// Draws the batch in one call, in the order the sprites were added, with the glow texture,
// the frame's blending and one colour per sprite (flat shading, so nothing is interpolated).
// Leaves the matrices and the shading as it found them.
template <GlSeam Gl>
void drawSpriteBatch(Gl& gl, const SpriteBatch& batch) {
    if (batch.size() == 0) return;
    gl.matrixMode(gl::kProjection);
    gl.pushMatrix();
    gl.loadIdentity();
    gl.matrixMode(gl::kModelView);  // identity since the frame began
    gl.bindTexture(gl::kTexture2D, gl::kGlowTexture);
    gl.shadeModel(gl::kFlat);
    gl.enableClientState(gl::kVertexArray);
    gl.enableClientState(gl::kColorArray);
    gl.enableClientState(gl::kTextureCoordArray);
    gl.vertexPointer(4, gl::kFloat, 0, batch.clipPositions());
    gl.colorPointer(3, gl::kFloat, 0, batch.colours());
    gl.texCoordPointer(2, gl::kFloat, 0, batch.texCoords());
    gl.drawElements(gl::kTriangles, static_cast<int32_t>(batch.size() * 6), gl::kUnsignedInt, batch.indices());
    gl.disableClientState(gl::kTextureCoordArray);
    gl.disableClientState(gl::kColorArray);
    gl.disableClientState(gl::kVertexArray);
    gl.shadeModel(gl::kSmooth);
    gl.matrixMode(gl::kProjection);
    gl.popMatrix();
    gl.matrixMode(gl::kModelView);
}

}  // namespace halvora
