#!/usr/bin/env python3
"""Draws the settings dialog's pictures: its icon and the two 12 x 12 option marks.

- unselected.bmp: an empty light-grey square with a grey border;
- selected.bmp: the same square filled with blue;
- halvora_dialog.ico: the launcher's icon, a musical note whose tail turns into a glowing trail,
  on a dark blue rounded square: 16, 32 and 48 pixels 32-bit with alpha, which the dialog and
  lists show, and 256 pixels as PNG, which Explorer's large views and the installer show.
Usage: make_pictures.py OUTPUT_DIRECTORY
"""
import math
import os
import struct
import sys
import zlib

MARK = 12
GREY_BORDER = (128, 128, 128)
LIGHT_GREY = (224, 224, 224)
BLUE_BORDER = (0, 0, 128)
BLUE = (0, 64, 255)


def mark_pixels(fill, border):
    return [[border if x in (0, MARK - 1) or y in (0, MARK - 1) else fill
             for x in range(MARK)] for y in range(MARK)]


def bmp_bytes(pixels):
    height, width = len(pixels), len(pixels[0])
    row_size = (width * 3 + 3) // 4 * 4
    rows = []
    for y in reversed(range(height)):  # bottom-up rows
        row = bytearray()
        for r, g, b in pixels[y]:
            row += bytes((b, g, r))
        row += bytes(row_size - len(row))
        rows.append(bytes(row))
    data = b"".join(rows)
    info = struct.pack("<IiiHHIIiiII", 40, width, height, 1, 24, 0, len(data), 3780, 3780, 0, 0)
    header = struct.pack("<2sIHHI", b"BM", 14 + len(info) + len(data), 0, 0, 14 + len(info))
    return header + info + data


def clamp(value):
    return max(0, min(255, int(round(value))))


def icon_pixels(size):
    """RGBA rows, top-down, drawn at 4 x 4 samples a pixel for smooth edges."""
    s = size / 32.0
    samples = 4
    rows = []
    for py in range(size):
        row = []
        for px in range(size):
            acc = [0.0, 0.0, 0.0, 0.0]
            for sy in range(samples):
                for sx in range(samples):
                    x = (px + (sx + 0.5) / samples) / s
                    y = (py + (sy + 0.5) / samples) / s
                    r, g, b, a = icon_sample(x, y)
                    acc[0] += r * a
                    acc[1] += g * a
                    acc[2] += b * a
                    acc[3] += a
            n = samples * samples
            alpha = acc[3] / n
            if alpha > 0:
                row.append((clamp(acc[0] / acc[3]), clamp(acc[1] / acc[3]), clamp(acc[2] / acc[3]),
                            clamp(alpha * 255)))
            else:
                row.append((0, 0, 0, 0))
        rows.append(row)
    return rows


def trail_points():
    """Centre and glow width of the trail's 60 steps on the 32 x 32 plane."""
    points = []
    for i in range(60):
        t = i / 59.0
        angle = math.radians(200 + 250 * t)
        points.append((22.0 + (3.0 + 4.0 * t) * math.cos(angle), 11.0 + (3.0 + 4.0 * t) * math.sin(angle),
                       0.6 + 1.2 * t))
    return points


TRAIL = trail_points()
# Beyond its widest glow the trail adds nothing: the big icon skips the search there.
TRAIL_LEFT = min(tx - w for tx, _, w in TRAIL)
TRAIL_RIGHT = max(tx + w for tx, _, w in TRAIL)
TRAIL_TOP = min(ty - w for _, ty, w in TRAIL)
TRAIL_BOTTOM = max(ty + w for _, ty, w in TRAIL)


