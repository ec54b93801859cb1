#!/usr/bin/env python3
"""Writes the images of the simple dialogs: the stamina icon of the stamina
purchase prompt and the panel background the prompts share. Plain shapes
drawn here; needs only Python. Run from anywhere:

    python3 res/ui/dialogs/make_art.py
"""
import os
import struct
import zlib

HERE = os.path.dirname(os.path.abspath(__file__))


def png(name, w, h, pixel):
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
    with open(os.path.join(HERE, name), "wb") as f:
        f.write(data)


def stamina(x, y):
    # A green drop: a circle below, narrowing to a point at the top.
    cx, cy, r = 16.0, 19.0, 10.0
    dx, dy = x + 0.5 - cx, y + 0.5 - cy
    inside = dx * dx + dy * dy <= r * r or (y + 0.5 < cy and abs(dx) <= (y + 0.5 - 3.0) * r / (cy - 3.0))
    if not inside:
        return (0, 0, 0, 0)
    shade = max(0, min(60, int(40 - dx * 3 - dy * 2)))
    return (40 + shade, 170 + shade // 2, 70, 255)


def panel(x, y):
    w, h = 48, 48
    edge = min(x, y, w - 1 - x, h - 1 - y)
    if edge < 2:
        return (110, 72, 30, 255)
    if edge < 4:
        return (196, 150, 82, 255)
    return (236, 224, 196, 250)


png("stamina.png", 32, 32, stamina)
png("panel_bg.png", 48, 48, panel)
