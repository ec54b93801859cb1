#!/usr/bin/env python3
"""Writes the pictures of the HUD's right-top buttons that are drawn as one
picture each (res/ui/mainpanel/icon/<index>.png, 70 x 48): the first row's
bag (01), welfare (03), the relics of the gods and demons (66), the chaos
treasure (22) and the war beacons (40), the activities' daily first top-up
(05), the festival (07) and the picture of an activity that names none (09);
the pictures inside the skeleton buttons of the activity hall (a2) and the
mall (a4) (res/icon/dragonbone/<name>_tex.png, 68 x 68), and the world-level
button (res/ui/mainpanel/world_level.png, 48 x 48). Each is a round badge
with a thing a player knows drawn on it: a cloth bag, a red packet, an
ingot, a lantern, a chest, a flag, a stack of coins, a beacon, a horned mask
and a globe. Only Python (and the font of cjktext.py); writes the same bytes
on every run. Run from anywhere:

    python3 res/ui/mainpanel/make_menu_icons.py
"""
import math
import os
import sys

HERE = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, os.path.join(HERE, ".."))
import cjktext  # noqa: E402
import objectart  # noqa: E402

art = objectart.art
Image, hexc, mix, vgrad, flat = art.Image, art.hexc, art.mix, art.vgrad, art.flat
shade, paste, glow, sheen = objectart.shade, objectart.paste, objectart.glow, objectart.sheen

GOLD = hexc("#e6c878")


def badge(size, colour):
    """The round ground of a button: a lit disc of the colour in a gold rim."""
    img = Image(size, size)
    c = size / 2
    img.disc(c, c, c - 1, lambda x, y, d: mix(shade(colour, 0.35), shade(colour, -0.35), d))
    img.ring(c, c, c - 1, max(2, size * 0.06), GOLD)
    return img


def centred(img, thing, dy=0.0):
    paste(img, thing, int((img.w - thing.w) / 2), int((img.h - thing.h) / 2 + dy))


def bag(size):
    """A cloth bag tied at its neck with a gold cord."""
    img = badge(size, hexc("#3a6ab0"))
    s = size / 70.0
    cloth = hexc("#c08a4a")
    cx = size / 2
    img.disc(cx, 44 * s, 18 * s, lambda x, y, d: mix(shade(cloth, 0.25), shade(cloth, -0.35), (x - cx + 18 * s) / (36 * s)))
    img.polygon([(cx - 8 * s, 30 * s), (cx + 8 * s, 30 * s), (cx + 14 * s, 20 * s), (cx - 14 * s, 20 * s)],
                vgrad(shade(cloth, 0.2), shade(cloth, -0.2), 20 * s, 30 * s))
    img.rounded_rect(cx - 10 * s, 27 * s, cx + 10 * s, 32 * s, 2 * s, flat(hexc("#f0c850")))
    img.disc(cx + 9 * s, 34 * s, 2.5 * s, lambda x, y, d: hexc("#f0c850"))
    sheen(img, cx, 44 * s, 18 * s)
    return img


def red_packet(size):
    """A red packet with a gold seal bearing 福."""
    img = badge(size, hexc("#d0883a"))
    s = size / 70.0
    red = hexc("#d8342a")
    img.rounded_rect(20 * s, 14 * s, 50 * s, 56 * s, 4 * s, vgrad(shade(red, 0.15), shade(red, -0.3), 14 * s, 56 * s))
    img.polygon([(20 * s, 18 * s), (50 * s, 18 * s), (35 * s, 30 * s)], flat(shade(red, -0.25)))
    img.disc(35 * s, 32 * s, 8 * s, lambda x, y, d: mix(hexc("#fff0a0"), hexc("#d8a030"), d))
    mark = cjktext.text_image("福", max(9, int(11 * s)), (150, 30, 20))
    cjktext.centred(img, mark, 35 * s, 32 * s)
    return img


def ingot_badge(size):
    """A gold ingot over a glow: the first top-up of the day."""
    img = badge(size, hexc("#b03a5a"))
    glow(img, size / 2, size / 2, size * 0.4, hexc("#fff0a0"), 0.5)
    centred(img, objectart.ingot(int(size * 0.66), int(size * 0.44)), size * 0.04)
    return img


