#!/usr/bin/env python3
"""Writes the icons of the features of the feature-opening table
(res/icon/sysopen/<id>.png, 80 x 80), which the HUD's next-feature panel and
the feature preview show: each a round badge of the HUD's right-top buttons
(res/ui/mainpanel/make_menu_icons.py) with a picture of what the feature is:
the mount, the pet, the wings, the divine weapon and the sword aura of the
top-up showcase, the sect's hall, a gourd for the treasure, a dungeon's gate
with what the dungeon gives large before it, on a badge in the colour of the
feature it feeds, a tower, a trophy for the rankings and so
on. The table below gives every feature its picture by its name in the
feature table; a feature the table names and this script does not stops it.

Plain shapes drawn with the drawing helpers of the login art; needs only
Python (and the font of cjktext.py), and writes the same bytes on every run.
res/icon/make_icons.py runs it; on its own, from anywhere:

    python3 res/icon/make_feature_icons.py
"""
import importlib.util
import json
import math
import os
import sys

HERE = os.path.dirname(os.path.abspath(__file__))
RES = os.path.normpath(os.path.join(HERE, ".."))
sys.dont_write_bytecode = True
sys.path.insert(0, os.path.join(RES, "ui"))
sys.path.insert(0, HERE)
import cjktext  # noqa: E402
import objectart  # noqa: E402
import make_skill_icons as skills  # noqa: E402

_spec = importlib.util.spec_from_file_location("make_menu_icons", os.path.join(RES, "ui", "mainpanel", "make_menu_icons.py"))
menu = importlib.util.module_from_spec(_spec)
_spec.loader.exec_module(menu)

art = objectart.art
Image, hexc, mix, shade, paste = art.Image, art.hexc, art.mix, objectart.shade, objectart.paste
Pen = skills.Pen

WHITE = (255, 255, 255, 255)
GOLD = hexc("#f0c850")
STONE = hexc("#b8b0a0")
WOOD = hexc("#8a5a2a")
SIZE = 80


# ---- drawing helpers ----------------------------------------------------------------

def pen_thing(draw):
    """A thing drawn with a Pen, as a painter of a picture of any size."""
    def paint(size):
        img = Image(size, size)
        draw(Pen(img))
        return img
    return paint


def object_thing(make, scale=0.7, dy=0.0):
    """A picture of objectart (made at a size), as a painter: it fills `scale` of the badge."""
    def paint(size):
        img = Image(size, size)
        thing = make(int(size * scale))
        paste(img, thing, int((size - thing.w) / 2), int((size - thing.h) / 2 + dy * size))
        return img
    return paint


def over(*painters):
    """Painters drawn one over the other."""
    def paint(size):
        img = Image(size, size)
        for painter in painters:
            paste(img, painter(size), 0, 0)
        return img
    return paint


def small(painter, scale, cx, cy):
    """A painter's picture shrunk to `scale` with its middle at (cx, cy) (fractions of the side)."""
    def paint(size):
        img = Image(size, size)
        inner = max(8, int(size * scale))
        thing = painter(inner)
        paste(img, thing, int(cx * size - inner / 2), int(cy * size - inner / 2))
        return img
    return paint


# ---- things ---------------------------------------------------------------------------

def gate(p):
    """A dungeon's stone gate: two pillars under a roofed lintel, darkness inside."""
    p.poly([(24, 34), (76, 34), (76, 84), (24, 84)], p.vgrad(shade(STONE, 0.1), shade(STONE, -0.4), 34, 84))
    p.poly([(32, 84), (32, 52)] + [(50 + math.cos(math.radians(a)) * 18, 52 - math.sin(math.radians(a)) * 14)
                                   for a in range(180, -1, -10)] + [(68, 52), (68, 84)], hexc("#140c18"))
    p.poly([(14, 34), (86, 34), (80, 24), (20, 24)], p.vgrad(hexc("#c84a3a"), hexc("#6a1a10"), 24, 34))
    p.poly([(18, 24), (82, 24), (74, 16), (26, 16)], hexc("#4a2a20"))
    p.poly([(20, 84), (80, 84), (84, 90), (16, 90)], shade(STONE, -0.2))


def dungeon(inner, glow=hexc("#ffe8a0")):
    """A gate with what its dungeon gives coming out of it, large, in a light of
    its own: the gate says "dungeon", the thing says which."""
    def glow_in(p):
        p.glow(50, 62, 34, glow, 0.8)
    return over(pen_thing(gate), pen_thing(glow_in), small(inner, 0.7, 0.5, 0.6))


def gourd(p):
    p.glow(50, 54, 38, hexc("#fff0a0"), 0.5)
    body = hexc("#e8b040")
    p.disc(50, 64, 22, lambda x, y, d: mix(shade(body, 0.5), shade(body, -0.3), d))
    p.disc(50, 35, 14, lambda x, y, d: mix(shade(body, 0.5), shade(body, -0.3), d))
    p.poly([(43, 47), (57, 47), (55, 51), (45, 51)], hexc("#c8282a"))
    p.poly([(46, 14), (54, 14), (53, 23), (47, 23)], hexc("#6a4a2a"))


def moon(p, colour=hexc("#fff2b0")):
    """A crescent moon with two stars: the night's idle time."""
    p.glow(46, 50, 36, colour, 0.4)
    p.crescent(56, 50, 32, 20, 90, 270, colour, steps=36)
    for x, y, r in ((70, 30, 4), (76, 52, 3)):
        p.poly([(x, y - r * 2), (x + r * 0.5, y - r * 0.5), (x + r * 2, y), (x + r * 0.5, y + r * 0.5), (x, y + r * 2),
                (x - r * 0.5, y + r * 0.5), (x - r * 2, y), (x - r * 0.5, y - r * 0.5)], colour)


def sleepy_moon(p):
    moon(p)
    for k, (x, y, s) in enumerate(((64, 62, 10), (74, 72, 7))):
        c = hexc("#ffffff", 230)
        p.line(x, y, x + s, y, 2.4, c)
        p.line(x + s, y, x, y + s, 2.4, c)
        p.line(x, y + s, x + s, y + s, 2.4, c)


def book(p, cover=hexc("#8a3a2a"), mark=None):
    """An open book."""
    p.poly([(14, 30), (50, 36), (86, 30), (86, 78), (50, 84), (14, 78)], shade(cover, -0.2))
    p.poly([(18, 28), (49, 34), (49, 80), (18, 74)], p.vgrad(hexc("#fff8e8"), hexc("#d8ccb0"), 28, 80))
    p.poly([(51, 34), (82, 28), (82, 74), (51, 80)], p.vgrad(hexc("#fff8e8"), hexc("#d8ccb0"), 28, 80))
    for k in range(4):
        y = 42 + k * 8
        p.line(23, y - 1, 44, y + 2, 1.6, hexc("#6a5a4a"))
        p.line(56, y + 2, 77, y - 1, 1.6, hexc("#6a5a4a"))
    if mark:
        mark(p)


def scroll(p, mark=None):
    """A scroll unrolled, with a mark on it."""
    paper = hexc("#f4e8c8")
    p.poly([(26, 22), (74, 22), (74, 78), (26, 78)], p.vgrad(paper, shade(paper, -0.15), 22, 78))
    for y in (22, 78):
        p.line(20, y, 80, y, 8, WOOD)
        p.disc(18, y, 5, GOLD)
        p.disc(82, y, 5, GOLD)
    for k in range(3):
        p.line(34, 34 + k * 8, 66, 34 + k * 8, 1.6, hexc("#8a7a5a"))
    if mark:
        mark(p)


def tick(p):
    p.line(38, 62, 46, 70, 5, hexc("#2a9a3a"))
    p.line(46, 70, 64, 50, 5, hexc("#2a9a3a"))


def loop_arrow(p, cx=50, cy=62, r=10, colour=hexc("#c8282a")):
    pts = []
    for k in range(25):
        a = math.radians(-60 + k * 12)
        pts.append((cx + math.cos(a) * r, cy + math.sin(a) * r))
    for a0, a1 in zip(pts, pts[1:]):
        p.line(a0[0], a0[1], a1[0], a1[1], 3.2, colour)
    ex, ey = pts[-1]
    p.poly([(ex - 6, ey - 4), (ex + 4, ey - 6), (ex + 1, ey + 4)], colour)


def trophy(p):
    gold = hexc("#f0c040")
    p.glow(50, 40, 34, hexc("#fff0a0"), 0.5)
    p.poly([(30, 20), (70, 20), (66, 44), (56, 54), (44, 54), (34, 44)], p.vgrad(shade(gold, 0.5), shade(gold, -0.3), 20, 54))
    for side in (-1, 1):
        p.ring(50 + side * 22, 32, 9, 3.5, shade(gold, -0.1))
    p.poly([(46, 54), (54, 54), (56, 68), (44, 68)], shade(gold, -0.2))
    p.poly([(34, 68), (66, 68), (70, 82), (30, 82)], p.vgrad(hexc("#8a4a2a"), hexc("#4a2010"), 68, 82))
    p.poly([(44, 26), (50, 22), (50, 44), (44, 44)], hexc("#ffffff", 90))


