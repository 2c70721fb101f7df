/*
 * Draws a skin onto a device context: a gradient over the whole surface, then a ring of eight
 * picture pieces along its edge. The ring is copied opaquely, so it has to come after the
 * gradient.
 */
#include "button/skin_painter.h"

namespace halvora::button {
namespace {

TRIVERTEX PlatformVertex(const GradientVertex& v) {
    TRIVERTEX vertex{};
    vertex.x = v.x;
    vertex.y = v.y;
    vertex.Red = v.red;
    vertex.Green = v.green;
    vertex.Blue = v.blue;
    vertex.Alpha = v.alpha;
    return vertex;
}

int Pixels(double twips, double twipsPerPixel) { return runtime::TwipsToWholePixels(twips, twipsPerPixel); }

}  // namespace

void PaintGradient(HDC dc, bool hoverShade, SIZE pixels) {
    const GradientPlan plan = PlanGradient(hoverShade, static_cast<double>(pixels.cx), static_cast<double>(pixels.cy));
    TRIVERTEX vertices[2] = {PlatformVertex(plan.vertices[0]), PlatformVertex(plan.vertices[1])};
    // The indices refer to positions in vertices, so the array keeps the plan's order: 1 is the
    // far corner, 0 the origin.
    GRADIENT_RECT rect{plan.upperLeft, plan.lowerRight};
    // gdi32's own gradient, which msimg32's GradientFill only hands on to: gdi32 is one of the
    // system's known libraries, which no file beside the program can stand in for.
    GdiGradientFill(dc, vertices, 2, &rect, 1, GRADIENT_FILL_RECT_V);
}

void CopyBorder(HDC dc, HBITMAP picture, const SkinGeometry& geometry, runtime::TwipsPerPixel surfaceScale) {
    // Without a picture the surface keeps its gradient and gets no border.
    if (!picture) return;
    const HDC source = CreateCompatibleDC(dc);
    if (!source) return;
    const HGDIOBJ original = SelectObject(source, picture);
    const int oldMode = SetStretchBltMode(dc, COLORONCOLOR);
    for (const BorderPiece& piece : BorderPieces(geometry)) {
        const TwipsRect& to = piece.destination;
        const TwipsRect& from = piece.source;
        // Each side divides by its own scale: at 10 twips a pixel a corner is 40 / 10 = 4 pixels
        // on the surface and 60 / 15 = 4 in the picture, so it is not scaled.
        StretchBlt(dc, Pixels(to.x, surfaceScale.x), Pixels(to.y, surfaceScale.y), Pixels(to.width, surfaceScale.x),
                   Pixels(to.height, surfaceScale.y), source, Pixels(from.x, kSkinTwipsPerPixel),
                   Pixels(from.y, kSkinTwipsPerPixel), Pixels(from.width, kSkinTwipsPerPixel),
                   Pixels(from.height, kSkinTwipsPerPixel), SRCCOPY);
    }
    SetStretchBltMode(dc, oldMode);
    SelectObject(source, original);
    DeleteDC(source);
}

}  // namespace halvora::button
