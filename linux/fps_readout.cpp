#include "fps_readout.h"

#include <GL/gl.h>
#include <GL/glx.h>

namespace halvora {
namespace {

// Printable ASCII: one display list per character, from the space on.
constexpr int kFirstGlyph = 32;
constexpr int kGlyphCount = 95;
constexpr int kMargin = 4;

}  // namespace

std::unique_ptr<FpsReadout> FpsReadout::create(Display* display, std::string& error) {
    XFontStruct* font = XLoadQueryFont(display, "fixed");
    if (font == nullptr) {
        error = "the X server has no font 'fixed' for the frame-rate readout";
        return nullptr;
    }
    // Names the scene's own display list does not use: it makes list 1 before this runs.
    const GLuint lists = glGenLists(kGlyphCount);
    glXUseXFont(font->fid, kFirstGlyph, kGlyphCount, static_cast<int>(lists));
    return std::unique_ptr<FpsReadout>(new FpsReadout(display, font, lists));
}

FpsReadout::~FpsReadout() {
    glDeleteLists(glyphLists_, kGlyphCount);
    XFreeFont(display_, font_);
}

void FpsReadout::draw(const std::string& text, WindowSize window) const {
    glPushAttrib(GL_ENABLE_BIT | GL_CURRENT_BIT | GL_COLOR_BUFFER_BIT | GL_TRANSFORM_BIT);
    glDisable(GL_TEXTURE_2D);
    glDisable(GL_BLEND);
    glDisable(GL_CULL_FACE);
    glDisable(GL_DEPTH_TEST);
    glMatrixMode(GL_PROJECTION);
    glPushMatrix();
    glLoadIdentity();
    glOrtho(0.0, window.width, 0.0, window.height, -1.0, 1.0);
    glMatrixMode(GL_MODELVIEW);
    glPushMatrix();
    glLoadIdentity();

    const int length = static_cast<int>(text.size());
    const int width = XTextWidth(font_, text.data(), length);
    glColor3f(0.0f, 0.0f, 0.0f);
    glRecti(0, 0, width + 2 * kMargin, font_->ascent + font_->descent + 2 * kMargin);
    glColor3f(1.0f, 1.0f, 1.0f);
    glRasterPos2i(kMargin, kMargin + font_->descent);
    for (const char c : text) {
        if (c == ' ') {
            // The space's list from glXUseXFont does not move on here (Mesa 22): move by hand.
            glBitmap(0, 0, 0.0f, 0.0f, static_cast<float>(XTextWidth(font_, " ", 1)), 0.0f, nullptr);
        } else {
            glCallList(glyphLists_ + static_cast<unsigned char>(c) - kFirstGlyph);
        }
    }

    glPopMatrix();
    glMatrixMode(GL_PROJECTION);
    glPopMatrix();
    glPopAttrib();
}

}  // namespace halvora
