#!/usr/bin/env python3
"""Draws the renderer's icon: three glowing trails curling about a dark centre.

One 32x32 image with the 16 standard VGA colours, written as a Windows .ico file.
Usage: make_icon.py OUTPUT.ico
"""
import math
import struct
import sys

SIZE = 32
PALETTE = [
    (0, 0, 0), (128, 0, 0), (0, 128, 0), (128, 128, 0),
    (0, 0, 128), (128, 0, 128), (0, 128, 128), (192, 192, 192),
    (128, 128, 128), (255, 0, 0), (0, 255, 0), (255, 255, 0),
    (0, 0, 255), (255, 0, 255), (0, 255, 255), (255, 255, 255),
]
BLACK, DARK_GREY, WHITE = 0, 8, 15
# Each trail: (dim colour, bright colour, start angle in degrees).
TRAILS = [(4, 14, 0.0), (5, 13, 120.0), (3, 11, 240.0)]


def inside_rounded_square(x, y, radius=5):
    cx = min(max(x, radius), SIZE - 1 - radius)
    cy = min(max(y, radius), SIZE - 1 - radius)
    return (x - cx) ** 2 + (y - cy) ** 2 <= radius * radius


def draw():
    pixels = [[BLACK] * SIZE for _ in range(SIZE)]
    opaque = [[inside_rounded_square(x, y) for x in range(SIZE)] for y in range(SIZE)]
    steps = 90
    for dim, bright, start in TRAILS:
        for step in range(steps):
            t = step / (steps - 1)
            angle = math.radians(start + 300.0 * t)
            radius = 3.0 + 10.5 * t
            x = int(round(15.5 + radius * math.cos(angle)))
            y = int(round(15.5 + radius * math.sin(angle)))
            if 0 <= x < SIZE and 0 <= y < SIZE and opaque[y][x]:
                pixels[y][x] = dim if t < 0.6 else bright
        head = math.radians(start + 300.0)
        hx = int(round(15.5 + 13.5 * math.cos(head)))
        hy = int(round(15.5 + 13.5 * math.sin(head)))
        for dx, dy in ((0, 0), (1, 0), (-1, 0), (0, 1), (0, -1)):
            px, py = hx + dx, hy + dy
            if 0 <= px < SIZE and 0 <= py < SIZE and opaque[py][px]:
                pixels[py][px] = WHITE if (dx, dy) == (0, 0) else bright
    pixels[15][15] = pixels[16][16] = DARK_GREY
    return pixels, opaque


def encode(pixels, opaque):
    xor_rows = []
    and_rows = []
    for y in reversed(range(SIZE)):  # bottom-up, as bitmaps are stored
        row = bytearray()
        for x in range(0, SIZE, 2):
            row.append((pixels[y][x] << 4) | pixels[y][x + 1])
        xor_rows.append(bytes(row))
        mask = 0
        for x in range(SIZE):
            mask = (mask << 1) | (0 if opaque[y][x] else 1)
        and_rows.append(struct.pack(">I", mask))
    xor_bits = b"".join(xor_rows)
    and_bits = b"".join(and_rows)
    palette = b"".join(struct.pack("<BBBB", b, g, r, 0) for r, g, b in PALETTE)
    header = struct.pack("<IiiHHIIiiII", 40, SIZE, SIZE * 2, 1, 4, 0,
                         len(xor_bits) + len(and_bits), 0, 0, 16, 0)
    image = header + palette + xor_bits + and_bits
    icon_dir = struct.pack("<HHH", 0, 1, 1)
    entry = struct.pack("<BBBBHHII", SIZE, SIZE, 16, 0, 1, 4, len(image), 6 + 16)
    return icon_dir + entry + image


def main():
    if len(sys.argv) != 2:
        sys.exit(__doc__)
    pixels, opaque = draw()
    with open(sys.argv[1], "wb") as out:
        out.write(encode(pixels, opaque))


if __name__ == "__main__":
    main()
