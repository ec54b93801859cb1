#!/usr/bin/env python3
"""Writes the images of the login screens, the role creation, the loading
window and the loading overlay (backgrounds, buttons, panels, marks, hero
figures, the overlay's still and spinning rings). Plain shapes and
gradients drawn here; needs only Python. Run from anywhere:

    python3 res/ui/login/make_art.py
"""
import math
import os
import random
import struct
import sys
import zlib

RES = os.path.normpath(os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", ".."))


# ---- files -----------------------------------------------------------------------

def write(relative, data):
    path = os.path.join(RES, relative)
    os.makedirs(os.path.dirname(path), exist_ok=True)
    with open(path, "wb") as f:
        f.write(data)


def png(relative, img):
    """img: Image. Each row takes the filter (none, sub, up) that leaves the smallest sum."""
    w, h, px = img.w, img.h, img.px
    raw = bytearray()
    prev = bytes(w * 4)
    for y in range(h):
        row = bytes(px[y * w * 4:(y + 1) * w * 4])
        sub = bytes((row[i] - (row[i - 4] if i >= 4 else 0)) & 255 for i in range(len(row)))
        up = bytes((row[i] - prev[i]) & 255 for i in range(len(row)))
        best = min(((0, row), (1, sub), (2, up)), key=lambda c: sum(b if b < 128 else 256 - b for b in c[1]))
        raw.append(best[0])
        raw.extend(best[1])
        prev = row

    def chunk(kind, data):
        body = kind + data
        return struct.pack(">I", len(data)) + body + struct.pack(">I", zlib.crc32(body) & 0xFFFFFFFF)

    data = b"\x89PNG\r\n\x1a\n"
    data += chunk(b"IHDR", struct.pack(">IIBBBBB", w, h, 8, 6, 0, 0, 0))
    data += chunk(b"IDAT", zlib.compress(bytes(raw), 9))
    data += chunk(b"IEND", b"")
    write(relative, data)


# A baseline JPEG encoder (4:4:4, the standard Huffman tables).
ZIGZAG = [0, 1, 8, 16, 9, 2, 3, 10, 17, 24, 32, 25, 18, 11, 4, 5, 12, 19, 26, 33, 40, 48, 41, 34, 27, 20, 13, 6, 7, 14,
          21, 28, 35, 42, 49, 56, 57, 50, 43, 36, 29, 22, 15, 23, 30, 37, 44, 51, 58, 59, 52, 45, 38, 31, 39, 46, 53, 60,
          61, 54, 47, 55, 62, 63]
Q_LUMA = [16, 11, 10, 16, 24, 40, 51, 61, 12, 12, 14, 19, 26, 58, 60, 55, 14, 13, 16, 24, 40, 57, 69, 56, 14, 17, 22,
          29, 51, 87, 80, 62, 18, 22, 37, 56, 68, 109, 103, 77, 24, 35, 55, 64, 81, 104, 113, 92, 49, 64, 78, 87, 103,
          121, 120, 101, 72, 92, 95, 98, 112, 100, 103, 99]
Q_CHROMA = [17, 18, 24, 47, 99, 99, 99, 99, 18, 21, 26, 66, 99, 99, 99, 99, 24, 26, 56, 99, 99, 99, 99, 99, 47, 66, 99,
            99, 99, 99, 99, 99] + [99] * 32
DC_BITS_L = [0, 1, 5, 1, 1, 1, 1, 1, 1, 0, 0, 0, 0, 0, 0, 0]
DC_VALS = list(range(12))
DC_BITS_C = [0, 3, 1, 1, 1, 1, 1, 1, 1, 1, 1, 0, 0, 0, 0, 0]
AC_BITS_L = [0, 2, 1, 3, 3, 2, 4, 3, 5, 5, 4, 4, 0, 0, 1, 0x7d]
AC_VALS_L = [
    0x01, 0x02, 0x03, 0x00, 0x04, 0x11, 0x05, 0x12, 0x21, 0x31, 0x41, 0x06, 0x13, 0x51, 0x61, 0x07, 0x22, 0x71, 0x14,
    0x32, 0x81, 0x91, 0xa1, 0x08, 0x23, 0x42, 0xb1, 0xc1, 0x15, 0x52, 0xd1, 0xf0, 0x24, 0x33, 0x62, 0x72, 0x82, 0x09,
    0x0a, 0x16, 0x17, 0x18, 0x19, 0x1a, 0x25, 0x26, 0x27, 0x28, 0x29, 0x2a, 0x34, 0x35, 0x36, 0x37, 0x38, 0x39, 0x3a,
    0x43, 0x44, 0x45, 0x46, 0x47, 0x48, 0x49, 0x4a, 0x53, 0x54, 0x55, 0x56, 0x57, 0x58, 0x59, 0x5a, 0x63, 0x64, 0x65,
    0x66, 0x67, 0x68, 0x69, 0x6a, 0x73, 0x74, 0x75, 0x76, 0x77, 0x78, 0x79, 0x7a, 0x83, 0x84, 0x85, 0x86, 0x87, 0x88,
    0x89, 0x8a, 0x92, 0x93, 0x94, 0x95, 0x96, 0x97, 0x98, 0x99, 0x9a, 0xa2, 0xa3, 0xa4, 0xa5, 0xa6, 0xa7, 0xa8, 0xa9,
    0xaa, 0xb2, 0xb3, 0xb4, 0xb5, 0xb6, 0xb7, 0xb8, 0xb9, 0xba, 0xc2, 0xc3, 0xc4, 0xc5, 0xc6, 0xc7, 0xc8, 0xc9, 0xca,
    0xd2, 0xd3, 0xd4, 0xd5, 0xd6, 0xd7, 0xd8, 0xd9, 0xda, 0xe1, 0xe2, 0xe3, 0xe4, 0xe5, 0xe6, 0xe7, 0xe8, 0xe9, 0xea,
    0xf1, 0xf2, 0xf3, 0xf4, 0xf5, 0xf6, 0xf7, 0xf8, 0xf9, 0xfa]
AC_BITS_C = [0, 2, 1, 2, 4, 4, 3, 4, 7, 5, 4, 4, 0, 1, 2, 0x77]
AC_VALS_C = [
    0x00, 0x01, 0x02, 0x03, 0x11, 0x04, 0x05, 0x21, 0x31, 0x06, 0x12, 0x41, 0x51, 0x07, 0x61, 0x71, 0x13, 0x22, 0x32,
    0x81, 0x08, 0x14, 0x42, 0x91, 0xa1, 0xb1, 0xc1, 0x09, 0x23, 0x33, 0x52, 0xf0, 0x15, 0x62, 0x72, 0xd1, 0x0a, 0x16,
    0x24, 0x34, 0xe1, 0x25, 0xf1, 0x17, 0x18, 0x19, 0x1a, 0x26, 0x27, 0x28, 0x29, 0x2a, 0x35, 0x36, 0x37, 0x38, 0x39,
    0x3a, 0x43, 0x44, 0x45, 0x46, 0x47, 0x48, 0x49, 0x4a, 0x53, 0x54, 0x55, 0x56, 0x57, 0x58, 0x59, 0x5a, 0x63, 0x64,
    0x65, 0x66, 0x67, 0x68, 0x69, 0x6a, 0x73, 0x74, 0x75, 0x76, 0x77, 0x78, 0x79, 0x7a, 0x82, 0x83, 0x84, 0x85, 0x86,
    0x87, 0x88, 0x89, 0x8a, 0x92, 0x93, 0x94, 0x95, 0x96, 0x97, 0x98, 0x99, 0x9a, 0xa2, 0xa3, 0xa4, 0xa5, 0xa6, 0xa7,
    0xa8, 0xa9, 0xaa, 0xb2, 0xb3, 0xb4, 0xb5, 0xb6, 0xb7, 0xb8, 0xb9, 0xba, 0xc2, 0xc3, 0xc4, 0xc5, 0xc6, 0xc7, 0xc8,
    0xc9, 0xca, 0xd2, 0xd3, 0xd4, 0xd5, 0xd6, 0xd7, 0xd8, 0xd9, 0xda, 0xe2, 0xe3, 0xe4, 0xe5, 0xe6, 0xe7, 0xe8, 0xe9,
    0xea, 0xf2, 0xf3, 0xf4, 0xf5, 0xf6, 0xf7, 0xf8, 0xf9, 0xfa]


def huffman_codes(bits, vals):
    codes, code, k = {}, 0, 0
    for length in range(1, 17):
        for _ in range(bits[length - 1]):
            codes[vals[k]] = (code, length)
            code += 1
            k += 1
        code <<= 1
    return codes


def scaled_table(table, quality):
    scale = 5000 / quality if quality < 50 else 200 - quality * 2
    return [min(255, max(1, int((q * scale + 50) / 100))) for q in table]


COS = [[math.cos((2 * x + 1) * u * math.pi / 16) for x in range(8)] for u in range(8)]
CU = [1 / math.sqrt(2)] + [1.0] * 7


def fdct(block):
    rows = [[sum(block[y * 8 + x] * COS[u][x] for x in range(8)) for u in range(8)] for y in range(8)]
    out = [0.0] * 64
    for v in range(8):
        for u in range(8):
            out[v * 8 + u] = 0.25 * CU[u] * CU[v] * sum(rows[y][u] * COS[v][y] for y in range(8))
    return out


class BitWriter:
    def __init__(self):
        self.out = bytearray()
        self.acc = 0
        self.n = 0

    def put(self, code, length):
        self.acc = (self.acc << length) | code
        self.n += length
        while self.n >= 8:
            self.n -= 8
            byte = (self.acc >> self.n) & 255
            self.out.append(byte)
            if byte == 0xFF:
                self.out.append(0)

    def flush(self):
        if self.n:
            self.put((1 << (8 - self.n)) - 1, 8 - self.n)


def magnitude(v):
    a = abs(v)
    size = a.bit_length()
    bits = v if v >= 0 else v + (1 << size) - 1
    return size, bits


def jpeg(relative, img, quality=90):
    w, h = img.w, img.h
    ql, qc = scaled_table(Q_LUMA, quality), scaled_table(Q_CHROMA, quality)
    dcl, dcc = huffman_codes(DC_BITS_L, DC_VALS), huffman_codes(DC_BITS_C, DC_VALS)
    acl, acc = huffman_codes(AC_BITS_L, AC_VALS_L), huffman_codes(AC_BITS_C, AC_VALS_C)
    planes = [[0.0] * (w * h) for _ in range(3)]
    for i in range(w * h):
        r, g, b = img.px[i * 4], img.px[i * 4 + 1], img.px[i * 4 + 2]
        planes[0][i] = 0.299 * r + 0.587 * g + 0.114 * b - 128
        planes[1][i] = -0.168736 * r - 0.331264 * g + 0.5 * b
        planes[2][i] = 0.5 * r - 0.418688 * g - 0.081312 * b
    bw = BitWriter()
    prev_dc = [0, 0, 0]
    for by in range(0, h, 8):
        for bx in range(0, w, 8):
            for c in range(3):
                block = [planes[c][min(h - 1, by + y) * w + min(w - 1, bx + x)] for y in range(8) for x in range(8)]
                coef = fdct(block)
                q = ql if c == 0 else qc
                zz = [int(round(coef[ZIGZAG[k]] / q[ZIGZAG[k]])) for k in range(64)]
                dc_codes, ac_codes = (dcl, acl) if c == 0 else (dcc, acc)
                diff = zz[0] - prev_dc[c]
                prev_dc[c] = zz[0]
                size, bits = magnitude(diff)
                bw.put(*dc_codes[size])
                if size:
                    bw.put(bits, size)
                run = 0
                for k in range(1, 64):
                    if zz[k] == 0:
                        run += 1
                        continue
                    while run > 15:
                        bw.put(*ac_codes[0xF0])
                        run -= 16
                    size, bits = magnitude(zz[k])
                    bw.put(*ac_codes[(run << 4) | size])
                    bw.put(bits, size)
                    run = 0
                if run:
                    bw.put(*ac_codes[0x00])
    bw.flush()

    def segment(marker, payload):
        return struct.pack(">BBH", 0xFF, marker, len(payload) + 2) + payload

    data = b"\xFF\xD8"
    data += segment(0xE0, b"JFIF\x00\x01\x01\x00\x00\x01\x00\x01\x00\x00")
    data += segment(0xDB, bytes([0]) + bytes(ql[ZIGZAG[k]] for k in range(64)))
    data += segment(0xDB, bytes([1]) + bytes(qc[ZIGZAG[k]] for k in range(64)))
    data += segment(0xC0, struct.pack(">BHHB", 8, h, w, 3) + bytes([1, 0x11, 0, 2, 0x11, 1, 3, 0x11, 1]))
    for cls_id, bits, vals in ((0x00, DC_BITS_L, DC_VALS), (0x10, AC_BITS_L, AC_VALS_L), (0x01, DC_BITS_C, DC_VALS),
                               (0x11, AC_BITS_C, AC_VALS_C)):
        data += segment(0xC4, bytes([cls_id]) + bytes(bits) + bytes(vals))
    data += segment(0xDA, bytes([3, 1, 0x00, 2, 0x11, 3, 0x11, 0, 63, 0]))
    data += bytes(bw.out) + b"\xFF\xD9"
    write(relative, data)


# ---- drawing ---------------------------------------------------------------------

def mix(a, b, t):
    t = max(0.0, min(1.0, t))
    return tuple(int(round(a[i] + (b[i] - a[i]) * t)) for i in range(len(a)))


def hexc(text, alpha=255):
    text = text.lstrip("#")
    return (int(text[0:2], 16), int(text[2:4], 16), int(text[4:6], 16), alpha)


class Image:
    """RGBA, rows top to bottom."""

    def __init__(self, w, h, fill=(0, 0, 0, 0)):
        self.w, self.h = w, h
        self.px = bytearray(bytes(fill) * (w * h))

    def get(self, x, y):
        i = (y * self.w + x) * 4
        return tuple(self.px[i:i + 4])

    def blend(self, x, y, c, coverage=1.0):
        if not (0 <= x < self.w and 0 <= y < self.h) or coverage <= 0:
            return
        i = (y * self.w + x) * 4
        a = c[3] / 255.0 * min(1.0, coverage)
        da = self.px[i + 3] / 255.0
        oa = a + da * (1 - a)
        if oa <= 0:
            return
        for k in range(3):
            self.px[i + k] = int(round((c[k] * a + self.px[i + k] * da * (1 - a)) / oa))
        self.px[i + 3] = int(round(oa * 255))

    def vertical_gradient(self, stops):
        """stops: [(t, colour)] from the top (t 0) to the bottom (t 1)."""
        for y in range(self.h):
            t = y / max(1, self.h - 1)
            for (t0, c0), (t1, c1) in zip(stops, stops[1:]):
                if t0 <= t <= t1:
                    c = mix(c0, c1, (t - t0) / max(1e-9, t1 - t0))
                    break
            row = bytes(c) * self.w
            self.px[y * self.w * 4:(y + 1) * self.w * 4] = row

    def rounded_rect(self, x0, y0, x1, y1, radius, colour_at, border=0, border_colour=None):
        """colour_at(x, y) gives the fill; a border of that width in border_colour."""
        for y in range(max(0, int(y0)), min(self.h, int(math.ceil(y1)))):
            for x in range(max(0, int(x0)), min(self.w, int(math.ceil(x1)))):
                cx = min(max(x + 0.5, x0 + radius), x1 - radius)
                cy = min(max(y + 0.5, y0 + radius), y1 - radius)
                d = math.hypot(x + 0.5 - cx, y + 0.5 - cy)
                coverage = max(0.0, min(1.0, radius - d + 0.5))
                if coverage <= 0:
                    continue
                inside = radius - d
                if border and inside < border + 0.5:
                    self.blend(x, y, border_colour, coverage)
                else:
                    self.blend(x, y, colour_at(x, y), coverage)

    def disc(self, cx, cy, r, colour_at):
        for y in range(max(0, int(cy - r - 1)), min(self.h, int(cy + r + 2))):
            for x in range(max(0, int(cx - r - 1)), min(self.w, int(cx + r + 2))):
                d = math.hypot(x + 0.5 - cx, y + 0.5 - cy)
                coverage = max(0.0, min(1.0, r - d + 0.5))
                if coverage > 0:
                    self.blend(x, y, colour_at(x, y, d / max(r, 1e-9)), coverage)

    def ring(self, cx, cy, r, width, colour):
        for y in range(max(0, int(cy - r - 1)), min(self.h, int(cy + r + 2))):
            for x in range(max(0, int(cx - r - 1)), min(self.w, int(cx + r + 2))):
                d = math.hypot(x + 0.5 - cx, y + 0.5 - cy)
                coverage = max(0.0, min(1.0, width / 2 - abs(d - (r - width / 2)) + 0.5))
                if coverage > 0:
                    self.blend(x, y, colour, coverage)

    def polygon(self, points, colour_at):
        ys = [p[1] for p in points]
        for y in range(max(0, int(min(ys))), min(self.h, int(math.ceil(max(ys))) + 1)):
            fy = y + 0.5
            xs = []
            for (ax, ay), (bx, byy) in zip(points, points[1:] + points[:1]):
                if (ay <= fy < byy) or (byy <= fy < ay):
                    xs.append(ax + (fy - ay) * (bx - ax) / (byy - ay))
            xs.sort()
            for a, b in zip(xs[0::2], xs[1::2]):
                for x in range(max(0, int(a)), min(self.w, int(math.ceil(b)))):
                    coverage = min(1.0, x + 1 - a, b - x)
                    self.blend(x, y, colour_at(x, y), max(0.0, coverage))

    def ridge(self, base, amplitude, seed, colour, waves=((0.004, 1.0), (0.011, 0.45), (0.027, 0.18))):
        """A mountain line: everything below base - f(x) (from the top) in the colour."""
        rnd = random.Random(seed)
        phases = [rnd.uniform(0, 6.28) for _ in waves]
        for x in range(self.w):
            hgt = sum(a * math.sin(x * f * 6.28 + p) for (f, a), p in zip(waves, phases))
            top = base - amplitude * (0.5 + 0.5 * hgt / sum(a for _, a in waves))
            for y in range(max(0, int(top)), self.h):
                self.blend(x, y, colour, min(1.0, y + 1 - top))

    def scaled(self, w, h):
        out = Image(w, h)
        for y in range(h):
            for x in range(w):
                sx, sy = x * self.w // w, y * self.h // h
                i, j = (y * w + x) * 4, (sy * self.w + sx) * 4
                out.px[i:i + 4] = self.px[j:j + 4]
        return out


def flat(c):
    return lambda x, y: c


def vgrad(top, bottom, y0, y1):
    return lambda x, y: mix(top, bottom, (y - y0) / max(1, y1 - y0))


# ---- the images ------------------------------------------------------------------

def landscape(w, h, sky, ridges, moon=None, stars=0, seed=1):
    img = Image(w, h)
    img.vertical_gradient(sky)
    rnd = random.Random(seed)
    for _ in range(stars):
        x, y = rnd.randrange(w), rnd.randrange(int(h * 0.55))
        img.blend(x, y, (255, 250, 230, rnd.randrange(90, 220)))
    if moon:
        mx, my, mr = moon
        img.disc(mx, my, mr * 2.2, lambda x, y, d: (255, 240, 200, int(40 * (1 - d))))
        img.disc(mx, my, mr, lambda x, y, d: mix((255, 249, 224, 255), (236, 222, 180, 255), d))
    for base, amplitude, colour, s in ridges:
        img.ridge(base * h, amplitude * h, s, colour)
    return img


def button(w, h, top, bottom, border):
    img = Image(w, h)
    img.rounded_rect(0.5, 0.5, w - 0.5, h - 0.5, 9, vgrad(top, bottom, 0, h), 2, border)
    # A soft shine along the top.
    img.rounded_rect(4, 3, w - 4, h * 0.45, 6, lambda x, y: (255, 255, 255, int(70 * (1 - y / (h * 0.45)))))
    return img


def panel(w, h):
    img = Image(w, h)
    img.rounded_rect(0.5, 0.5, w - 0.5, h - 0.5, 14, vgrad(hexc("#1c2c44"), hexc("#0d1626"), 0, h), 3,
                     hexc("#c9a45c"))
    img.rounded_rect(6, 6, w - 6, h - 6, 10, lambda x, y: (0, 0, 0, 0), 1, hexc("#6d5a34", 200))
    return img


def mark(colour):
    img = Image(28, 28)
    img.disc(14, 14, 12, lambda x, y, d: mix((255, 255, 255, 255), colour, min(1.0, d * 1.6 + 0.2)))
    img.ring(14, 14, 13, 2, hexc("#1c1408", 200))
    return img


def figure(robe_top, robe_bottom, sash, hair_long, seed):
    w, h = 300, 500
    img = Image(w, h)
    skin = hexc("#f1d2b4")
    hair = hexc("#1b1420")
    # Shadow on the ground, then what lies behind the body: long hair and the sword.
    img.disc(150, 478, 70, lambda x, y, d: (0, 0, 0, int(90 * (1 - d))))
    if hair_long:
        img.polygon([(114, 90), (186, 90), (200, 250), (100, 250)], flat(hair))
    img.polygon([(196, 120), (202, 118), (150, 430), (144, 428)], flat(hexc("#c8d2e0", 230)))
    img.polygon([(188, 150), (214, 146), (216, 154), (190, 158)], flat(hexc("#9a7a34")))
    # Robe: a long flared gown with sleeves.
    img.polygon([(112, 150), (188, 150), (236, 470), (64, 470)], vgrad(robe_top, robe_bottom, 150, 470))
    img.polygon([(112, 158), (74, 300), (96, 312), (130, 200)], vgrad(robe_top, robe_bottom, 150, 330))
    img.polygon([(188, 158), (226, 300), (204, 312), (170, 200)], vgrad(robe_top, robe_bottom, 150, 330))
    img.disc(84, 312, 14, lambda x, y, d: skin)
    img.disc(216, 312, 14, lambda x, y, d: skin)
    # Collar and sash.
    img.polygon([(128, 150), (172, 150), (150, 196)], flat(hexc("#f4efe2")))
    img.polygon([(108, 238), (192, 238), (196, 258), (104, 258)], flat(sash))
    img.polygon([(146, 258), (156, 258), (164, 330), (140, 330)], flat(sash))
    # Head with eyes, the hair over the brow and the topknot.
    img.polygon([(138, 128), (162, 128), (160, 152), (140, 152)], flat(skin))
    img.disc(150, 102, 34, lambda x, y, d: skin)
    img.disc(137, 106, 3.5, lambda x, y, d: hexc("#2a1a14"))
    img.disc(163, 106, 3.5, lambda x, y, d: hexc("#2a1a14"))
    img.polygon([(145, 122), (155, 122), (150, 125)], flat(hexc("#c0605a")))
    img.polygon([(114, 96), (126, 84), (150, 80), (174, 84), (186, 96), (186, 76), (150, 62), (114, 76)], flat(hair))
    img.disc(150, 58, 15, lambda x, y, d: hair)
    img.polygon([(128, 54), (172, 54), (172, 60), (128, 60)], flat(hexc("#d8b45a")))
    return img


def glow(size, colour):
    img = Image(size, size)
    c = size / 2
    img.disc(c, c, c - 1, lambda x, y, d: colour[:3] + (int(colour[3] * max(0.0, 1 - d) ** 1.6),))
    return img


def title_plate(w, h, colour):
    img = Image(w, h)
    img.rounded_rect(0.5, 0.5, w - 0.5, h - 0.5, 12, vgrad(mix(colour, (255, 255, 255, 255), 0.25), colour, 0, h), 3,
                     hexc("#e6c878"))
    img.disc(24, h / 2, 9, lambda x, y, d: hexc("#e6c878"))
    img.disc(w - 24, h / 2, 9, lambda x, y, d: hexc("#e6c878"))
    return img


# The two columns of each role's description (male 青云, female 合欢).
ROLE_LINES = (("desc_01_0", "青云剑修守正道"), ("desc_02_0", "一剑霜寒镇八方"),
              ("desc_01_1", "合欢仙子善灵术"), ("desc_02_1", "红袖翩跹醉春风"))


def text_column(text):
    """A column of seven characters, one per row of 23 px, in the interface's
    font (res/ui/cjktext.py)."""
    sys.path.insert(0, os.path.join(RES, "ui"))
    import cjktext
    img = Image(25, 161)
    words = cjktext.fitted(text, 25, 161, 20, hexc("#f3e2b3")[:3], vertical=True, stroke=(60, 30, 30),
                           stroke_width=1)
    cjktext.centred(img, words, 12.5, 80.5)
    return img


def loading_still(size):
    """The overlay's still image: a dark disc in a thin gold ring."""
    img = Image(size, size)
    c = size / 2
    img.disc(c, c, c - 6, lambda x, y, d: mix(hexc("#1c2c44", 230), hexc("#0b1322", 200), d))
    img.ring(c, c, c - 2, 3, hexc("#c9a45c", 220))
    img.disc(c, c, size * 0.12, lambda x, y, d: mix(hexc("#ffe9b0"), hexc("#c9a45c"), d))
    return img


def loading_spin(size):
    """The overlay's spinning image: an arc that brightens towards its head."""
    img = Image(size, size)
    c = size / 2
    r, width = c - 10, 9
    for y in range(size):
        for x in range(size):
            dx, dy = x + 0.5 - c, y + 0.5 - c
            d = math.hypot(dx, dy)
            coverage = max(0.0, min(1.0, width / 2 - abs(d - r) + 0.5))
            if coverage <= 0:
                continue
            # Clockwise from the top; the head at the top, the tail fading out behind it.
            turn = (math.atan2(dx, -dy) / (2 * math.pi)) % 1.0
            if turn < 0.25:
                continue
            t = (turn - 0.25) / 0.75
            img.blend(x, y, mix(hexc("#5fb0e8", 0), hexc("#ffe9b0"), t), coverage)
    img.disc(c, c - r, width * 0.75, lambda x, y, d: mix(hexc("#ffffff"), hexc("#ffe9b0"), d))
    return img


def main():
    # The login screen's background (the skeleton's texture) and logo.
    night = [(0.0, hexc("#0b1730")), (0.55, hexc("#27456a")), (1.0, hexc("#0a1220"))]
    ridges = [(0.62, 0.22, hexc("#1f3350"), 3), (0.74, 0.18, hexc("#152540"), 5), (0.88, 0.16, hexc("#0b1526"), 7)]
    png("agentres/NewProject_tex.png", landscape(1136, 640, night, ridges, (860, 130, 46), 90, 11))
    logo = Image(460, 170)
    logo.rounded_rect(10, 20, 450, 150, 30, vgrad(hexc("#7a1f1a", 235), hexc("#3c0c0a", 235), 20, 150), 5,
                      hexc("#e2bd6a"))
    logo.rounded_rect(22, 32, 438, 138, 22, lambda x, y: (0, 0, 0, 0), 2, hexc("#f4dd9a", 200))
    for cx in (40, 420):
        logo.disc(cx, 85, 26, lambda x, y, d: mix(hexc("#fff1c0"), hexc("#c89a3c"), d))
    png("agentres/logo.png", logo)

    # Buttons, panels, marks.
    png("ui/login/btn_gold.png", button(64, 32, hexc("#f2c35a"), hexc("#b7741e"), hexc("#6a3a0c")))
    png("ui/login/btn_blue.png", button(64, 32, hexc("#4f86c6"), hexc("#22446e"), hexc("#0e1f36")))
    png("ui/login/panel_bg.png", panel(64, 64))
    close = Image(52, 52)
    close.disc(26, 26, 22, lambda x, y, d: mix(hexc("#e0604c"), hexc("#8a2216"), d))
    close.ring(26, 26, 23, 3, hexc("#f0d28a"))
    png("ui/login/btn_close.png", close)
    for n, colour in ((1, hexc("#e0483c")), (2, hexc("#3cc864")), (3, hexc("#8a8f99"))):
        png("ui/login/serverState_%d.png" % n, mark(colour))
    png("ui/login/severlist_normal.png", button(64, 32, hexc("#efe2bd"), hexc("#cdb78a"), hexc("#7a5c30")))
    png("ui/login/severlist_select.png", button(64, 32, hexc("#fff2b8"), hexc("#e8c46a"), hexc("#8a5c10")))
    png("ui/common_/btn_white.png", button(64, 32, hexc("#f4ecd8"), hexc("#cbbf9f"), hexc("#6e5a36")))
    png("ui/common_/btn_yellow2.png", button(64, 32, hexc("#ffd66a"), hexc("#d8951e"), hexc("#7a4a08")))

    # Role creation: backgrounds (small, stretched over the screen), figures, plates.
    dusk = [(0.0, hexc("#2a2250")), (0.6, hexc("#4a3a70")), (1.0, hexc("#161226"))]
    jpeg("ui/jpg/create_role/role_bg.jpg",
         landscape(568, 320, dusk, [(0.70, 0.25, hexc("#2c2450"), 2), (0.86, 0.2, hexc("#1c1634"), 4)], None, 0, 3))
    rose = [(0.0, hexc("#3a1e3e")), (0.6, hexc("#7a4468")), (1.0, hexc("#21101e"))]
    jpeg("ui/jpg/create_role/role_bg2.jpg",
         landscape(568, 320, rose, [(0.70, 0.25, hexc("#4a2444"), 6), (0.86, 0.2, hexc("#2a1428"), 8)], None, 0, 5))
    png("armature/1/texture.png", figure(hexc("#5f8fd0"), hexc("#23406e"), hexc("#d8b45a"), False, 1))
    png("armature/2/nvzhujue_tex.png", figure(hexc("#f0a0c0"), hexc("#9a3c6a"), hexc("#f4e0a0"), True, 2))
    png("ui/create_role/qingyun.png", title_plate(170, 72, hexc("#2f6e62")))
    png("ui/create_role/hehuan.png", title_plate(170, 72, hexc("#9a3c6a")))
    for name, text in ROLE_LINES:
        png("ui/create_role/%s.png" % name, text_column(text))
    man = Image(96, 96)
    man.disc(48, 48, 44, lambda x, y, d: mix(hexc("#6fa6e6"), hexc("#24467a"), d))
    png("ui/create_role/sex_man.png", man)
    woman = Image(96, 96)
    woman.disc(48, 48, 44, lambda x, y, d: mix(hexc("#f4a6c4"), hexc("#8a2e5a"), d))
    png("ui/create_role/sex_woman.png", woman)
    select = Image(112, 112)
    select.ring(56, 56, 55, 5, hexc("#f6d680"))
    png("ui/create_role/select.png", select)
    png("frame_res/uieffect/21/glow.png", glow(256, hexc("#ff9ad0", 200)))
    png("ui/create_role/male_glow.png", glow(180, hexc("#ffd27a", 150)))

    # The loading window.
    dawn = [(0.0, hexc("#102040")), (0.5, hexc("#3b5f86")), (1.0, hexc("#0c1424"))]
    png("ui/loading/loading_bg.png",
        landscape(568, 320, dawn, [(0.66, 0.24, hexc("#243c5c"), 9), (0.82, 0.2, hexc("#142238"), 10)],
                  (420, 80, 26), 40, 13))
    png("ui/loading/bar_bg.png", button(64, 30, hexc("#0c141e"), hexc("#1c2838"), hexc("#8a7040")))
    png("ui/loading/bar.png", button(64, 22, hexc("#ffe38a"), hexc("#e08a1e"), hexc("#7a4a08")))
    for n, colour in ((1, hexc("#5fb0e8")), (2, hexc("#e8b45f")), (3, hexc("#8ae07a"))):
        icon = Image(48, 48)
        icon.disc(24, 24, 21, lambda x, y, d, c=colour: mix((255, 255, 255, 255), c, min(1.0, d + 0.3)))
        icon.ring(24, 24, 22, 3, hexc("#f0d28a"))
        png("ui/loading/%d.png" % n, icon)

    # The loading overlay.
    png("nopack/loading1.png", loading_still(100))
    png("nopack/loading2.png", loading_spin(100))
    # The busy spinner a window's loading shield turns (a frame of the shared sheet).
    png("ui/common_/loading_bar.png", loading_spin(64))

    # The flash window of an update: the dawn landscape, the bar and its frame.
    # (The phone builds' launch picture, agentres/landscape_1.png, ships with
    # them alone: where it ships, a launch screen shows first.)
    jpeg("agentres/loading_bg.jpg",
         landscape(568, 320, dawn, [(0.66, 0.24, hexc("#243c5c"), 9), (0.82, 0.2, hexc("#142238"), 10)],
                   (420, 80, 26), 40, 13))
    jpeg("agentres/loadingbar_bg.jpg", button(64, 32, hexc("#0c141e"), hexc("#1c2838"), hexc("#8a7040")))
    jpeg("agentres/loadingbar.jpg", button(64, 32, hexc("#ffe38a"), hexc("#e08a1e"), hexc("#7a4a08")))

    # The text field a window's edit box replaces stands on a dark inset field.
    field = Image(48, 32)
    field.rounded_rect(0.5, 0.5, 47.5, 31.5, 6, vgrad(hexc("#0e1a2a"), hexc("#1a2a40"), 0, 32), 2, hexc("#8a7040"))
    png("ui/common_/input_bg.png", field)

    # The teleport's still: a pass between dusky peaks under a pale moon.
    twilight = [(0.0, hexc("#1a2248")), (0.55, hexc("#5a6aa0")), (1.0, hexc("#141a30"))]
    jpeg("ui/jpg/login/teleport_bg.jpg",
         landscape(568, 320, twilight, [(0.60, 0.26, hexc("#2e3866"), 21), (0.78, 0.22, hexc("#1e2648"), 22),
                                        (0.92, 0.12, hexc("#10162c"), 23)], (150, 70, 24), 60, 17))


if __name__ == "__main__":
    main()
