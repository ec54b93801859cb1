#!/usr/bin/env python3
"""Draws the chaos-card windows' pictures: tab buttons, card frames by
colour, star marks, the increase arrow, the socketed mark, the page
backgrounds, a picture of each card of the card table (its figure in a
medallion, res/ui/objectart.py) and the default card picture. Plain
shapes drawn with the image writer of the login art; needs only Python.
Run from anywhere:

    python3 res/ui/hunduncard/make_images.py
"""
import json
import math
import os
import sys

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "login"))
from make_art import RES, Image, flat, png  # noqa: E402

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), ".."))
import objectart  # noqa: E402

QUALITY = {1: (0x12, 0xB9, 0x1E), 2: (0x2B, 0x82, 0xD8), 3: (0xC5, 0x3A, 0xDA), 4: (0xCF, 0x9E, 0x1C), 5: (0xFF, 0x00, 0x00)}


def rgba(c, a=255):
    return (*c[:3], a)


def button(w, h, top, bottom, edge):
    img = Image(w, h)
    img.rounded_rect(0, 0, w, h, 8, lambda x, y: rgba(tuple(
        int(top[i] + (bottom[i] - top[i]) * y / (h - 1)) for i in range(3))), 2, rgba(edge))
    return img


def frame(w, h, colour, border, fill=(0, 0, 0, 0)):
    img = Image(w, h)
    img.rounded_rect(0, 0, w, h, 6, flat(fill), border, rgba(colour))
    return img


def star(size, colour):
    img = Image(size, size)
    c, outer, inner = size / 2.0, size / 2.0, size * 0.21
    points = []
    for k in range(10):
        r = outer if k % 2 == 0 else inner
        a = -math.pi / 2 + k * math.pi / 5
        points.append((c + r * math.cos(a), c + r * math.sin(a)))
    img.polygon(points, flat(rgba(colour)))
    return img


def arrow(w, h, colour):
    img = Image(w, h)
    img.polygon([(w / 2, 0), (w, h * 0.5), (w * 0.7, h * 0.5), (w * 0.7, h), (w * 0.3, h), (w * 0.3, h * 0.5),
                 (0, h * 0.5)], flat(rgba(colour)))
    return img


def background(w, h, top, bottom):
    img = Image(w, h)
    img.vertical_gradient([(0.0, rgba(top)), (1.0, rgba(bottom))])
    img.disc(w * 0.7, h * 0.45, w * 0.45, lambda x, y, t: (255, 255, 255, int(30 * (1 - t))))
    return img


# Who each card shows, read from its name: a beast (兽, 鹏, 狐), a woman (仙子,
# 女), a lord in a crown (帝, 君), a swordsman (剑) or an immortal.
def card(cardId, colour, name=""):
    """A card's picture, 110 x 110: its figure in a round medallion on a ground
    of the card's own hue, ringed in the colour of its quality (a grey
    stranger for an id the table lacks)."""
    img = Image(110, 110)
    hue = (cardId * 47) % 360
    base = tuple(int(128 + 100 * math.cos(math.radians(hue + k * 120))) for k in range(3)) + (255,)
    ground = Image(110, 110)
    ground.vertical_gradient([(0.0, objectart.shade(base, 0.25)), (1.0, objectart.shade(base, -0.55))])
    if any(k in name for k in ("兽", "鹏", "狐")):
        figure = objectart.showcase("pet", 110, objectart.shade(base, 0.45))
    else:
        robe = objectart.shade(base, -0.2)
        figure = objectart.portrait(110, robe, long_hair=any(k in name for k in ("仙子", "女")) or cardId == 0,
                                    crown=(240, 200, 80, 255) if any(k in name for k in ("帝", "君")) else None)
    objectart.paste(ground, figure, 0, 4)
    for y in range(110):
        for x in range(110):
            d = math.hypot(x + 0.5 - 55, y + 0.5 - 55)
            cover = max(0.0, min(1.0, 48 - d + 0.5))
            if cover > 0:
                img.blend(x, y, ground.get(x, y), cover)
    img.ring(55, 55, 52, 5, rgba(colour))
    return img


def main():
    png("ui/common_/side_btn_normal.png", button(120, 64, (0x5a, 0x40, 0x28), (0x3a, 0x28, 0x18), (0x8a, 0x6a, 0x40)))
    # Light enough at its foot for the chosen tab's dark title (129, 56, 13) to read (4.7:1).
    png("ui/common_/side_btn_select.png", button(120, 64, (0xfb, 0xe0, 0x8a), (0xe8, 0xbc, 0x5c), (0xff, 0xe2, 0x7a)))
    for c, colour in QUALITY.items():
        png("ui/hunduncard/frame_nomal_%d.png" % c, frame(144, 194, colour, 4, (40, 28, 18, 200)))
        png("ui/hunduncard/color_%d.png" % c, frame(106, 126, colour, 3))
    png("ui/hunduncard/star.png", star(18, (0xff, 0xd2, 0x3c)))
    png("ui/hunduncard/up.png", arrow(16, 20, (0x3c, 0xd2, 0x3c)))
    png("ui/hunduncard/puton.png", button(80, 32, (0x60, 0x18, 0x18), (0x40, 0x10, 0x10), (0xc4, 0x1c, 0x1c)))
    png("async_ui/hunduncard/bg.png", background(860, 540, (0x30, 0x1c, 0x3c), (0x12, 0x0a, 0x18)))
    png("async_ui/hunduncard/bg2.png", background(860, 540, (0x1c, 0x26, 0x3c), (0x0a, 0x0e, 0x18)))
    with open(os.path.join(RES, "data/config/hunduncard/HundunCardConf.json"), encoding="utf-8") as f:
        for row in json.load(f):
            png("icon/hunduncard/%d.png" % row["cardId"],
                card(row["cardId"], QUALITY.get(row.get("color", 1), QUALITY[1]), row.get("name", "")))
    # The picture of a card id the table lacks.
    png("icon/hunduncard/default.png", card(0, (0x80, 0x80, 0x80)))


if __name__ == "__main__":
    main()