def icon_sample(x, y):
    """The icon on a 32 x 32 plane: colour (0-255) and coverage (0-1) at one point."""
    # Rounded square, dark blue shading to black at its edges like the dialog's bands.
    radius = 6.0
    cx = min(max(x, radius), 32 - radius)
    cy = min(max(y, radius), 32 - radius)
    if (x - cx) ** 2 + (y - cy) ** 2 > radius ** 2:
        return 0, 0, 0, 0
    d = abs(220 * math.sin(y / (32 / 3.142))) * 0.45
    colour = [d, d, d + 30]
    # The note: an oval head, a stem and a flag.
    head = ((x - 11.0) / 4.2) ** 2 + ((y - 23.0) / 3.1) ** 2 <= 1.0
    stem = 14.0 <= x <= 15.6 and 7.0 <= y <= 23.0
    flag = 15.6 <= x <= 15.6 + 6.0 * (1 - (y - 7.0) / 7.0) and 7.0 <= y <= 14.0
    if head or stem or flag:
        colour = [250, 250, 255]
    # A glowing trail curling up from the flag to the upper right.
    best = 99.0
    if TRAIL_LEFT <= x <= TRAIL_RIGHT and TRAIL_TOP <= y <= TRAIL_BOTTOM:
        for tx, ty, width in TRAIL:
            best = min(best, math.hypot(x - tx, y - ty) / width)
    glow = max(0.0, 1.0 - best)
    colour = [c + (tc - c) * glow for c, tc in zip(colour, (255, 200, 80))]
    return colour[0], colour[1], colour[2], 1.0


def icon_image(size):
    pixels = icon_pixels(size)
    xor_rows = []
    and_rows = []
    mask_row = ((size + 31) // 32) * 4
    for y in reversed(range(size)):
        row = bytearray()
        mask = 0
        for x in range(size):
            r, g, b, a = pixels[y][x]
            row += bytes((b, g, r, a))
            mask = (mask << 1) | (0 if a > 0 else 1)
        xor_rows.append(bytes(row))
        and_rows.append(mask.to_bytes((size + 7) // 8, "big").ljust(mask_row, b"\0"))
    xor_bits = b"".join(xor_rows)
    and_bits = b"".join(and_rows)
    header = struct.pack("<IiiHHIIiiII", 40, size, size * 2, 1, 32, 0,
                         len(xor_bits) + len(and_bits), 0, 0, 0, 0)
    return header + xor_bits + and_bits


def png_image(size):
    """The 256-pixel image as PNG (8-bit RGBA), as icons store their largest size."""
    pixels = icon_pixels(size)
    raw = b"".join(b"\0" + bytes(channel for pixel in row for channel in pixel) for row in pixels)

    def chunk(kind, data):
        return struct.pack(">I", len(data)) + kind + data + struct.pack(">I", zlib.crc32(kind + data))

    header = struct.pack(">IIBBBBB", size, size, 8, 6, 0, 0, 0)
    return b"\x89PNG\r\n\x1a\n" + chunk(b"IHDR", header) + chunk(b"IDAT", zlib.compress(raw, 9)) + chunk(b"IEND", b"")


def ico_bytes(sizes):
    images = [png_image(size) if size >= 256 else icon_image(size) for size in sizes]
    offset = 6 + 16 * len(images)
    entries = b""
    for size, image in zip(sizes, images):
        # A directory entry writes 256 as 0.
        entries += struct.pack("<BBBBHHII", size % 256, size % 256, 0, 0, 1, 32, len(image), offset)
        offset += len(image)
    return struct.pack("<HHH", 0, 1, len(images)) + entries + b"".join(images)


def main():
    if len(sys.argv) != 2:
        sys.exit(__doc__)
    out = sys.argv[1]
    os.makedirs(out, exist_ok=True)
    with open(os.path.join(out, "unselected.bmp"), "wb") as f:
        f.write(bmp_bytes(mark_pixels(LIGHT_GREY, GREY_BORDER)))
    with open(os.path.join(out, "selected.bmp"), "wb") as f:
        f.write(bmp_bytes(mark_pixels(BLUE, BLUE_BORDER)))
    with open(os.path.join(out, "halvora_dialog.ico"), "wb") as f:
        f.write(ico_bytes([256, 48, 32, 16]))


if __name__ == "__main__":
    main()
