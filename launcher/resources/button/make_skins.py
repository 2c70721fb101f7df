#!/usr/bin/env python3
"""Draws the six skin pictures of the launcher's push button.

Each picture is 64 x 25 pixels, 24-bit. Only the outer ring of 4 pixels is ever shown on a
button (corners of 4 x 4 copied as they are, strips stretched along their length), so the
strips are drawn uniform along their length and each role is told apart by the colours of
its ring: plain, hover (warm glow), pressed (sunken bevel), focused (blue), focused with
hover (blue edge around a warm glow) and disabled (flat grey).
Usage: make_skins.py OUTPUT_DIRECTORY
"""
import os
import struct
import sys

WIDTH, HEIGHT, RING = 64, 25, 4
FACE = (212, 208, 200)  # the rounded-off outermost corner pixel

# For each skin: the outer line, then the three inner rings on the lit side (top, left)
# and on the shaded side (bottom, right), outermost first.
SKINS = {
    "normal": ((96, 96, 112),
               [(255, 255, 255), (238, 238, 246), (224, 224, 234)],
               [(150, 150, 168), (184, 184, 200), (208, 208, 222)]),
    "highlight": ((96, 96, 112),
                  [(255, 176, 64), (255, 204, 128), (255, 230, 184)],
                  [(232, 152, 40), (248, 188, 104), (255, 218, 160)]),
    "pressed": ((56, 56, 72),
                [(128, 128, 148), (164, 164, 184), (196, 196, 212)],
                [(255, 255, 255), (236, 236, 244), (220, 220, 232)]),
    "selected": ((32, 64, 160),
                 [(96, 144, 232), (160, 192, 248), (210, 226, 255)],
                 [(72, 116, 208), (136, 172, 236), (192, 212, 248)]),
    "highlightselect": ((32, 64, 160),
                        [(96, 144, 232), (255, 176, 64), (255, 224, 168)],
                        [(72, 116, 208), (232, 152, 40), (255, 210, 144)]),
    "disable": ((168, 168, 168),
                [(236, 236, 236), (230, 230, 230), (226, 226, 226)],
                [(208, 208, 208), (216, 216, 216), (222, 222, 222)]),
}


def mix(a, b):
    return tuple((p + q) // 2 for p, q in zip(a, b))


def ring_colour(skin, x, y):
    outer, lit, shaded = SKINS[skin]
    from_left, from_top = x, y
    from_right, from_bottom = WIDTH - 1 - x, HEIGHT - 1 - y
    dx, lit_x = (from_left, True) if from_left <= from_right else (from_right, False)
    dy, lit_y = (from_top, True) if from_top <= from_bottom else (from_bottom, False)
    if dx < RING and dy < RING:
        # Corner: rounded off at its outermost pixel, lit or shaded by the nearer edge.
        if dx + dy == 0:
            return FACE
        if dx + dy == 1:
            return mix(outer, FACE)
        depth, lit_side = (dy, lit_y) if dy <= dx else (dx, lit_x)
    elif dy < RING:
        depth, lit_side = dy, lit_y
    elif dx < RING:
        depth, lit_side = dx, lit_x
    else:
        return lit[-1]  # centre: never drawn
    if depth == 0:
        return outer
    return (lit if lit_side else shaded)[depth - 1]


def bmp_bytes(skin):
    row_size = (WIDTH * 3 + 3) // 4 * 4
    rows = []
    for y in reversed(range(HEIGHT)):  # bottom-up rows
        row = bytearray()
        for x in range(WIDTH):
            r, g, b = ring_colour(skin, x, y)
            row += bytes((b, g, r))
        row += bytes(row_size - len(row))
        rows.append(bytes(row))
    pixels = b"".join(rows)
    info = struct.pack("<IiiHHIIiiII", 40, WIDTH, HEIGHT, 1, 24, 0, len(pixels), 3780, 3780, 0, 0)
    header = struct.pack("<2sIHHI", b"BM", 14 + len(info) + len(pixels), 0, 0, 14 + len(info))
    return header + info + pixels


def main():
    if len(sys.argv) != 2:
        sys.exit(__doc__)
    out = sys.argv[1]
    os.makedirs(out, exist_ok=True)
    for skin in SKINS:
        with open(os.path.join(out, skin + ".bmp"), "wb") as f:
            f.write(bmp_bytes(skin))


if __name__ == "__main__":
    main()