def people(p, count=2, colour=hexc("#fff0d8")):
    for k in range(count):
        x = 50 + (k - (count - 1) / 2) * (26 if count == 2 else 20)
        h = 58 if k % 2 == 0 else 50
        p.figure(x, 82 - h, h, shade(colour, -0.08 * k))


def heart(p, cx=50, cy=52, r=20, colour=hexc("#f04870")):
    pts = []
    for k in range(60):
        t = 2 * math.pi * k / 60
        x = 16 * math.sin(t) ** 3
        y = -(13 * math.cos(t) - 5 * math.cos(2 * t) - 2 * math.cos(3 * t) - math.cos(4 * t))
        pts.append((cx + x * r / 16, cy + y * r / 16))
    p.poly(pts, p.vgrad(shade(colour, 0.4), shade(colour, -0.3), cy - r, cy + r))
    p.disc(cx - r * 0.45, cy - r * 0.35, r * 0.22, (255, 255, 255, 110))


def scales(p):
    """A balance: what trading weighs."""
    brass = hexc("#e0b050")
    p.line(50, 18, 50, 80, 4, brass)
    p.line(22, 30, 78, 30, 4, brass)
    p.poly([(36, 84), (64, 84), (58, 76), (42, 76)], brass)
    for x in (24, 76):
        p.line(x, 30, x - 10, 56, 1.4, brass)
        p.line(x, 30, x + 10, 56, 1.4, brass)
        p.crescent(x, 50, 14, 7, 20, 160, shade(brass, -0.1), steps=16)
    p.disc(50, 18, 4, GOLD)


def chained_demon(size):
    img = Image(size, size)
    face = objectart.demon(int(size * 0.72), hexc("#7a3ab0"))
    paste(img, face, int(size * 0.14), int(size * 0.14))
    p = Pen(img)
    talisman(p, 50, 50, 0.8)
    return img


def talisman(p, cx=50, cy=50, k=1.0):
    """A yellow talisman strip with its red brush marks."""
    w, h = 18 * k, 56 * k
    p.poly([(cx - w / 2, cy - h / 2), (cx + w / 2, cy - h / 2), (cx + w / 2, cy + h / 2), (cx - w / 2, cy + h / 2)],
           p.vgrad(hexc("#fff0a0"), hexc("#e8c050"), cy - h / 2, cy + h / 2))
    red = hexc("#c8201a")
    p.ring(cx, cy - h * 0.26, w * 0.32, 2 * k, red)
    p.line(cx, cy - h * 0.08, cx, cy + h * 0.38, 2.4 * k, red)
    for j in range(3):
        y = cy + h * (0.02 + 0.12 * j)
        p.line(cx - w * 0.3, y, cx + w * 0.3, y, 2 * k, red)


def spell_talisman(p):
    p.glow(50, 50, 40, hexc("#ffe060"), 0.5)
    talisman(p, 50, 50, 1.2)


def bonfire(p):
    for a, b in (((28, 82), (72, 70)), ((28, 70), (72, 82))):
        p.line(a[0], a[1], b[0], b[1], 8, WOOD)
    p.flame(50, 76, 44, 58, (hexc("#ffc040"), hexc("#e04010")), (hexc("#fff8c0"), hexc("#ffd060")))


def crown(p, cx=50, cy=50, k=1.0, colour=hexc("#f0c040")):
    pts = [(cx - 26 * k, cy + 14 * k), (cx - 30 * k, cy - 16 * k), (cx - 14 * k, cy - 2 * k), (cx, cy - 22 * k),
           (cx + 14 * k, cy - 2 * k), (cx + 30 * k, cy - 16 * k), (cx + 26 * k, cy + 14 * k)]
    p.poly(pts, p.vgrad(shade(colour, 0.45), shade(colour, -0.3), cy - 22 * k, cy + 14 * k))
    p.poly([(cx - 26 * k, cy + 12 * k), (cx + 26 * k, cy + 12 * k), (cx + 26 * k, cy + 20 * k), (cx - 26 * k, cy + 20 * k)],
           shade(colour, -0.2))
    for x, c in ((-14, "#e03a3a"), (0, "#3a8ae0"), (14, "#3ac05a")):
        p.disc(cx + x * k, cy + 6 * k, 3.5 * k, hexc(c))
    for x, y in ((-30, -16), (0, -22), (30, -16)):
        p.disc(cx + x * k, cy + y * k, 3 * k, shade(colour, 0.6))


def city(p):
    """A city wall's gate tower with a crown over it: who lords the city."""
    wall = hexc("#a09888")
    p.poly([(14, 56), (86, 56), (86, 86), (14, 86)], p.vgrad(shade(wall, 0.2), shade(wall, -0.3), 56, 86))
    for x in range(14, 86, 12):
        p.poly([(x, 50), (x + 7, 50), (x + 7, 56), (x, 56)], wall)
    p.poly([(42, 86), (42, 70), (50, 64), (58, 70), (58, 86)], hexc("#2a1a10"))
    crown(p, 50, 34, 0.7)


def blessing(p):
    """Light and gold falling out of a cloud."""
    for k, x in enumerate((32, 50, 68)):
        p.poly([(x - 5, 40), (x + 5, 40), (x + 10, 88), (x - 10, 88)], hexc("#fff6c0", 90))
    for x, y in ((34, 62), (56, 74), (66, 56), (44, 84)):
        p.disc(x, y, 5, lambda xx, yy, d: mix(hexc("#fff0a0"), hexc("#e0a020"), d))
    p.cloud(50, 32, 64, hexc("#e8ecf8"))


def stairs(p, colour=hexc("#d8c8a0")):
    """Steps climbing to a star: rank upon rank."""
    for k in range(4):
        x0 = 16 + k * 14
        y0 = 80 - k * 14
        p.poly([(x0, y0), (86, y0), (86, y0 + 14 - 2), (x0, y0 + 14 - 2)], p.vgrad(shade(colour, 0.3), shade(colour, -0.3), y0, y0 + 12))
    p.disc(74, 22, 8, lambda x, y, d: mix(hexc("#fffbd0"), hexc("#f0c040"), d))
    p.glow(74, 22, 16, hexc("#fff0a0"), 0.6)


def anvil(p):
    """The smith's anvil and hammer: strengthening."""
    iron = hexc("#7a8090")
    p.poly([(18, 52), (82, 52), (74, 62), (60, 62), (64, 80), (36, 80), (40, 62), (26, 62)],
           p.vgrad(shade(iron, 0.4), shade(iron, -0.4), 52, 80))
    p.poly([(10, 52), (18, 52), (26, 58), (14, 58)], shade(iron, 0.1))
    p.line(44, 18, 70, 44, 5, WOOD)
    p.poly([(30, 18), (46, 4 + 10), (56, 24), (40, 34)], p.vgrad(shade(iron, 0.5), shade(iron, -0.2), 10, 34))
    for k in range(3):
        a = math.radians(200 + k * 40)
        p.line(50 + math.cos(a) * 8, 50 + math.sin(a) * 8, 50 + math.cos(a) * 16, 50 + math.sin(a) * 16, 2.4,
               hexc("#ffd040"))


def wheel(p, spokes=8, colour=hexc("#f0c040"), flames=False):
    """A wheel of spokes round a hub."""
    if flames:
        for k in range(12):
            a = math.radians(k * 30)
            p.poly([(50 + math.cos(a - 0.2) * 30, 50 + math.sin(a - 0.2) * 30),
                    (50 + math.cos(a) * 42, 50 + math.sin(a) * 42),
                    (50 + math.cos(a + 0.2) * 30, 50 + math.sin(a + 0.2) * 30)], hexc("#ff8a30", 220))
    p.ring(50, 50, 32, 6, colour)
    for k in range(spokes):
        a = 2 * math.pi * k / spokes
        p.line(50, 50, 50 + math.cos(a) * 28, 50 + math.sin(a) * 28, 3, shade(colour, -0.15))
    p.disc(50, 50, 8, lambda x, y, d: mix(shade(colour, 0.5), colour, d))


def rebirth_wheel(p):
    """The wheel of the six realms: six parts of six colours turning."""
    colours = ["#e04848", "#f0c040", "#50c860", "#4890e0", "#a060e0", "#e8e8f0"]
    for k, c in enumerate(colours):
        a0, a1 = k * 60, (k + 1) * 60
        pts = [(50, 50)] + [(50 + math.cos(math.radians(a)) * 34, 50 + math.sin(math.radians(a)) * 34)
                            for a in range(a0, a1 + 1, 5)]
        p.poly(pts, hexc(c))
    p.ring(50, 50, 35, 4, hexc("#3a2a1a"))
    p.disc(50, 50, 10, hexc("#3a2a1a"))
    p.disc(50, 50, 6, GOLD)


