#!/usr/bin/env python3
"""Writes the sheets of the floating texts: 0.png with 0.json (the digit sets
of every colour type and the prefix word plates of combat and attribute
texts) and fontEffect.png with fontEffect.json (the rising numbers). Each
digit is a 5 x 7 pixel letter drawn here, blown up, filled with a vertical
gradient and ringed with an outline; the word plates carry their words in
the interface's font (res/ui/cjktext.py, through FreeType). Run from anywhere:

    python3 res/ui/fonteffect/make_art.py
"""
import json
import os
import struct
import sys
import zlib

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), ".."))
from font5x7 import FONT  # noqa: E402
import cjktext  # noqa: E402

HERE = os.path.dirname(os.path.abspath(__file__))


class Image:
    def __init__(self, w, h):
        self.w, self.h = w, h
        self.px = bytearray(w * h * 4)

    def put(self, x, y, c):
        if 0 <= x < self.w and 0 <= y < self.h:
            i = (y * self.w + x) * 4
            self.px[i:i + 4] = bytes(c)

    def get(self, x, y):
        i = (y * self.w + x) * 4
        return tuple(self.px[i:i + 4])

    def paste(self, other, ox, oy):
        for y in range(other.h):
            for x in range(other.w):
                c = other.get(x, y)
                if c[3]:
                    self.put(ox + x, oy + y, c)


def mix(a, b, t):
    return tuple(int(round(a[i] + (b[i] - a[i]) * t)) for i in range(3))


def text_image(text, scale, top, bottom, outline, spacing=1):
    """The text's letters blown up by scale (a number, or the pair across
    and down), gradient-filled, with a one pixel outline around every lit
    cell."""
    sx, sy = scale if isinstance(scale, tuple) else (scale, scale)
    cols = len(text) * 5 + (len(text) - 1) * spacing
    w, h = cols * sx + 2, 7 * sy + 2
    img = Image(w, h)
    lit = set()
    for n, ch in enumerate(text):
        rows = FONT[ch]
        for r, row in enumerate(rows):
            for c, cell in enumerate(row):
                if cell == '#':
                    x0 = 1 + (n * (5 + spacing) + c) * sx
                    y0 = 1 + r * sy
                    for y in range(y0, y0 + sy):
                        for x in range(x0, x0 + sx):
                            lit.add((x, y))
    for (x, y) in lit:
        for dy in (-1, 0, 1):
            for dx in (-1, 0, 1):
                if (x + dx, y + dy) not in lit:
                    img.put(x + dx, y + dy, outline + (255,))
    for (x, y) in lit:
        img.put(x, y, mix(top, bottom, y / max(1, h - 1)) + (255,))
    return img


def word_image(label, letters):
    """The label's words (cjktext: the interface's font) in the letters'
    colour with a dark stroke, as this sheet's Image."""
    drawn = cjktext.text_image(label, 18, letters, stroke=(40, 20, 10), stroke_width=1)
    img = Image(drawn.w, drawn.h)
    img.px[:] = drawn.px
    return img


def plate(label, fill, letters=(255, 255, 255), scale=2):
    """A word plate: the label on a rounded bar of the fill colour."""
    word = word_image(label, letters)
    w, h = word.w + 12, word.h + 8
    img = Image(w, h)
    dark = mix(fill, (0, 0, 0), 0.45)
    for y in range(h):
        for x in range(w):
            # rounded corners of radius 4
            cx = min(x, w - 1 - x)
            cy = min(y, h - 1 - y)
            if cx < 4 and cy < 4 and (4 - cx) ** 2 + (4 - cy) ** 2 > 17:
                continue
            edge = cx == 0 or cy == 0 or (cx < 4 and cy < 4 and (4 - cx) ** 2 + (4 - cy) ** 2 > 9)
            img.put(x, y, (dark if edge else mix(fill, dark, y / h * 0.5)) + (255,))
    img.paste(word, 6, 4)
    return img


