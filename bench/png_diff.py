#!/usr/bin/env python3
"""Compares two PNG screenshots pixel by pixel: prints how many pixels differ, by how much at
most, and the box around them. Plain Python (8-bit RGB or RGBA, not interlaced), so it runs
wherever the tests do.
Usage: bench/png_diff.py A.png B.png [THRESHOLD]   (exit 1 when a channel differs > THRESHOLD)"""
import struct
import sys
import zlib


def read_png(path):
    data = open(path, "rb").read()
    if data[:8] != b"\x89PNG\r\n\x1a\n":
        sys.exit(f"{path}: not a PNG")
    pos, idat, width = 8, b"", 0
    while pos < len(data):
        (length,) = struct.unpack(">I", data[pos:pos + 4])
        kind, body = data[pos + 4:pos + 8], data[pos + 8:pos + 8 + length]
        pos += 12 + length
        if kind == b"IHDR":
            width, height, depth, colour, _, _, interlace = struct.unpack(">IIBBBBB", body)
            if depth != 8 or colour not in (2, 6) or interlace:
                sys.exit(f"{path}: only 8-bit RGB or RGBA, not interlaced")
            bpp = 3 if colour == 2 else 4
        elif kind == b"IDAT":
            idat += body
    raw = zlib.decompress(idat)
    stride = width * bpp
    rows, prev = [], bytearray(stride)
    for y in range(height):
        f, line = raw[y * (stride + 1)], bytearray(raw[y * (stride + 1) + 1:(y + 1) * (stride + 1)])
        for i in range(stride):
            a = line[i - bpp] if i >= bpp else 0
            b = prev[i]
            c = prev[i - bpp] if i >= bpp else 0
            if f == 1:
                line[i] = (line[i] + a) & 255
            elif f == 2:
                line[i] = (line[i] + b) & 255
            elif f == 3:
                line[i] = (line[i] + (a + b) // 2) & 255
            elif f == 4:
                p = a + b - c
                pa, pb, pc = abs(p - a), abs(p - b), abs(p - c)
                line[i] = (line[i] + (a if pa <= pb and pa <= pc else b if pb <= pc else c)) & 255
        rows.append(bytes(line))
        prev = line
    return width, height, bpp, rows


def main():
    a, b = read_png(sys.argv[1]), read_png(sys.argv[2])
    limit = int(sys.argv[3]) if len(sys.argv) > 3 else 0
    if a[:2] != b[:2]:
        print(f"sizes differ: {a[0]}x{a[1]} and {b[0]}x{b[1]}")
        return 1
    width, height = a[:2]
    worst, count, box = 0, 0, None
    for y in range(height):
        ra, rb = a[3][y], b[3][y]
        if ra == rb and a[2] == b[2]:
            continue
        for x in range(width):
            pa, pb = ra[x * a[2]:x * a[2] + 3], rb[x * b[2]:x * b[2] + 3]
            d = max(abs(p - q) for p, q in zip(pa, pb))
            if d > limit:
                count += 1
                box = (min(box[0], x), min(box[1], y), max(box[2], x), max(box[3], y)) if box else (x, y, x, y)
            worst = max(worst, d)
    print(f"{count} of {width * height} pixels differ by more than {limit}; largest difference {worst}"
          + (f"; box {box}" if box else ""))
    return 1 if count else 0


if __name__ == "__main__":
    sys.exit(main())