def hourglass(p):
    glass = hexc("#d8f0ff", 170)
    sand = hexc("#f0c060")
    p.poly([(30, 18), (70, 18), (52, 50), (70, 82), (30, 82), (48, 50)], glass)
    p.poly([(38, 30), (62, 30), (51, 48), (49, 48)], sand)
    p.poly([(50, 60), (64, 80), (36, 80)], sand)
    p.line(50, 48, 50, 72, 1.4, sand)
    for y in (16, 84):
        p.line(24, y, 76, y, 6, WOOD)


def auto_fight(p):
    """A sword inside arrows going round: fighting on its own."""
    for k in range(2):
        a0 = k * 180 + 20
        pts = [(50 + math.cos(math.radians(a)) * 32, 50 + math.sin(math.radians(a)) * 32) for a in range(a0, a0 + 141, 10)]
        for a, b in zip(pts, pts[1:]):
            p.line(a[0], a[1], b[0], b[1], 4, hexc("#fff4d0"))
        ex, ey = pts[-1]
        a = math.radians(a0 + 140)
        tx, ty = -math.sin(a), math.cos(a)
        p.poly([(ex + tx * 9, ey + ty * 9), (ex + math.cos(a) * 7, ey + math.sin(a) * 7),
                (ex - math.cos(a) * 7, ey - math.sin(a) * 7)], hexc("#fff4d0"))
    p.sword(36, 68, 66, 32, 8)


def rings(p):
    """Two wedding rings linked."""
    p.ring(40, 54, 18, 6, hexc("#f0c040"))
    p.ring(60, 54, 18, 6, hexc("#e8e8f0"))
    p.disc(40, 34, 5, lambda x, y, d: mix(WHITE, hexc("#80d0ff"), d))


def cauldron(p, fire=True):
    """An alchemist's three-legged cauldron over its fire."""
    bronze = hexc("#c08a40")
    if fire:
        p.flame(50, 90, 50, 26, (hexc("#ffc040"), hexc("#e04010")), (hexc("#fff8c0"), hexc("#ffd060")))
    p.disc(50, 54, 26, lambda x, y, d: mix(shade(bronze, 0.3), shade(bronze, -0.4), d))
    p.poly([(20, 38), (80, 38), (78, 46), (22, 46)], shade(bronze, 0.2))
    for x in (34, 66):
        p.line(x, 74, x - (6 if x < 50 else -6), 86, 5, shade(bronze, -0.3))
    for side in (-1, 1):
        p.ring(50 + side * 30, 36, 6, 2.6, shade(bronze, -0.1))
    p.glow(50, 34, 16, hexc("#a0ffb0"), 0.7)


def furnace(p):
    """A smelting furnace pouring molten metal."""
    brick = hexc("#8a4a3a")
    p.poly([(24, 24), (76, 24), (80, 84), (20, 84)], p.vgrad(shade(brick, 0.2), shade(brick, -0.3), 24, 84))
    for y in range(34, 84, 10):
        p.line(22, y, 78, y, 1.2, shade(brick, -0.5))
    p.disc(50, 58, 13, lambda x, y, d: mix(hexc("#fff6a0"), hexc("#ff6a10"), d))
    p.flame(50, 24, 30, 22, (hexc("#ffc040"), hexc("#e04010")), (hexc("#fff8c0"), hexc("#ffd060")))


def arrow_up(p, cx=50, cy=50, k=1.0, colour=hexc("#50e060")):
    pts = [(cx, cy - 24 * k), (cx + 18 * k, cy - 4 * k), (cx + 7 * k, cy - 4 * k), (cx + 7 * k, cy + 22 * k),
           (cx - 7 * k, cy + 22 * k), (cx - 7 * k, cy - 4 * k), (cx - 18 * k, cy - 4 * k)]
    p.poly([(x + 1.5, y + 1.5) for x, y in pts], hexc("#103a10", 200))
    p.poly(pts, p.vgrad(shade(colour, 0.5), shade(colour, -0.2), cy - 24 * k, cy + 22 * k))


def with_arrow(painter):
    def up(p):
        arrow_up(p, 72, 66, 0.6)
    return over(small(painter, 0.86, 0.44, 0.48), pen_thing(up))


def price_tag(p):
    """A red price tag: an offer."""
    red = hexc("#e03a2a")
    p.poly([(60, 56), (86, 56), (86, 84), (60, 84), (52, 70)], p.vgrad(shade(red, 0.3), shade(red, -0.2), 56, 84))
    p.disc(60, 70, 3, WHITE)
    p.line(68, 78, 80, 62, 2.4, WHITE)
    p.disc(68, 64, 2.6, WHITE)
    p.disc(80, 77, 2.6, WHITE)


def offer(painter):
    return over(small(painter, 0.86, 0.44, 0.46), pen_thing(price_tag))


def gift(p, colour=hexc("#e04858")):
    p.poly([(20, 44), (80, 44), (80, 84), (20, 84)], p.vgrad(shade(colour, 0.2), shade(colour, -0.3), 44, 84))
    p.poly([(16, 34), (84, 34), (84, 46), (16, 46)], shade(colour, 0.1))
    p.poly([(45, 34), (55, 34), (55, 84), (45, 84)], GOLD)
    for side in (-1, 1):
        p.poly([(50, 34), (50 + side * 20, 18), (50 + side * 24, 28), (50 + side * 6, 36)], shade(GOLD, -0.1))


def cards(p):
    """Two playing cards, one turned over."""
    back = hexc("#6a3ab0")
    p.poly([(18, 28), (50, 22), (58, 76), (26, 82)], p.vgrad(shade(back, 0.3), shade(back, -0.3), 22, 82))
    p.ring(38, 52, 10, 3, GOLD)
    p.poly([(46, 24), (78, 20), (82, 76), (50, 80)], p.vgrad(hexc("#fff8e8"), hexc("#d8ccb0"), 20, 80))
    heart(p, 64, 50, 10, hexc("#e03a3a"))


def snowman(p):
    snow = hexc("#f4f8ff")
    p.disc(50, 66, 22, lambda x, y, d: mix(snow, hexc("#b8c8e0"), d))
    p.disc(50, 34, 15, lambda x, y, d: mix(snow, hexc("#b8c8e0"), d))
    for x in (44, 56):
        p.disc(x, 31, 2.2, hexc("#1a1a2a"))
    p.poly([(50, 36), (62, 38), (50, 40)], hexc("#f08030"))
    p.poly([(36, 46), (64, 46), (62, 52), (38, 52)], hexc("#d83a3a"))
    p.poly([(38, 22), (62, 22), (58, 10), (42, 10)], hexc("#2a2a3a"))
    p.poly([(34, 20), (66, 20), (66, 24), (34, 24)], hexc("#2a2a3a"))


def mooncake(p):
    crust = hexc("#d89040")
    p.disc(50, 54, 30, lambda x, y, d: mix(shade(crust, 0.35), shade(crust, -0.3), d))
    p.ring(50, 54, 30, 4, shade(crust, -0.2))
    for k in range(12):
        a = math.radians(k * 30)
        p.disc(50 + math.cos(a) * 27, 54 + math.sin(a) * 27, 4, shade(crust, 0.1))
    p.ring(50, 54, 16, 2.4, shade(crust, -0.35))
    p.disc(50, 54, 6, shade(crust, -0.35))


def full_moon(p):
    p.glow(54, 40, 40, hexc("#fff6c0"), 0.6)
    p.disc(54, 40, 24, lambda x, y, d: mix(hexc("#fffbe0"), hexc("#f0d070"), d))
    p.cloud(36, 70, 46, hexc("#e8ecf8"))


def fireworks(p):
    for cx, cy, r, c in ((36, 36, 20, "#ff6a6a"), (66, 46, 16, "#ffe060"), (44, 70, 13, "#80e0ff")):
        colour = hexc(c)
        for k in range(12):
            a = math.radians(k * 30)
            p.line(cx + math.cos(a) * r * 0.35, cy + math.sin(a) * r * 0.35, cx + math.cos(a) * r, cy + math.sin(a) * r,
                   2.2, colour)
            p.disc(cx + math.cos(a) * r, cy + math.sin(a) * r, 2, shade(colour, 0.5))


def target(p):
    """A target struck in its middle: the critical day."""
    for k, c in enumerate(("#f4f0e8", "#e03a2a", "#f4f0e8", "#e03a2a")):
        p.disc(46, 54, 32 - k * 8, hexc(c))
    p.line(46, 54, 84, 16, 3.6, WOOD)
    p.poly([(80, 12), (90, 10), (88, 20)], hexc("#e8e8f0"))
    p.poly([(74, 22), (82, 14), (82, 24)], hexc("#e8e8f0"))


