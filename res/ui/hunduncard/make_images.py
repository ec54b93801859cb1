#!/usr/bin/env python3
"""Draws the chaos-card windows' pictures: tab buttons, card frames by
colour, star marks, the socketed mark, the page backgrounds and one simple
card picture per card id of the card table. Run from the repository root;
writes PNG files under res/ (standard library only)."""
import json
import math
import os
import struct
import zlib

QUALITY = {1: (0x12, 0xB9, 0x1E), 2: (0x2B, 0x82, 0xD8), 3: (0xC5, 0x3A, 0xDA), 4: (0xCF, 0x9E, 0x1C), 5: (0xFF, 0x00, 0x00)}


def png(path, w, h, pixel):
    rows = bytearray()
    for y in range(h):
        rows.append(0)
        for x in range(w):
            rows.extend(pixel(x, y))
    def chunk(kind, data):
        return struct.pack(">I", len(data)) + kind + data + struct.pack(">I", zlib.crc32(kind + data) & 0xFFFFFFFF)
    data = b"\x89PNG\r\n\x1a\n" + chunk(b"IHDR", struct.pack(">IIBBBBB", w, h, 8, 6, 0, 0, 0))
    data += chunk(b"IDAT", zlib.compress(bytes(rows), 9)) + chunk(b"IEND", b"")
    full = os.path.join("res", path)
    os.makedirs(os.path.dirname(full), exist_ok=True)
    with open(full, "wb") as f:
        f.write(data)


def frame(w, h, colour, border, fill=None):
    def px(x, y):
        edge = min(x, y, w - 1 - x, h - 1 - y)
        if edge < border:
            return (*colour, 255)
        return fill if fill else (0, 0, 0, 0)
    return px


def button(w, h, top, bottom, edge):
    def px(x, y):
        if min(x, y, w - 1 - x, h - 1 - y) < 2:
            return (*edge, 255)
        t = y / (h - 1)
        return tuple(int(top[i] * (1 - t) + bottom[i] * t) for i in range(3)) + (255,)
    return px


def star(size, colour):
    c = (size - 1) / 2.0
    outer, inner = c, c * 0.45
    pts = []
    for k in range(10):
        r = outer if k % 2 == 0 else inner
        a = -math.pi / 2 + k * math.pi / 5
        pts.append((c + r * math.cos(a), c + r * math.sin(a)))
    def inside(x, y):
        n, hit = len(pts), False
        for i in range(n):
            (x1, y1), (x2, y2) = pts[i], pts[(i + 1) % n]
            if (y1 > y) != (y2 > y) and x < (x2 - x1) * (y - y1) / (y2 - y1) + x1:
                hit = not hit
        return hit
    return lambda x, y: (*colour, 255) if inside(x + 0.5, y + 0.5) else (0, 0, 0, 0)


def arrow(w, h, colour):
    def px(x, y):
        half = (w / 2.0) * min(1.0, (y + 1) / (h * 0.5))
        if y < h * 0.5 and abs(x + 0.5 - w / 2.0) <= half:
            return (*colour, 255)
        if y >= h * 0.5 and abs(x + 0.5 - w / 2.0) <= w * 0.2:
            return (*colour, 255)
        return (0, 0, 0, 0)
    return px


def background(w, h, top, bottom):
    def px(x, y):
        t = y / (h - 1)
        glow = max(0.0, 1.0 - math.hypot(x - w * 0.7, y - h * 0.45) / (w * 0.6)) * 40
        return tuple(min(255, int(top[i] * (1 - t) + bottom[i] * t + glow)) for i in range(3)) + (255,)
    return px


def card(cardId, colour):
    w = h = 110
    hue = (cardId * 47) % 360
    base = tuple(int(128 + 100 * math.cos(math.radians(hue + k * 120))) for k in range(3))
    def px(x, y):
        d = math.hypot(x - 54.5, y - 54.5)
        if d > 52:
            return (0, 0, 0, 0)
        if d > 48:
            return (*colour, 255)
        shade = 1.0 - d / 80.0
        return tuple(int(v * shade) for v in base) + (255,)
    return w, h, px


def main():
    png("ui/common_/side_btn_normal.png", 120, 64, button(120, 64, (0x5a, 0x40, 0x28), (0x3a, 0x28, 0x18), (0x8a, 0x6a, 0x40)))
    png("ui/common_/side_btn_select.png", 120, 64, button(120, 64, (0xe8, 0xb8, 0x50), (0xa8, 0x70, 0x20), (0xff, 0xe2, 0x7a)))
    for c, colour in QUALITY.items():
        png("ui/hunduncard/frame_nomal_%d.png" % c, 144, 194, frame(144, 194, colour, 4, (40, 28, 18, 200)))
        png("ui/hunduncard/color_%d.png" % c, 106, 126, frame(106, 126, colour, 3))
    png("ui/hunduncard/star.png", 18, 18, star(18, (0xff, 0xd2, 0x3c)))
    png("ui/up_step/stars.png", 32, 32, star(32, (0xff, 0xd2, 0x3c)))
    png("ui/up_step/starsGrey.png", 32, 32, star(32, (0x70, 0x70, 0x70)))
    png("ui/hunduncard/up.png", 16, 20, arrow(16, 20, (0x3c, 0xd2, 0x3c)))
    png("ui/hunduncard/puton.png", 80, 32, button(80, 32, (0x60, 0x18, 0x18), (0x40, 0x10, 0x10), (0xc4, 0x1c, 0x1c)))
    png("async_ui/hunduncard/bg.png", 860, 540, background(860, 540, (0x30, 0x1c, 0x3c), (0x12, 0x0a, 0x18)))
    png("async_ui/hunduncard/bg2.png", 860, 540, background(860, 540, (0x1c, 0x26, 0x3c), (0x0a, 0x0e, 0x18)))
    with open("res/data/config/hunduncard/HundunCardConf.json", encoding="utf-8") as f:
        for row in json.load(f):
            w, h, px = card(row["cardId"], QUALITY.get(row.get("color", 1), QUALITY[1]))
            png("icon/hunduncard/%d.png" % row["cardId"], w, h, px)


if __name__ == "__main__":
    main()