def lantern(size):
    """A red festival lantern with gold caps and a tassel."""
    img = badge(size, hexc("#7a2a6a"))
    s = size / 70.0
    cx = size / 2
    img.rounded_rect(cx - 1 * s, 8 * s, cx + 1 * s, 16 * s, 0, flat(GOLD))
    red = hexc("#e8402a")
    for k in range(40):
        t = k / 39
        y = 18 * s + t * 30 * s
        half = 16 * s * math.sin(math.pi * (0.12 + 0.76 * t))
        img.rounded_rect(cx - half, y, cx + half, y + 1.2 * s, 0, flat(mix(shade(red, 0.2), shade(red, -0.3), t)))
    for dx in (-8, 0, 8):
        img.rounded_rect(cx + dx * s - 0.6 * s, 19 * s, cx + dx * s + 0.6 * s, 47 * s, 0, flat(shade(red, -0.35)))
    img.rounded_rect(cx - 8 * s, 15 * s, cx + 8 * s, 20 * s, 1.5 * s, flat(GOLD))
    img.rounded_rect(cx - 8 * s, 46 * s, cx + 8 * s, 51 * s, 1.5 * s, flat(GOLD))
    img.rounded_rect(cx - 1.5 * s, 51 * s, cx + 1.5 * s, 61 * s, 1 * s, flat(hexc("#f0c850")))
    glow(img, cx, 33 * s, 10 * s, hexc("#fff0a0"), 0.4)
    return img


def chest_badge(size, colour, ground, opened=False):
    img = badge(size, ground)
    if opened:
        glow(img, size / 2, size * 0.42, size * 0.36, hexc("#d8b0ff"), 0.7)
    centred(img, objectart.chest(int(size * 0.64), colour=colour, opened=opened), size * 0.03)
    return img


def flag(size):
    """A red flag on a pole: the day's activities."""
    img = badge(size, hexc("#2a8a5a"))
    s = size / 70.0
    img.rounded_rect(20 * s, 12 * s, 24 * s, 60 * s, 1.5 * s, vgrad(hexc("#f0e0b0"), hexc("#8a6a3a"), 12 * s, 60 * s))
    img.disc(22 * s, 12 * s, 3 * s, lambda x, y, d: hexc("#f0c850"))
    red = hexc("#e03a2a")
    pts = [(24 * s, 15 * s)]
    for k in range(11):
        t = k / 10
        pts.append((24 * s + t * 26 * s, 15 * s + 3 * s * math.sin(t * math.pi * 2)))
    for k in range(11):
        t = 1 - k / 10
        pts.append((24 * s + t * 26 * s, 37 * s + 3 * s * math.sin(t * math.pi * 2)))
    img.polygon(pts, vgrad(shade(red, 0.15), shade(red, -0.25), 15 * s, 40 * s))
    mark = cjktext.text_image("活", max(9, int(15 * s)), (255, 240, 200), stroke=(120, 20, 10), stroke_width=1)
    cjktext.centred(img, mark, 37 * s, 26 * s)
    return img


def coins(size):
    """A stack of copper coins by a gold ingot: the mall."""
    img = badge(size, hexc("#6a5ab0"))
    s = size / 70.0
    copper = hexc("#e0a040")
    for k in range(4):
        y = 50 * s - k * 6 * s
        img.rounded_rect(12 * s, y - 3.5 * s, 36 * s, y + 3.5 * s, 3.5 * s,
                         vgrad(shade(copper, 0.35), shade(copper, -0.35), y - 3.5 * s, y + 3.5 * s), 1,
                         shade(copper, -0.5))
    paste(img, objectart.ingot(int(30 * s), int(22 * s)), int(32 * s), int(36 * s))
    paste(img, objectart.coin(int(22 * s), metal=hexc("#e0a040")), int(30 * s), int(12 * s))
    return img