def ruins(p):
    """Broken pillars of the divine ruins."""
    stone = hexc("#c8c0b0")
    p.poly([(12, 80), (88, 80), (88, 88), (12, 88)], shade(stone, -0.3))
    for x, top in ((24, 26), (50, 46), (74, 34)):
        p.poly([(x - 7, top + 4), (x - 2, top), (x + 3, top + 6), (x + 7, top + 2), (x + 7, 80), (x - 7, 80)],
               p.vgrad(shade(stone, 0.2), shade(stone, -0.3), top, 80))
        for k in range(-4, 5, 4):
            p.line(x + k, top + 10, x + k, 78, 1, shade(stone, -0.35))
    p.poly([(56, 80), (72, 72), (80, 80)], shade(stone, -0.1))
    p.glow(50, 40, 20, hexc("#a0c8ff"), 0.5)


def vortex(p, colour=hexc("#b070ff")):
    """A vortex swallowing what falls in."""
    for k in range(3):
        p.crescent(50, 50, 34 - k * 9, 7, k * 120, k * 120 + 240, shade(colour, 0.2 * k), steps=30)
    p.disc(50, 50, 7, hexc("#1a0a2a"))


def swallow(p):
    vortex(p)
    p.sword(22, 22, 44, 44, 6)


def gear(p, colour=hexc("#a8b0c0")):
    teeth = []
    for k in range(40):
        a = 2 * math.pi * k / 40
        r = 34 if (k // 2) % 2 == 0 else 26
        teeth.append((50 + math.cos(a) * r, 50 + math.sin(a) * r))
    p.poly(teeth, p.vgrad(shade(colour, 0.3), shade(colour, -0.35), 16, 84))
    p.disc(50, 50, 11, hexc("#2a2a3a"))


def vault(p):
    gear(p)
    chest_small = objectart.chest(int(44 * p.s), colour=hexc("#8a5a2a"))
    paste(p.img, chest_small, int(28 * p.s), int(30 * p.s))


def chalice(p):
    gold = hexc("#f0c040")
    p.glow(50, 34, 30, hexc("#fff6c0"), 0.7)
    p.poly([(26, 20), (74, 20), (70, 34), (58, 48), (42, 48), (30, 34)], p.vgrad(shade(gold, 0.5), shade(gold, -0.3), 20, 48))
    p.poly([(46, 48), (54, 48), (54, 70), (46, 70)], shade(gold, -0.15))
    p.poly([(32, 70), (68, 70), (72, 82), (28, 82)], p.vgrad(shade(gold, 0.2), shade(gold, -0.35), 70, 82))
    p.disc(50, 34, 5, hexc("#e03a5a"))


def darts(p):
    """Three thrown darts flying."""
    for k in range(3):
        y = 30 + k * 18
        x0 = 18 + k * 6
        p.line(x0, y + 12, x0 + 44, y - 6, 3, hexc("#6a6a7a"))
        tip = (x0 + 58, y - 12)
        p.poly([(x0 + 44, y - 12), tip, (x0 + 48, y)], hexc("#e8eef8"))
        p.poly([(x0 - 4, y + 8), (x0 + 6, y + 10), (x0 - 2, y + 18)], hexc("#d83a3a"))


def scabbard(p):
    """A sword sheathed in its scabbard, the scabbard's gold fittings."""
    sheath = hexc("#b03a4a")
    p.poly([(22, 84), (32, 92), (72, 36), (62, 28)], p.vgrad(shade(sheath, 0.35), shade(sheath, -0.35), 28, 92))
    p.poly([(22, 84), (32, 92), (28, 94), (18, 86)], GOLD)
    for t in (0.35, 0.75):
        x0, y0 = 22 + (62 - 22) * t, 84 - (84 - 28) * t
        x1, y1 = 32 + (72 - 32) * t, 92 - (92 - 36) * t
        p.line(x0, y0, x1, y1, 4, GOLD)
    p.line(60, 24, 76, 38, 5, GOLD)
    p.line(68, 30, 82, 12, 6, hexc("#5a2a1c"))
    p.disc(83, 11, 4, GOLD)


def hunt(p):
    """A bow loosing an arrow at a soul."""
    p.wisp(74, 40, 9, hexc("#80e0ff"))
    p.crescent(40, 54, 30, 6, 110, 250, WOOD)
    p.line(30, 26, 30, 82, 1.2, hexc("#f4f0e8"))
    p.line(30, 54, 66, 44, 2.4, hexc("#e8e0d0"))
    p.poly([(64, 40), (72, 42), (66, 48)], hexc("#e8eef8"))


def pool(p):
    """A mountain pool: its water rippling under a lotus leaf."""
    water = hexc("#60c0e0")
    p.disc(50, 62, 30, lambda x, y, d: mix(shade(water, 0.4), shade(water, -0.3), d))
    for r in (10, 18, 26):
        p.ring(50, 62, r, 1.6, hexc("#e8f8ff", 160))
    p.disc(36, 58, 9, hexc("#3a9a4a"))
    heart(p, 58, 48, 7, hexc("#ffb0c8"))
    p.poly([(22, 38), (36, 18), (50, 36)], hexc("#a0a8b8"))
    p.poly([(42, 36), (60, 12), (78, 36)], hexc("#c0c8d8"))


def fusion(p):
    """Two souls flowing into one."""
    p.wisp(30, 58, 9, hexc("#ff8060"), lean=1)
    p.wisp(70, 58, 9, hexc("#60a0ff"), lean=-1)
    p.glow(50, 40, 18, hexc("#fff0c0"), 0.9)
    p.disc(50, 40, 9, lambda x, y, d: mix(WHITE, hexc("#c080ff"), d))
    p.line(34, 52, 46, 44, 2, hexc("#ffd0c0", 200))
    p.line(66, 52, 54, 44, 2, hexc("#c0d8ff", 200))


def holy_spirit(p):
    """A bird of light, its wings spread."""
    p.glow(50, 50, 40, hexc("#fff6c0"), 0.6)
    for side in (-1, 1):
        p.wing(50, 50, side, 34, hexc("#f0e8d0"), hexc("#ffffff"))
    p.disc(50, 48, 9, lambda x, y, d: mix(WHITE, hexc("#ffd060"), d))
    p.poly([(46, 56), (54, 56), (50, 76)], hexc("#ffe8a0"))


def half_and_half(p):
    """A body half god, half demon: gold and light on one side, dark and horned on the other."""
    p.disc(50, 50, 30, lambda x, y, d: hexc("#fff0c0") if x < 50 * p.s else hexc("#3a1a4a"))
    p.figure(50, 22, 60, hexc("#8a6a3a"))
    p.poly([(56, 24), (66, 10), (62, 26)], hexc("#e8e0d0"))
    p.ring(38, 20, 7, 2, GOLD)


def spinner(p):
    """The lucky wheel with its pointer."""
    colours = ["#e04848", "#f0c040", "#50c860", "#4890e0"]
    for k in range(8):
        a0 = k * 45
        pts = [(50, 54)] + [(50 + math.cos(math.radians(a)) * 30, 54 + math.sin(math.radians(a)) * 30)
                            for a in range(a0, a0 + 46, 5)]
        p.poly(pts, hexc(colours[k % 4]))
    p.ring(50, 54, 31, 4, GOLD)
    p.disc(50, 54, 5, GOLD)
    p.poly([(44, 14), (56, 14), (50, 30)], hexc("#f4f0e8"))


def meeting_globes(p):
    """Two worlds joined: servers merged."""
    p.disc(36, 50, 20, lambda x, y, d: mix(hexc("#8ad0ff"), hexc("#104080"), d))
    p.disc(64, 50, 20, lambda x, y, d: mix(hexc("#a0f0a0"), hexc("#106020"), d))
    p.ring(36, 50, 20, 2, WHITE)
    p.ring(64, 50, 20, 2, WHITE)
    p.line(44, 50, 56, 50, 4, GOLD)


def globe_with(painter):
    def globe(p):
        p.disc(72, 70, 14, lambda x, y, d: mix(hexc("#8ad0ff"), hexc("#104080"), d))
        p.ring(72, 70, 14, 1.6, WHITE)
        p.line(58, 70, 86, 70, 1.2, hexc("#ffffff", 180))
        p.line(72, 56, 72, 84, 1.2, hexc("#ffffff", 180))
    return over(small(painter, 0.82, 0.44, 0.44), pen_thing(globe))


def ranks_seal(p):
    """An official's square seal with its knob and tassel."""
    jade = hexc("#e0c060")
    p.poly([(28, 48), (72, 48), (76, 78), (24, 78)], p.vgrad(shade(jade, 0.3), shade(jade, -0.35), 48, 78))
    p.disc(50, 36, 12, lambda x, y, d: mix(shade(jade, 0.5), jade, d))
    p.line(50, 48, 50, 88, 2, hexc("#c8201a"))
    p.poly([(34, 56), (66, 56), (66, 70), (34, 70)], hexc("#c8201a", 200))


def war(p):
    """Two armies' flags crossed over the fire of war."""
    p.flame(50, 86, 56, 40, (hexc("#ffc040", 200), hexc("#e04010", 200)), (hexc("#fff8c0"), hexc("#ffd060")))
    for side, colour in ((-1, "#e8e8f0"), (1, "#3a2a4a")):
        x0 = 50 - side * 26
        p.line(x0, 86, 50 + side * 16, 16, 3, WOOD)
        fx, fy = 50 + side * 16, 16
        p.poly([(fx, fy), (fx + side * 24, fy + 6), (fx + side * 4, fy + 22)], hexc(colour))


def wall_heart(p):
    """A notice wall with a heart pinned on it: the confession wall."""
    p.poly([(16, 22), (84, 22), (84, 80), (16, 80)], p.vgrad(hexc("#c8a070"), hexc("#8a6030"), 22, 80))
    p.poly([(22, 28), (78, 28), (78, 74), (22, 74)], hexc("#f4ecd8"))
    heart(p, 50, 50, 17)
    p.disc(50, 32, 3, hexc("#c8201a"))


def cloud_palace(size):
    img = Image(size, size)
    paste(img, objectart.building("pavilion", int(size * 0.74)), int(size * 0.13), int(size * 0.06))
    p = Pen(img)
    p.cloud(30, 80, 40, hexc("#f0f4ff"))
    p.cloud(70, 82, 40, hexc("#f0f4ff"))
    return img


def road(p):
    """A road winding up into the clouds."""
    pts_l = [(20, 88), (36, 70), (30, 52), (44, 36), (46, 24)]
    pts_r = [(50, 88), (56, 70), (44, 52), (52, 36), (50, 24)]
    p.poly(pts_l + pts_r[::-1], p.vgrad(hexc("#f0e0b0"), hexc("#a08050"), 24, 88))
    p.cloud(54, 24, 50, hexc("#f4f8ff"))
    p.glow(54, 20, 20, hexc("#fff6c0"), 0.6)


def mountains(p):
    """Peaks above the clouds and the sun over them: a realm."""
    p.glow(64, 30, 22, hexc("#fff0a0"), 0.8)
    p.disc(64, 30, 9, lambda x, y, d: mix(hexc("#fffbe0"), hexc("#f0a030"), d))
    p.poly([(12, 78), (36, 36), (52, 60), (64, 46), (88, 78)], p.vgrad(hexc("#e8f0ff"), hexc("#5a6a8a"), 36, 78))
    p.cloud(30, 76, 36, hexc("#f4f8ff"))
    p.cloud(72, 80, 36, hexc("#f4f8ff"))


def ascend(p):
    """A figure rising through the clouds on light."""
    p.glow(50, 40, 40, hexc("#fff6c0"), 0.7)
    for side in (-1, 1):
        p.wing(50, 42, side, 26, hexc("#f4f0e8"), hexc("#ffffff"))
    p.figure(50, 20, 46, hexc("#f8f4ea"))
    p.cloud(50, 78, 60, hexc("#e8ecf8"))


def meditate(p):
    """Cultivation: a figure sitting in the lotus seat, light rising round it."""
    p.glow(50, 46, 40, hexc("#c0ffe0"), 0.6)
    p.ring(50, 42, 30, 2, hexc("#e0fff0", 180))
    robe = hexc("#f4f0e0")
    p.disc(50, 28, 8, robe)
    p.poly([(40, 38), (60, 38), (66, 62), (34, 62)], robe)
    p.poly([(22, 70), (78, 70), (70, 60), (30, 60)], robe)
    for k in (-2, -1, 0, 1, 2):
        p.poly([(50 + k * 10 - 8, 80), (50 + k * 10, 66), (50 + k * 10 + 8, 80)], hexc("#f090b0"))


def compose(p):
    """Two gems made into one."""
    for x, c in ((24, "#e04848"), (48, "#4890e0")):
        g = objectart.gem(int(26 * p.s), hexc(c))
        paste(p.img, g, int((x - 13) * p.s), int(24 * p.s))
    p.line(40, 37, 44, 37, 2.4, WHITE)
    p.line(42, 35, 42, 39, 2.4, WHITE)
    g = objectart.gem(int(40 * p.s), hexc("#c060e0"))
    paste(p.img, g, int(44 * p.s), int(44 * p.s))
    p.line(30, 64, 40, 70, 3, GOLD)
    p.poly([(38, 74), (46, 72), (40, 66)], GOLD)


def forge_spirit(p):
    anvil(p)
    p.wisp(66, 66, 8, hexc("#80e0ff"))


def rune(p):
    """A rune stone, its sign glowing."""
    stone = hexc("#6a6a80")
    p.poly([(30, 16), (70, 20), (76, 80), (24, 84)], p.vgrad(shade(stone, 0.3), shade(stone, -0.3), 16, 84))
    c = hexc("#80f0ff")
    p.glow(50, 50, 20, c, 0.6)
    p.line(42, 30, 42, 70, 3, c)
    p.line(42, 40, 58, 30, 3, c)
    p.line(42, 52, 60, 62, 3, c)


def crystal(p):
    """A dark mystic crystal cluster."""
    p.glow(50, 54, 36, hexc("#a070ff"), 0.5)
    for x, top, w, c in ((34, 34, 12, "#6a3ab0"), (66, 38, 11, "#5a3aa0"), (50, 16, 15, "#8a5ae0")):
        col = hexc(c)
        p.poly([(x - w, 84), (x - w, top + 14), (x, top), (x + w, top + 14), (x + w, 84)],
               p.vgrad(shade(col, 0.5), shade(col, -0.3), top, 84))
        p.poly([(x, top), (x + w, top + 14), (x + w * 0.3, 84), (x, 84)], shade(col, -0.2)[:3] + (120,))


def quest_book(p):
    book(p, mark=None)
    p.sword(60, 76, 84, 22, 6)


def hall_with(painter):
    return over(object_thing(lambda n: objectart.building("hall", n), 0.8, -0.02), small(painter, 0.36, 0.72, 0.74))


def skill_book(p):
    book(p, cover=hexc("#2a5a8a"))
    p.flame(50, 36, 20, 26, (hexc("#80d0ff"), hexc("#2a70e0")), (hexc("#e8f8ff"), hexc("#90d8ff")))


def bead_spirit(size):
    return objectart.bead(size, hexc("#60d0ff"))


def tower_over_demon(size):
    img = Image(size, size)
    paste(img, objectart.demon(int(size * 0.44), hexc("#7a2a2a")), int(size * 0.28), int(size * 0.52))
    paste(img, objectart.fabao("塔", int(size * 0.72), hexc("#e0b040")), int(size * 0.14), int(size * 0.0))
    return img


def cave_chest(p):
    rock = hexc("#5a4a40")
    p.poly([(10, 88), (14, 40), (32, 16), (68, 16), (86, 40), (90, 88)], p.vgrad(shade(rock, 0.2), shade(rock, -0.3), 16, 88))
    p.poly([(24, 88), (26, 52), (40, 34), (60, 34), (74, 52), (76, 88)], hexc("#1a1210"))
    p.glow(50, 70, 24, hexc("#ffe080"), 0.7)
    paste(p.img, objectart.chest(int(40 * p.s), opened=True), int(30 * p.s), int(50 * p.s))


def forbidden(size):
    img = Image(size, size)
    paste(img, objectart.demon(int(size * 0.76), hexc("#3a6a3a")), int(size * 0.12), int(size * 0.12))
    p = Pen(img)
    red = hexc("#e03a2a")
    p.ring(50, 50, 40, 6, red)
    p.line(22, 22, 78, 78, 6, red)
    return img


def mystery_bag(size):
    """The cloth bag of the HUD's bag button with a question mark: who knows what it sells."""
    img = menu.bag(size)
    mark = cjktext.text_image("?", int(size * 0.3), (255, 240, 200), stroke=(60, 30, 10), stroke_width=2)
    cjktext.centred(img, mark, size * 0.5, size * 0.62)
    return img


def equipment(kind):
    """A piece of armour: "robe" or "helmet"."""
    def draw(p):
        colour = hexc("#5a7ab8")
        if kind == "robe":
            p.poly([(34, 16), (66, 16), (86, 36), (76, 44), (72, 84), (28, 84), (24, 44), (14, 36)],
                   p.vgrad(shade(colour, 0.35), shade(colour, -0.3), 16, 84))
            p.poly([(42, 16), (58, 16), (50, 34)], hexc("#f4efe2"))
            p.poly([(28, 50), (72, 50), (72, 56), (28, 56)], GOLD)
        else:
            p.disc(50, 54, 28, lambda x, y, d: mix(shade(colour, 0.4), shade(colour, -0.3), d))
            p.poly([(20, 54), (80, 54), (80, 72), (20, 72)], shade(colour, 0.1))
            p.poly([(46, 14), (54, 14), (58, 30), (42, 30)], hexc("#e04a3a"))
            p.poly([(44, 60), (56, 60), (54, 80), (46, 80)], hexc("#1a1a2a"))
    return draw


def gift_with(painter):
    return over(pen_thing(gift), small(painter, 0.42, 0.5, 0.66))


def coins_up(p):
    copper = hexc("#e0a040")
    for k in range(4):
        y = 78 - k * 10
        p.poly([(20, y - 5), (56, y - 5), (56, y + 5), (20, y + 5)], p.vgrad(shade(copper, 0.35), shade(copper, -0.35), y - 5, y + 5))
    arrow_up(p, 70, 44, 0.8)


def card_crown(p):
    card = hexc("#2a2a3a")
    p.poly([(14, 30), (86, 30), (86, 74), (14, 74)], p.vgrad(shade(card, 0.3), shade(card, -0.2), 30, 74))
    crown(p, 50, 52, 0.6)
    p.line(20, 68, 80, 68, 1.6, GOLD)


def battlefield(p):
    """Two swords crossed over the light of the gods and the dark of the demons."""
    p.disc(50, 50, 34, lambda x, y, d: hexc("#f4e8c0") if x < 50 * p.s else hexc("#3a1a4a"))
    p.sword(24, 80, 78, 22, 8)
    p.sword(76, 80, 22, 22, 8, blade=hexc("#d8a0ff"), hilt=hexc("#5a2a7a"))


def lanterns(p):
    """Red lanterns hung on a line."""
    p.line(8, 22, 92, 30, 1.6, hexc("#3a2a1a"))
    red = hexc("#e8402a")
    for x, y, r in ((28, 50, 15), (66, 56, 17)):
        p.line(x, 24 if x < 50 else 27, x, y - r, 1.4, hexc("#3a2a1a"))
        p.glow(x, y, r * 1.6, hexc("#ffb040"), 0.5)
        p.disc(x, y, r, lambda xx, yy, d: mix(hexc("#ffa080"), red, d))
        for dx in (-0.5, 0, 0.5):
            p.line(x + dx * r, y - r * 0.8, x + dx * r, y + r * 0.8, 0.8, hexc("#a02a1a"))
        p.poly([(x - r * 0.5, y - r - 3), (x + r * 0.5, y - r - 3), (x + r * 0.5, y - r + 2), (x - r * 0.5, y - r + 2)], GOLD)
        p.poly([(x - r * 0.5, y + r - 2), (x + r * 0.5, y + r - 2), (x + r * 0.5, y + r + 3), (x - r * 0.5, y + r + 3)], GOLD)
        p.line(x, y + r + 3, x, y + r + 12, 2, GOLD)


def trident(p):
    """A divine trident blazing with light: the divine artifact."""
    p.glow(50, 36, 40, hexc("#fff0a0"), 0.8)
    gold = hexc("#f4c840")
    p.line(50, 30, 50, 90, 6, shade(gold, -0.25))
    p.poly([(30, 36), (70, 36), (66, 44), (34, 44)], gold)
    for x, top in ((32, 16), (50, 8), (68, 16)):
        p.poly([(x - 4, 40), (x - 4, top + 8), (x, top), (x + 4, top + 8), (x + 4, 40)],
               p.vgrad(shade(gold, 0.6), shade(gold, -0.1), top, 40))
    p.disc(50, 52, 5, lambda x, y, d: mix(hexc("#ffd0d0"), hexc("#e02a2a"), d))


def sealing_altar(size):
    """The trigrams hung over a demon held down on its altar."""
    img = Image(size, size)
    p = Pen(img)
    paste(img, objectart.demon(int(size * 0.46), hexc("#7a2a2a")), int(size * 0.27), int(size * 0.44))
    p.poly([(18, 80), (82, 80), (88, 90), (12, 90)], p.vgrad(STONE, shade(STONE, -0.4), 80, 90))
    paste(img, objectart.bagua(int(size * 0.44)), int(size * 0.28), int(size * 0.04))
    return img


def podium(p):
    """The winners' podium: the first, second and third steps."""
    for x0, x1, top, c in ((36, 64, 40, "#f0c040"), (12, 38, 56, "#d8dce8"), (62, 88, 64, "#d08a4a")):
        colour = hexc(c)
        p.poly([(x0, top), (x1, top), (x1, 84), (x0, 84)], p.vgrad(shade(colour, 0.35), shade(colour, -0.3), top, 84))
    for x, y, n in ((50, 52, 1), (25, 68, 2), (75, 74, 3)):
        for k in range(n):
            p.disc(x + (k - (n - 1) / 2) * 6, y, 2.2, hexc("#5a3a10"))
    p.glow(50, 26, 14, hexc("#fff0a0"), 0.8)
    crown(p, 50, 26, 0.4)


def supreme(painter):
    """The supreme grade of a thing: the thing in a golden glow under a crown."""
    def glow_and_crown(p):
        p.glow(50, 56, 40, hexc("#ffe070"), 0.7)
    return over(pen_thing(glow_and_crown), small(painter, 0.74, 0.5, 0.58), pen_thing(lambda p: crown(p, 50, 20, 0.5)))


def tamed_spirit(p):
    """A spirit held in a ring of charms: taming spirits."""
    p.glow(50, 52, 40, hexc("#80d0ff"), 0.5)
    p.ring(50, 52, 32, 3, hexc("#e0f4ff", 220))
    for k in range(8):
        a = math.radians(k * 45)
        p.disc(50 + math.cos(a) * 30.5, 52 + math.sin(a) * 30.5, 3.4, lambda x, y, d: mix(WHITE, GOLD, d))
    p.wisp(50, 60, 11, hexc("#60c0ff"))
    for x in (46, 54):
        p.disc(x, 60, 1.8, hexc("#1a2a4a"))


def chaos_cards(p):
    """A card of chaos standing up, its face a swirl."""
    back = hexc("#3a1a5a")
    p.poly([(26, 14), (74, 14), (74, 86), (26, 86)], p.vgrad(shade(back, 0.3), shade(back, -0.3), 14, 86))
    p.poly([(26, 14), (74, 14), (74, 18), (26, 18)], GOLD)
    p.poly([(26, 82), (74, 82), (74, 86), (26, 86)], GOLD)
    for k in range(3):
        p.crescent(50, 50, 20 - k * 6, 5, k * 120, k * 120 + 250, hexc("#d0a0ff", 230 - k * 40), steps=24)
    p.disc(50, 50, 4, hexc("#fff0ff"))


def enchant(p):
    """A sword in a glow of magic."""
    p.glow(50, 50, 40, hexc("#c080ff"), 0.8)
    p.sword(26, 78, 74, 22, 10)


def experience(p):
    """A green orb of experience, the arrow of the level it raises in it and
    its motes rising."""
    p.glow(50, 50, 44, hexc("#a0ff80"), 0.9)
    p.disc(50, 50, 30, lambda x, y, d: mix(hexc("#e8ffd8"), hexc("#3a9a20"), d))
    p.poly([(50, 22), (72, 46), (60, 46), (60, 74), (40, 74), (40, 46), (28, 46)], hexc("#1a5a10"))
    p.poly([(50, 27), (67, 44), (57, 44), (57, 71), (43, 71), (43, 44), (33, 44)], p.vgrad(WHITE, hexc("#fff07a"), 27, 71))
    for x, y, r in ((18, 30, 3.5), (82, 24, 3), (86, 58, 2.5), (14, 64, 2.5)):
        p.disc(x, y, r, lambda xx, yy, d: mix(WHITE, hexc("#a0ff80"), d))


def true_path(p):
    """A walker on the road into the clouds."""
    road(p)
    p.figure(38, 50, 30, hexc("#fff4e0"))


def brawl(p):
    """A fist in the middle of bursts: everyone against everyone."""
    fireworks(p)
    skills.fist(p)


def marriage_book(p):
    """The book of a marriage with its heart."""
    book(p, cover=hexc("#c83a5a"))
    heart(p, 50, 30, 12)


def celebration(p):
    """Fireworks over a golden crown: the national holiday."""
    fireworks(p)
    crown(p, 50, 72, 0.4, hexc("#f0d040"))


def baby(size):
    img = objectart.portrait(int(size * 0.76), hexc("#e06a8a"), long_hair=False)
    out = Image(size, size)
    paste(out, img, int(size * 0.12), int(size * 0.14))
    return out


def tower_thing(size):
    return objectart.fabao("塔", size, hexc("#e0b040"))


# Picture painters by name: what each feature shows.
THING = {
    "gourd": pen_thing(gourd),
    "sect": object_thing(lambda n: objectart.building("hall", n), 0.8, -0.02),
    "fist": pen_thing(skills.fist),
    "idle": pen_thing(sleepy_moon),
    "arena": object_thing(lambda n: objectart.crossed_swords(n, colour=hexc("#c83a2a")), 0.72),
    "tower": object_thing(tower_thing, 0.8),
    "mount": object_thing(lambda n: objectart.showcase("mount", n, hexc("#f0e0c0")), 0.84),
    "wing": object_thing(lambda n: objectart.showcase("wing", n, hexc("#c0e8ff")), 0.84),
    "pet": object_thing(lambda n: objectart.showcase("pet", n, hexc("#f0a860")), 0.84),
    "weapon": object_thing(lambda n: objectart.showcase("weapon", n, hexc("#c8e0ff")), 0.8),
    "mirror": object_thing(lambda n: objectart.fabao("镜", n, hexc("#80c8ff")), 0.76),
    "aura": object_thing(lambda n: objectart.showcase("aura", n, hexc("#a0f0ff")), 0.84),
    "trail": object_thing(lambda n: objectart.showcase("trail", n, hexc("#ffd0ff")), 0.84),
    "cultivate": pen_thing(meditate),
    "realm": pen_thing(mountains),
    "fashion": object_thing(lambda n: objectart.showcase("fashion", n, hexc("#e06aa0")), 0.84),
    "wheel": pen_thing(lambda p: wheel(p, 8, hexc("#f0c040"), flames=True)),
    "trophy": pen_thing(trophy),
    "friends": pen_thing(people),
    "trade": pen_thing(scales),
    "welfare": menu.red_packet,
    "topup": object_thing(objectart.yuan_sign, 0.7),
    "sealed_beast": chained_demon,
    "bonfire": pen_thing(bonfire),
    "city": pen_thing(city),
    "blessing": pen_thing(blessing),
    "atlas": pen_thing(book),
    "rank": pen_thing(stairs),
    "strengthen": pen_thing(anvil),
    "bagua": object_thing(lambda n: objectart.bagua(n), 0.72),
    "inlay": object_thing(lambda n: objectart.gem(n, hexc("#40c0e0")), 0.7),
    "title": object_thing(lambda n: objectart.medal(n, hexc("#c8501a"), "称", ribbon=hexc("#e03a3a")), 0.72),
    "artifact_book": pen_thing(quest_book),
    "team": pen_thing(lambda p: people(p, 3)),
    "illusion": pen_thing(lambda p: vortex(p, hexc("#80e0ff"))),
    "road": pen_thing(road),
    "refine": pen_thing(cauldron),
    "ascend": pen_thing(ascend),
    "spirit": pen_thing(tamed_spirit),
    "shield": pen_thing(skills.spirit_shield),
    "blade": pen_thing(skills.soul_blade_cut),
    "partner": pen_thing(rings),
    "child": baby,
    "curse": pen_thing(spell_talisman),
    "enchant": pen_thing(enchant),
    "holy_artifact": pen_thing(chalice),
    "scabbard": pen_thing(scabbard),
    "darts": pen_thing(darts),
    "jade": object_thing(lambda n: objectart.jade(n), 0.74),
    "transform": pen_thing(skills.transform),
    "exp": pen_thing(experience),
    "sword_force": pen_thing(skills.sword_wave),
    "hourglass": pen_thing(hourglass),
    "battlefield": pen_thing(battlefield),
    "rebirth": pen_thing(rebirth_wheel),
    "auto": pen_thing(auto_fight),
    "boss": object_thing(lambda n: objectart.demon(n, hexc("#a03a2a")), 0.78),
    "palace": cloud_palace,
    "true_path": pen_thing(true_path),
    "hunt": pen_thing(hunt),
    "grab": object_thing(lambda n: objectart.chest(n, opened=True), 0.74),
    "brawl": pen_thing(brawl),
    "crown": pen_thing(crown),
    "activities": menu.flag,
    "first_topup": menu.ingot_badge,
    "daily": pen_thing(lambda p: scroll(p, tick)),
    "treasure_bowl": object_thing(lambda n: objectart.bowl(n, n), 0.74),
    "launch": pen_thing(fireworks),
    "smelt": pen_thing(furnace),
    "invest": pen_thing(coins_up),
    "vip_card": pen_thing(card_crown),
    "quality_up": with_arrow(pen_thing(equipment("robe"))),
    "stage_up": with_arrow(pen_thing(equipment("helmet"))),
    "events": pen_thing(lambda p: gift(p, hexc("#3a8ae0"))),
    "mall": menu.coins,
    "temple": over(small(object_thing(lambda n: objectart.building("hall", n), 1.0), 0.56, 0.5, 0.3),
                   small(pen_thing(gourd), 0.62, 0.5, 0.66)),
    "skills": pen_thing(skill_book),
    "demon_tower": tower_over_demon,
    "cave": pen_thing(cave_chest),
    "swallow": pen_thing(swallow),
    "forbidden": forbidden,
    "chaos_treasure": lambda n: menu.chest_badge(n, hexc("#5a3a8a"), hexc("#2a2a4a"), opened=True),
    "flip": over(pen_thing(cards), small(pen_thing(hourglass), 0.4, 0.26, 0.72)),
    "podium": pen_thing(podium),
    "mystery_shop": mystery_bag,
    "weekly": pen_thing(lambda p: scroll(p, loop_arrow)),
    "merge": pen_thing(meeting_globes),
    "festival": menu.lantern,
    "spinner": pen_thing(spinner),
    "trident": pen_thing(trident),
    "sealing_altar": sealing_altar,
    "critical": pen_thing(target),
    "mooncake": pen_thing(mooncake),
    "full_moon": pen_thing(full_moon),
    "marriage_book": pen_thing(marriage_book),
    "pavilion": object_thing(lambda n: objectart.building("pavilion", n), 0.8, -0.02),
    "vault": pen_thing(vault),
    "topup_gift": gift_with(object_thing(lambda n: objectart.ingot(n, int(n * 0.7)), 0.9)),
    "pool": pen_thing(pool),
    "forge_spirit": pen_thing(forge_spirit),
    "compose": pen_thing(compose),
    "beacon": menu.beacon,
    "cross_arena": globe_with(object_thing(lambda n: objectart.crossed_swords(n, colour=hexc("#3a6ac8")), 0.8)),
    "heart": pen_thing(lambda p: heart(p, 50, 52, 28)),
    "cross_boss": globe_with(object_thing(lambda n: objectart.demon(n, hexc("#a03a2a")), 0.8)),
    "confess": pen_thing(wall_heart),
    "god_demon": pen_thing(half_and_half),
    "dragon_set": pen_thing(skills.dragon_claw),
    "relics": menu.mask,
    "official": pen_thing(ranks_seal),
    "war": pen_thing(war),
    "fusion": pen_thing(fusion),
    "crystal": pen_thing(crystal),
    "snowman": pen_thing(snowman),
    "holy_spirit": pen_thing(holy_spirit),
    "lanterns": pen_thing(lanterns),
    "spell": pen_thing(lambda p: scroll(p, lambda q: talisman(q, 50, 50, 0.6))),
    "chaos_cards": pen_thing(chaos_cards),
    "ruins": pen_thing(ruins),
    "gauntlet": pen_thing(skills.gauntlet),
    "pet_spirit": over(object_thing(lambda n: objectart.showcase("pet", n, hexc("#f0a860")), 0.8),
                       small(object_thing(bead_spirit, 0.9), 0.34, 0.74, 0.72)),
    "rune": pen_thing(rune),
}


def dungeon_of(thing, ground, glow):
    return ("dungeon", thing, ground, glow)


# The feature table's name: (what it shows, the badge's colour). A dungeon's
# picture is its gate with the thing it gives before it, on a badge and in a
# light of the dungeon's own colours (those of the feature it feeds where
# there is one).
FEATURES = {
    "法宝": ("gourd", "#2a8a5a"), "仙宗": ("sect", "#3a6ab0"), "必杀技": ("fist", "#8a2a2a"),
    "离线挂机": ("idle", "#2a3a7a"), "竞技场": ("arena", "#a0602a"), "通天塔": ("tower", "#4a3a6a"),
    "坐骑": ("mount", "#3a7a8a"), "仙羽": ("wing", "#6a5ab0"), "灵宠": ("pet", "#2a8a5a"),
    "神兵": ("weapon", "#8a2a4a"), "法器": ("mirror", "#a0602a"), "剑气": ("aura", "#2a5a8a"),
    "影迹": ("trail", "#5a2a7a"), "修为": ("cultivate", "#2a7a6a"), "境界": ("realm", "#3a5aa0"),
    "时装": ("fashion", "#7a4a8a"), "仙轮": ("wheel", "#8a3a2a"), "排行榜": ("trophy", "#3a6ab0"),
    "好友": ("friends", "#2a8a7a"), "交易": ("trade", "#6a4a2a"), "福利大厅": ("welfare", "#d0883a"),
    "充值": ("topup", "#b03a5a"), "封印兽": ("sealed_beast", "#3a2a5a"), "仙宗篝火": ("bonfire", "#4a2a3a"),
    "城主争霸": ("city", "#7a3a2a"), "天降赐福": ("blessing", "#3a70b0"), "图鉴": ("atlas", "#6a5a3a"),
    "仙阶": ("rank", "#5a3a8a"), "强化": ("strengthen", "#a0502a"), "封魔台": ("sealing_altar", "#3a3a5a"),
    "镶嵌": ("inlay", "#5a3a7a"), "称号": ("title", "#b08a2a"), "仙器谱": ("artifact_book", "#3a6a5a"),
    "组队副本": dungeon_of("team", "#3a6ab0", "#ffe8a0"), "法宝副本": dungeon_of("gourd", "#1a6a4a", "#fff0a0"),
    "三界幻境": ("illusion", "#4a2a7a"),
    "通天路": ("road", "#3a80b0"), "精炼": ("refine", "#5a3a2a"), "飞升": ("ascend", "#4a80c0"),
    "御灵": ("spirit", "#2a4a7a"), "灵盾": ("shield", "#2a5a6a"), "魂刃": ("blade", "#4a2a6a"),
    "仙侣": ("partner", "#b03a6a"), "灵宠御灵": ("pet_spirit", "#2a5a7a"), "八卦牌": ("bagua", "#8a6a2a"),
    "子女": ("child", "#d07a3a"), "咒印": ("curse", "#8a2a2a"), "附魔": ("enchant", "#3a2a5a"),
    "圣器": ("holy_artifact", "#6a3a8a"), "剑鞘": ("scabbard", "#8a7a5a"), "暗器": ("darts", "#3a4a5a"),
    "灵宝": ("jade", "#6a8a3a"), "变身": ("transform", "#a0702a"),
    "坐骑副本": dungeon_of("mount", "#3a7a8a", "#ffd890"), "灵宠副本": dungeon_of("pet", "#2a8a5a", "#ffc890"),
    "仙羽副本": dungeon_of("wing", "#6a5ab0", "#c0e8ff"), "神兵副本": dungeon_of("weapon", "#8a2a4a", "#ff9a80"),
    "法器副本": dungeon_of("mirror", "#a0602a", "#a0d8ff"), "剑气副本": dungeon_of("sword_force", "#2a5a8a", "#a0f0ff"),
    "影迹副本": dungeon_of("trail", "#5a2a7a", "#ffb0ff"), "经验副本": dungeon_of("exp", "#2a6a2a", "#c0ffa0"),
    "限时挂机": ("hourglass", "#3a5a8a"), "仙魔战场": ("battlefield", "#8a2a2a"), "六界轮回": ("rebirth", "#3a3a4a"),
    "自动挂机": ("auto", "#2a6a8a"), "野外BOSS": ("boss", "#4a6a2a"), "天宫幻境": ("palace", "#3a70c0"),
    "真仙之路": ("true_path", "#5a8ac0"), "全民猎魂": ("hunt", "#2a3a5a"), "全民夺宝": ("grab", "#7a3a6a"),
    "大乱斗": ("brawl", "#5a2a2a"), "跨服竞技": ("cross_arena", "#a0602a"), "VIP": ("crown", "#7a2a6a"),
    "活动大厅": ("activities", "#2a8a5a"), "首充": ("first_topup", "#b03a5a"), "日常任务": ("daily", "#3a7a5a"),
    "仙宗聚宝": ("sect_bowl", "#3a5a8a"), "仙宗试炼": ("sect_trial", "#6a3a2a"), "开服活动": ("launch", "#2a2a5a"),
    "熔炼": ("smelt", "#3a2a2a"), "投资计划": ("invest", "#2a6a4a"), "VIP卡": ("vip_card", "#8a6a2a"),
    "装备升品": ("quality_up", "#3a4a7a"), "装备升阶": ("stage_up", "#5a3a6a"), "精彩活动": ("events", "#c07a2a"),
    "商城": ("mall", "#6a5ab0"), "进阶副本": dungeon_of("rank", "#5a3a8a", "#fff0b0"), "开服排行": ("podium", "#8a3a3a"),
    "法宝神殿": ("temple", "#2a6a5a"), "技能": ("skills", "#7a5a2a"), "镇魔塔": ("demon_tower", "#3a2a4a"),
    "八卦地宫": dungeon_of("bagua", "#8a6a2a", "#ffe0a0"), "龙窟寻宝": ("cave", "#6a4a2a"), "装备吞噬": ("swallow", "#2a1a3a"),
    "首领禁地": ("forbidden", "#4a4a4a"), "混沌秘宝": ("chaos_treasure", "#2a2a4a"), "限时翻翻": ("flip", "#3a8a8a"),
    "神秘商店": ("mystery_shop", "#4a2a6a"), "至尊灵盾": ("supreme_shield", "#2a4a7a"),
    "至尊魂刃": ("supreme_blade", "#5a2a5a"), "神装大礼": ("divine_gift", "#7a2a3a"), "周环任务": ("weekly", "#5a6a3a"),
    "合服活动": ("merge", "#3a4a6a"), "节日活动": ("festival", "#7a2a6a"), "国庆活动": ("national", "#a02a2a"),
    "幸运转盘": ("spinner", "#4a3a7a"), "神器": ("trident", "#8a2a2a"), "暴击日": ("critical", "#3a5a3a"),
    "欢乐中秋": ("mooncake", "#6a3a2a"), "中秋赏月": ("full_moon", "#1a2a5a"), "高挂灯笼": ("lanterns", "#2a2a5a"),
    "魂刃特惠": ("blade_offer", "#4a2a6a"), "灵盾特惠": ("shield_offer", "#2a5a6a"),
    "结婚记录": ("marriage_book", "#8a3a5a"), "聚宝阁": ("pavilion", "#2a6a6a"), "机关宝库": ("vault", "#5a5a4a"),
    "财神聚宝": ("treasure_bowl", "#b03a2a"), "充值豪礼": ("topup_gift", "#8a2a4a"), "天池": ("pool", "#2a5a8a"),
    "铸灵": ("forge_spirit", "#5a3a2a"), "合成": ("compose", "#3a3a6a"), "神界烽火": ("beacon", "#4a3a6a"),
    "跨服擂台": ("cross_ring", "#7a4a2a"), "子女特惠": ("child_offer", "#d07a3a"), "神纹特惠": ("rune_offer", "#3a3a5a"),
    "完美情人": ("heart", "#8a2a5a"), "跨服BOSS": ("cross_boss", "#4a6a2a"), "表白墙": ("confess", "#b05a6a"),
    "神魔体": ("god_demon", "#5a4a6a"), "龙魂套装": ("dragon_set", "#2a6a4a"), "神魔宝藏": ("relics", "#8a2a2a"),
    "阵营官职": ("official", "#6a2a2a"), "仙魔大战": ("war", "#4a2a2a"), "融魂": ("fusion", "#3a2a5a"),
    "玄晶": ("crystal", "#2a2a4a"), "雪人活动": ("snowman", "#3a6a9a"), "圣灵": ("holy_spirit", "#6a8ac0"),
    "神咒": ("spell", "#7a5a2a"), "混沌卡牌": ("chaos_cards", "#3a1a4a"), "神墟": ("ruins", "#4a4a6a"),
    "无限手套": ("gauntlet", "#4a2a6a"),
}

THING.update({
    "sect_bowl": hall_with(THING["treasure_bowl"]),
    "sect_trial": hall_with(object_thing(lambda n: objectart.crossed_swords(n), 0.9)),
    "supreme_shield": supreme(pen_thing(skills.spirit_shield)),
    "supreme_blade": supreme(pen_thing(skills.soul_blade_cut)),
    "divine_gift": gift_with(pen_thing(equipment("robe"))),
    "national": pen_thing(celebration),
    "blade_offer": offer(THING["blade"]),
    "shield_offer": offer(THING["shield"]),
    "cross_ring": globe_with(pen_thing(city)),
    "child_offer": offer(THING["child"]),
    "rune_offer": offer(pen_thing(rune)),
})


# The HUD's own buttons' pictures, which are badges already.
BADGES = {"welfare", "first_topup", "activities", "mall", "festival", "beacon", "relics", "chaos_treasure",
          "mystery_shop"}


def feature_names():
    with open(os.path.join(RES, "data", "config", "main", "sysopenConf.json"), encoding="utf-8") as f:
        table = json.load(f)
    names = {}
    for row in table.values():
        if isinstance(row, dict) and "sysId" in row:
            names.setdefault(int(row["sysId"]), str(row.get("sysName", "")))
    return names


def feature_icon(name, size=SIZE):
    """The badge of a feature with its picture (a feature of no known name stops the script)."""
    if name not in FEATURES:
        sys.exit("the feature %s has no picture: give it one in FEATURES" % name)
    entry = FEATURES[name]
    if entry[0] == "dungeon":
        _, thing, ground, glow_colour = entry
        painter, ground = dungeon(THING[thing], hexc(glow_colour)), hexc(ground)
    else:
        thing, colour = entry
        painter, ground = THING[thing], hexc(colour)
    picture = painter(size)
    if entry[0] in BADGES:
        return picture
    img = menu.badge(size, ground)
    inner = Image(size, size)
    paste(inner, picture, 0, 0)
    c = size / 2
    rim = c - max(2, size * 0.06) - 1
    for y in range(size):
        for x in range(size):
            cover = min(1.0, rim - math.hypot(x + 0.5 - c, y + 0.5 - c) + 0.5)
            if cover > 0:
                img.blend(x, y, inner.get(x, y), cover)
    return img


def main():
    for sys_id, name in sorted(feature_names().items()):
        objectart.save("icon/sysopen/%d.png" % sys_id, feature_icon(name))


if __name__ == "__main__":
    main()
