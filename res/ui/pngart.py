"""The PNG writer of the layout and art scripts under res/ui: an RGBA image
from a pixel function, written without any image library."""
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