def beacon(size):
    """A stone beacon tower with its fire lit: the war of the god realm."""
    img = badge(size, hexc("#4a3a6a"))
    s = size / 70.0
    cx = size / 2
    glow(img, cx, 24 * s, 20 * s, hexc("#ffb040"), 0.6)
    img.polygon([(cx - 12 * s, 60 * s), (cx + 12 * s, 60 * s), (cx + 8 * s, 36 * s), (cx - 8 * s, 36 * s)],
                vgrad(hexc("#b8b0a0"), hexc("#6a6458"), 36 * s, 60 * s))
    for y in (44, 52):
        img.rounded_rect(cx - 11 * s, y * s, cx + 11 * s, y * s + 1.2 * s, 0, flat(hexc("#5a544a")))
    img.rounded_rect(cx - 11 * s, 32 * s, cx + 11 * s, 37 * s, 1, flat(hexc("#8a8478")))
    flame = [(cx - 9 * s, 33 * s), (cx - 6 * s, 20 * s), (cx - 2 * s, 25 * s), (cx + 1 * s, 10 * s),
             (cx + 4 * s, 22 * s), (cx + 7 * s, 17 * s), (cx + 9 * s, 33 * s)]
    img.polygon(flame, vgrad(hexc("#fff0a0"), hexc("#e84a1a"), 10 * s, 33 * s))
    img.polygon([(cx - 4 * s, 33 * s), (cx, 22 * s), (cx + 4 * s, 33 * s)], flat(hexc("#fff8d0")))
    return img


def mask(size):
    """A horned demon mask over crossed blades: the relics of gods and demons."""
    img = badge(size, hexc("#8a2a2a"))
    blades = objectart.crossed_swords(int(size * 0.8), colour=hexc("#c0c8d8"))
    centred(img, blades)
    centred(img, objectart.demon(int(size * 0.56), hexc("#7a3ab0")), size * 0.02)
    return img


def globe(size):
    """A blue globe with its meridians and parallels: the world level."""
    img = Image(size, size)
    c = size / 2
    r = c - 1
    img.disc(c, c, r, lambda x, y, d: mix(hexc("#8ad0ff"), hexc("#104080"), d))
    line = hexc("#e8f6ff")[:3] + (190,)
    for k in (-0.5, 0.0, 0.5):
        y = c + k * r
        half = math.sqrt(max(0.0, r * r - (y - c) ** 2))
        img.rounded_rect(c - half + 2, y - 0.7, c + half - 2, y + 0.7, 0, flat(line))
    for k in (0.35, 0.75):
        for y in range(int(c - r) + 2, int(c + r) - 1):
            half = math.sqrt(max(0.0, r * r - (y - c) ** 2))
            for x in (c - k * half, c + k * half):
                img.blend(int(x), y, line)
    img.rounded_rect(c - 0.7, c - r + 2, c + 0.7, c + r - 2, 0, flat(line))
    img.ring(c, c, r, max(2, size // 20), hexc("#ffffff"))
    sheen(img, c, c, r)
    return img


def wide(img, w=70):
    """The badge in the middle of a picture as wide as a row's slot: the
    button is as wide as its picture, and a caption of four characters at
    the corner's size needs 64 px."""
    out = Image(w, img.h)
    paste(out, img, (w - img.w) // 2, 0)
    return out


def main():
    icon = "ui/mainpanel/icon/"
    # 48 high, as the rows are laid out for: a taller picture would reach
    # the captions of the row above it.
    objectart.save(icon + "01.png", wide(bag(48)))
    objectart.save(icon + "03.png", wide(red_packet(48)))
    objectart.save(icon + "05.png", wide(ingot_badge(48)))
    objectart.save(icon + "07.png", wide(lantern(48)))
    objectart.save(icon + "09.png", wide(chest_badge(48, hexc("#a06a30"), hexc("#3a7a8a"))))
    objectart.save(icon + "22.png", wide(chest_badge(48, hexc("#5a3a8a"), hexc("#2a2a4a"), opened=True)))
    objectart.save(icon + "40.png", wide(beacon(48)))
    objectart.save(icon + "66.png", wide(mask(48)))
    objectart.save("icon/dragonbone/a2_tex.png", flag(68))
    objectart.save("icon/dragonbone/a4_tex.png", coins(68))
    objectart.save("ui/mainpanel/world_level.png", globe(48))


if __name__ == "__main__":
    main()
