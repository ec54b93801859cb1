#!/usr/bin/env python3
"""Writes the images of the tooltips: the overlay's dark mask (a nine-slice
square) and the bind mark. Plain shapes drawn here; needs only Python. Run
from anywhere:

    python3 res/ui/bag/make_tips_art.py
"""
import os
import struct
import zlib

RES = os.path.dirname(os.path.dirname(os.path.dirname(os.path.abspath(__file__))))


def png(rel, w, h, pixel):
    path = os.path.join(RES, rel)
    os.makedirs(os.path.dirname(path), exist_ok=True)
    raw = bytearray()
    for y in range(h):
        raw.append(0)
        for x in range(w):
            raw.extend(pixel(x, y))

    def chunk(tag, data):
        body = tag + data
        return struct.pack(">I", len(data)) + body + struct.pack(">I", zlib.crc32(body) & 0xFFFFFFFF)

    data = b"\x89PNG\r\n\x1a\n" + chunk(b"IHDR", struct.pack(">IIBBBBB", w, h, 8, 6, 0, 0, 0))
    data += chunk(b"IDAT", zlib.compress(bytes(raw), 9)) + chunk(b"IEND", b"")
    with open(path, "wb") as f:
        f.write(data)


def mask(x, y):
    return (0, 0, 0, 150)


def bind(x, y):
    # A red seal with a white bar across it.
    cx, cy, r = 20, 20, 18
    d = (x - cx) ** 2 + (y - cy) ** 2
    if d > r * r:
        return (0, 0, 0, 0)
    if abs(y - cy) <= 3 and abs(x - cx) <= 11:
        return (255, 255, 255, 255)
    edge = d > (r - 3) ** 2
    return (150, 20, 20, 255) if edge else (205, 40, 35, 255)


png("ui/common_/mask_bg.png", 16, 16, mask)
png("ui/common_/bind.png", 40, 40, bind)