# Colour type -> (frame letters, glyph scale across and down, top, bottom,
# outline, "textGap"); each glyph is a little narrower than its gap.
DIGIT_SETS = {
    1: ("b", (3, 4), (120, 200, 255), (30, 90, 235), (10, 20, 60), 20),
    2: ("w", (3, 4), (255, 255, 255), (205, 205, 215), (40, 40, 40), 20),
    3: ("r", (3, 4), (255, 80, 60), (205, 20, 20), (60, 0, 0), 20),
    4: ("g", (3, 4), (140, 255, 120), (30, 190, 40), (0, 50, 0), 20),
    5: ("y", (3, 4), (255, 245, 110), (240, 180, 20), (70, 40, 0), 20),
    6: ("ys", (2, 2), (255, 245, 110), (240, 180, 20), (70, 40, 0), 12),
    7: ("ye", (2, 2), (255, 230, 80), (230, 150, 10), (60, 30, 0), 12),
    8: ("yg", (2, 3), (255, 220, 120), (210, 140, 30), (80, 30, 0), 16),
    9: ("k", (3, 4), (255, 215, 90), (200, 120, 20), (50, 20, 0), 20),
    10: ("ar", (3, 4), (255, 110, 90), (210, 40, 30), (60, 0, 0), 20),
    11: ("ay", (3, 4), (255, 240, 100), (230, 170, 20), (70, 40, 0), 20),
    12: ("ag", (3, 4), (150, 255, 130), (40, 200, 50), (0, 50, 0), 20),
    13: ("ap", (3, 4), (230, 150, 255), (150, 50, 220), (40, 0, 60), 20),
    14: ("c", (4, 5), (255, 235, 60), (255, 140, 0), (90, 20, 0), 26),
    15: ("rt", (3, 4), (255, 70, 70), (190, 0, 30), (255, 255, 255), 20),
    16: ("bt", (3, 4), (170, 120, 255), (80, 40, 220), (255, 255, 255), 20),
}
CHARS = "-+0123456789"

# Prefix word -> (frame, label, plate colour).
COMBAT_WORDS = {
    "critical": ("word_critical", "暴击", (240, 110, 0)),
    "dodge": ("word_dodge", "闪避", (60, 140, 220)),
    "break": ("word_break", "破击", (40, 90, 230)),
    "combo": ("word_combo", "连击", (230, 150, 0)),
    "doubleHurt": ("word_doubleHurt", "双倍", (200, 20, 40)),
    "heji": ("word_heji", "合击", (220, 120, 20)),
    "godSpell": ("word_godSpell", "神通", (110, 60, 220)),
    "infiniteGloves": ("word_infiniteGloves", "手套", (120, 50, 200)),
    "fabao": ("word_fabao", "法宝", (190, 20, 60)),
    "hurtBack": ("word_hurtBack", "反伤", (170, 30, 30)),
    "hundun": ("word_hundun", "混沌", (90, 40, 180)),
    "defhurt": ("word_defhurt", "格挡", (150, 40, 40)),
    "bossbuff": ("word_bossbuff", "护盾", (200, 130, 0)),
}
ATTR_WORDS = {
    "exp": "经验", "hp": "生命", "atk": "攻击", "def": "防御", "cri": "暴击", "dodge": "闪避",
    "break": "破击", "hit": "命中", "tenacity": "韧性",
}


def write_png(path, img):
    raw = bytearray()
    for y in range(img.h):
        raw.append(0)
        raw.extend(img.px[y * img.w * 4:(y + 1) * img.w * 4])

    def chunk(kind, data):
        body = kind + data
        return struct.pack(">I", len(data)) + body + struct.pack(">I", zlib.crc32(body) & 0xFFFFFFFF)

    data = b"\x89PNG\r\n\x1a\n"
    data += chunk(b"IHDR", struct.pack(">IIBBBBB", img.w, img.h, 8, 6, 0, 0, 0))
    data += chunk(b"IDAT", zlib.compress(bytes(raw), 9))
    data += chunk(b"IEND", b"")
    with open(path, "wb") as f:
        f.write(data)


def sheet(name, images, width=512):
    """Packs (frame name, image) in rows and writes name.png and name.json."""
    placed = []
    x = y = row = 0
    for frame, img in images:
        if x + img.w > width:
            x, y, row = 0, y + row + 1, 0
        placed.append((frame, img, x, y))
        x += img.w + 1
        row = max(row, img.h)
    height = y + row
    atlas = Image(width, height)
    for frame, img, px, py in placed:
        atlas.paste(img, px, py)
    write_png(os.path.join(HERE, name + ".png"), atlas)
    frames = [{"name": f, "rect": [px, py, img.w, img.h]} for f, img, px, py in placed]
    with open(os.path.join(HERE, name + ".json"), "w") as f:
        f.write('{\n  "texture": "%s.png",\n  "frames": [\n' % name)
        f.write(",\n".join("    " + json.dumps(fr) for fr in frames))
        f.write("\n  ]\n}\n")


def main():
    images = []
    for _, (letters, scale, top, bottom, outline, _) in sorted(DIGIT_SETS.items()):
        for ch in CHARS:
            images.append(("ui/fonteffect/%s%s.png" % (letters, ch), text_image(ch, scale, top, bottom, outline)))
    for key, (frame, label, fill) in COMBAT_WORDS.items():
        images.append(("ui/fonteffect/%s.png" % frame, plate(label, fill)))
    for key, label in ATTR_WORDS.items():
        images.append(("ui/fonteffect/attr_%s.png" % key, plate(label, (30, 160, 50))))
    sheet("0", images)
    rising = [("ui/fonteffect/e%s.png" % ch, text_image(ch, 3, (255, 250, 200), (255, 190, 40), (80, 40, 0)))
              for ch in CHARS]
    sheet("fontEffect", rising, width=256)


if __name__ == "__main__":
    main()
