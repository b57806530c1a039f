#!/usr/bin/env python3
"""Draws the photo search's picture (src/features/lensora/assets/images/lensora.png):
a viewfinder's four corners round a lens, in the program's blues, on a
transparent ground. Standard library only; run it again to redraw."""

import math
import struct
import sys
import zlib

SIZE = 300
SAMPLES = 3  # per side, per pixel: smooth edges

BLUE = (30, 136, 229)
DARK = (13, 71, 161)
LIGHT = (144, 202, 249)
WHITE = (255, 255, 255)


def corners(x, y):
    """Inside one of the four L-shaped corners of the viewfinder."""
    m, arm, w = 30.0, 70.0, 16.0
    for cx in (m, SIZE - m):
        for cy in (m, SIZE - m):
            dx, dy = abs(x - cx), abs(y - cy)
            towards_x = (x - cx) * (1 if cx < SIZE / 2 else -1)
            towards_y = (y - cy) * (1 if cy < SIZE / 2 else -1)
            if towards_x < -w / 2 or towards_y < -w / 2:
                continue
            if (dy <= w / 2 and towards_x <= arm) or (dx <= w / 2 and towards_y <= arm):
                return True
    return False


def colour(x, y):
    """The colour at a point, or None where the ground shows."""
    c = SIZE / 2
    r = math.hypot(x - c, y - c)
    if r <= 52:
        # The glass: light at the top left, deeper towards the rim.
        t = min(1.0, max(0.0, ((x - c) + (y - c)) / 104 + 0.5))
        glass = tuple(round(LIGHT[i] * (1 - t) + BLUE[i] * t) for i in range(3))
        if math.hypot(x - (c - 18), y - (c - 18)) <= 12:
            return WHITE
        return glass
    if r <= 72:
        return DARK
    if r <= 80:
        return None
    if r <= 90:
        return BLUE
    if corners(x, y):
        return BLUE
    return None


def pixel(px, py):
    total = [0, 0, 0]
    hits = 0
    for sy in range(SAMPLES):
        for sx in range(SAMPLES):
            c = colour(px + (sx + 0.5) / SAMPLES, py + (sy + 0.5) / SAMPLES)
            if c is not None:
                hits += 1
                for i in range(3):
                    total[i] += c[i]
    if hits == 0:
        return (0, 0, 0, 0)
    return tuple(round(total[i] / hits) for i in range(3)) + (round(255 * hits / SAMPLES**2),)


def png(rows):
    def chunk(kind, data):
        return struct.pack(">I", len(data)) + kind + data + struct.pack(">I", zlib.crc32(kind + data) & 0xFFFFFFFF)

    raw = b"".join(b"\0" + bytes(v for p in row for v in p) for row in rows)
    head = struct.pack(">IIBBBBB", SIZE, SIZE, 8, 6, 0, 0, 0)
    return b"\x89PNG\r\n\x1a\n" + chunk(b"IHDR", head) + chunk(b"IDAT", zlib.compress(raw, 9)) + chunk(b"IEND", b"")


def main():
    out = sys.argv[1] if len(sys.argv) > 1 else "src/features/lensora/assets/images/lensora.png"
    rows = [[pixel(x, y) for x in range(SIZE)] for y in range(SIZE)]
    with open(out, "wb") as f:
        f.write(png(rows))


if __name__ == "__main__":
    main()
