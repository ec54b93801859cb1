"""The PNG writer of the layout and art scripts under res/ui: an RGBA image
from a pixel function, written without any image library."""
import math
import os
import struct
import zlib


def encode(w, h, pixel):
    """The PNG bytes of a w x h RGBA image; pixel(x, y) gives 4 byte values."""
    raw = bytearray()
    for y in range(h):
        raw.append(0)
        for x in range(w):
            raw.extend(bytes(pixel(x, y)))

    def chunk(tag, data):
        body = tag + data
        return struct.pack(">I", len(data)) + body + struct.pack(">I", zlib.crc32(body) & 0xFFFFFFFF)

    data = b"\x89PNG\r\n\x1a\n" + chunk(b"IHDR", struct.pack(">IIBBBBB", w, h, 8, 6, 0, 0, 0))
    return data + chunk(b"IDAT", zlib.compress(bytes(raw), 9)) + chunk(b"IEND", b"")


def write(path, w, h, pixel):
    """Writes the image to path, making its folder when needed."""
    folder = os.path.dirname(path)
    if folder:
        os.makedirs(folder, exist_ok=True)
    with open(path, "wb") as f:
        f.write(encode(w, h, pixel))


def png(path, w, h, pixel):
    """Writes a w x h image whose pixel function also takes the size:
    pixel(x, y, w, h)."""
    return write(path, w, h, lambda x, y: pixel(x, y, w, h))


def frame(border, fill, edge=3):
    """A box: `fill` inside a border `edge` pixels wide."""
    def pixel(x, y, w, h):
        inside = edge <= x < w - edge and edge <= y < h - edge
        return fill if inside else border
    return pixel


def disc(colour, ring=None):
    """A filled circle, with a ring 4 pixels wide at its edge when given."""
    def pixel(x, y, w, h):
        d = ((x - w / 2 + 0.5) ** 2 + (y - h / 2 + 0.5) ** 2) ** 0.5
        if ring and w / 2 - 5 <= d <= w / 2 - 1:
            return ring
        return colour if d <= w / 2 - 1 else (0, 0, 0, 0)
    return pixel


def rimmed_face(rim, face):
    """A round icon: `face(x, y, cx, cy, d)` inside a rim 3 pixels wide of
    colour `rim`, clear outside; (cx, cy) is the centre and d the distance
    to it."""
    def pixel(x, y, w, h):
        cx, cy = w / 2 - 0.5, h / 2 - 0.5
        d = math.hypot(x - cx, y - cy)
        if d > w / 2 - 1:
            return (0, 0, 0, 0)
        if d > w / 2 - 4:
            return rim
        return face(x, y, cx, cy, d)
    return pixel


def rounded(w, h, fill, edge, radius=8):
    """A w x h box with rounded corners: `fill` inside a 2-pixel `edge`;
    pixel(x, y)."""
    def pixel(x, y):
        dx = max(radius - x, 0, x - (w - 1 - radius))
        dy = max(radius - y, 0, y - (h - 1 - radius))
        d = math.hypot(dx, dy)
        if d > radius:
            return (0, 0, 0, 0)
        if d > radius - 2 or x < 2 or y < 2 or x > w - 3 or y > h - 3:
            return edge
        return fill
    return pixel


def arrow_up(x, y, w, h, colour=(90, 230, 90, 255)):
    """The green up arrow of a gain: a triangle over a stem (a pixel function)."""
    cx = w / 2
    if y < h / 2:
        return colour if abs(x - cx) <= y * 0.8 else (0, 0, 0, 0)
    return colour if abs(x - cx) <= 3 else (0, 0, 0, 0)

