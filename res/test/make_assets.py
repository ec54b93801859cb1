#!/usr/bin/env python3
"""Writes the small images of res/test/ (run from anywhere; needs only Python)."""
import os
import struct
import zlib

HERE = os.path.dirname(os.path.abspath(__file__))


def png(name, width, height, pixel):
    """pixel(x, y) -> (r, g, b, a); rows top to bottom."""
    raw = bytearray()
    for y in range(height):
        raw.append(0)
        for x in range(width):
            raw.extend(pixel(x, y))

    def chunk(kind, data):
        body = kind + data
        return struct.pack(">I", len(data)) + body + struct.pack(">I", zlib.crc32(body) & 0xFFFFFFFF)

    data = b"\x89PNG\r\n\x1a\n"
    data += chunk(b"IHDR", struct.pack(">IIBBBBB", width, height, 8, 6, 0, 0, 0))
    data += chunk(b"IDAT", zlib.compress(bytes(raw), 9))
    data += chunk(b"IEND", b"")
    with open(os.path.join(HERE, name), "wb") as f:
        f.write(data)


# A plain red image for the desktop screenshot.
png("red.png", 64, 48, lambda x, y: (220, 30, 30, 255))


# A green button with a white border.
def button(x, y):
    if x < 3 or y < 3 or x >= 157 or y >= 57:
        return (255, 255, 255, 255)
    return (40, 160, 80, 255)


png("button.png", 160, 60, button)

# A sheet of four 16 x 16 cells (red, green, blue, yellow) and a 16 x 32 column on the right.
CELLS = [(255, 0, 0, 255), (0, 255, 0, 255), (0, 0, 255, 255), (255, 255, 0, 255)]


def sheet(x, y):
    if x < 32:
        return CELLS[(x // 16) + 2 * (y // 16)]
    if x < 48:
        return (255, 255, 255, 255)
    return (0, 0, 0, 0)


png("sheet.png", 64, 32, sheet)


# A character map of the ten digits, 8 x 12 each, in one row; cell brightness grows with the digit.
png("digits.png", 80, 12, lambda x, y: (25 * (x // 8), 25 * (x // 8), 25 * (x // 8), 255))


# A cream button face with a brown border (the window rules' captions).
def cream(x, y):
    if x < 3 or y < 3 or x >= 117 or y >= 45:
        return (150, 110, 60, 255)
    return (244, 232, 204, 255)


png("cream.png", 120, 48, cream)


# A flat teal disc on a clear ground: a stand-in where a picture is meant.
def flat_disc(x, y):
    d = ((x + 0.5 - 24) ** 2 + (y + 0.5 - 24) ** 2) ** 0.5
    return (60, 160, 170, 255) if d <= 23 else (0, 0, 0, 0)


png("flat_disc.png", 48, 48, flat_disc)
