#!/usr/bin/env python3
"""Writes the icons of the skills a hero casts (res/icon/skill/<icon>.png, 86 x
86, the skill window's normal attacks res/icon/skill/n_<sex + 1>.png, 72 x
72, the rebirths' passives res/icon/skill/701.png to 706.png and the magic
treasures' passives res/icon/skill/121.png to 128.png, 72 x 72, and
the treasure buttons' res/icon/skill/f_<icon>.png, 64 x 64; and the
skills other windows list: the ring transformations' passives 707 to 709,
72 x 72, the holy spirits' skills 760 to 768, 72 x 72, the magic weapons'
spirit skills 780 to 785, 92 x 92, and the ancient artifacts' skills 217 to
226 and 402, 64 x 64): each on
the round skill medallion of the HUD's combat corner
(res/ui/mainpanel/make_combat_art.py), in a colour of its own, with a picture
of what the skill does, read from its name and description: the sword's
crescent of force, the thunder from a cloud, the shadow's dash, the rain of
swords, the fist of rage, the trigrams and the taiji of the two treasures,
the dragon's claw and scales, the flames and burning wings, the ghost fires,
the shields and so on; the passives show what they raise: the heart of
life, the breastplate, the winged boot, the arrow through armour, the sprout
of healing, heaven's light; the rings' passives their shield of joined
hearts, their paired wings, their bound rings; the holy spirits the blue
phoenix's feather, the white beast's horn and the winged dragon's scales,
claws and rain guarding, striking or healing; the weapon spirits one sword
or shield more for every grade; the artifacts the sea-calming pillar over
the waves, the tortoise shell, the tower, the flying knives and their
target. The table below names every skill it draws with the
name the skill table gives it; a skill renamed there stops the script, so a
picture never outlives the skill it shows.

The hero's base skills come in two sets (1 to 8 for one sex, 11 to 18 for the
other) that are the same skills: both sets show the same pictures.

Plain shapes drawn with the drawing helpers of the login art; needs only
Python, and writes the same bytes on every run. Run from anywhere:

    python3 res/icon/make_skill_icons.py
"""
import glob
import json
import math
import os
import sys

HERE = os.path.dirname(os.path.abspath(__file__))
RES = os.path.normpath(os.path.join(HERE, ".."))
sys.dont_write_bytecode = True
sys.path.insert(0, os.path.join(RES, "ui"))
sys.path.insert(0, os.path.join(RES, "ui", "mainpanel"))
import objectart  # noqa: E402
from make_combat_art import medallion  # noqa: E402

art = objectart.art
hexc, mix, shade, glow, sheen = art.hexc, art.mix, objectart.shade, objectart.glow, objectart.sheen

WHITE = (255, 255, 255, 255)
STEEL = hexc("#e8eef8")
GOLD = hexc("#f0c850")


class Pen:
    """Draws on a square picture in units of a hundredth of its side."""

    def __init__(self, img):
        self.img = img
        self.s = img.w / 100.0

    def _fill(self, colour):
        return colour if callable(colour) else (lambda x, y: colour)

    def poly(self, points, colour):
        self.img.polygon([(x * self.s, y * self.s) for x, y in points], self._fill(colour))

    def disc(self, x, y, r, colour):
        fill = colour if callable(colour) else (lambda px, py, d: colour)
        self.img.disc(x * self.s, y * self.s, r * self.s, fill)

    def ring(self, x, y, r, width, colour):
        self.img.ring(x * self.s, y * self.s, r * self.s, width * self.s, colour)

    def line(self, x0, y0, x1, y1, width, colour):
        """A stroke with round ends."""
        dx, dy = x1 - x0, y1 - y0
        n = math.hypot(dx, dy) or 1.0
        px, py = -dy / n * width / 2, dx / n * width / 2
        self.poly([(x0 + px, y0 + py), (x1 + px, y1 + py), (x1 - px, y1 - py), (x0 - px, y0 - py)], colour)
        self.disc(x0, y0, width / 2, colour)
        self.disc(x1, y1, width / 2, colour)

    def vgrad(self, top, bottom, y0, y1):
        s = self.s
        return lambda x, y: mix(top, bottom, max(0.0, min(1.0, (y / s - y0) / max(1e-9, y1 - y0))))

    def glow(self, x, y, r, colour, strength=0.6):
        glow(self.img, x * self.s, y * self.s, r * self.s, colour, strength)

    def sword(self, x0, y0, x1, y1, width, blade=STEEL, hilt=GOLD):
        """A sword from its pommel to its point."""
        s = self.s
        objectart._sword(self.img, x0 * s, y0 * s, x1 * s, y1 * s, width * s, blade, hilt)

    def crescent(self, cx, cy, r, thick, a0, a1, colour, steps=28):
        """A crescent along the circle (cx, cy, r) from angle a0 to a1 (degrees,
        0 to the right, clockwise on screen), widest in its middle."""
        outer, inner = [], []
        for k in range(steps + 1):
            t = k / steps
            a = math.radians(a0 + (a1 - a0) * t)
            w = thick * math.sin(math.pi * t)
            outer.append((cx + math.cos(a) * r, cy + math.sin(a) * r))
            inner.append((cx + math.cos(a) * (r - w), cy + math.sin(a) * (r - w)))
        self.poly(outer + inner[::-1], colour)

    def bolt(self, x, y, h, w, colour, edge=None):
        """A lightning bolt hanging from (x, y), h long."""
        pts = [(x - w * 0.2, y), (x + w * 0.55, y), (x + w * 0.1, y + h * 0.42), (x + w * 0.5, y + h * 0.42),
               (x - w * 0.35, y + h), (x - w * 0.02, y + h * 0.54), (x - w * 0.45, y + h * 0.54)]
        if edge:
            self.poly([(px + 1.5, py + 1.5) for px, py in pts], edge)
        self.poly(pts, colour)

    def flame(self, cx, base, w, h, outer, inner, tongues=3):
        """A flame standing on (cx, base), w wide and h high, with a lighter heart."""
        def shape(cx, base, w, h):
            pts = []
            for k in range(41):
                t = k / 40
                a = math.pi * t
                bulge = math.sin(a) ** 0.8
                lick = 0.16 * math.sin(t * math.pi * tongues * 2) * (1 - abs(t - 0.5) * 2)
                pts.append((cx - w / 2 + w * t, base - h * (0.35 * bulge + lick * 0.5) * 0.9))
            top = [(cx + w * 0.46, base - h * 0.36), (cx + w * 0.3, base - h * 0.62), (cx + w * 0.18, base - h * 0.52),
                   (cx + w * 0.06, base - h), (cx - w * 0.12, base - h * 0.6), (cx - w * 0.24, base - h * 0.72),
                   (cx - w * 0.46, base - h * 0.36)]
            bottom = [(cx - w / 2 + w * t, base + h * 0.06 * math.sin(math.pi * t)) for t in [k / 12 for k in range(13)]]
            return bottom + top
        self.poly(shape(cx, base, w, h), self.vgrad(outer[0], outer[1], base - h, base))
        self.poly(shape(cx, base - h * 0.04, w * 0.52, h * 0.58), self.vgrad(inner[0], inner[1], base - h * 0.6, base))

    def shield(self, cx, top, w, h, colour, rim=GOLD):
        """A heater shield: flat top, round flanks, a point at the bottom."""
        def outline(cx, top, w, h):
            pts = [(cx - w / 2, top), (cx + w / 2, top)]
            for k in range(1, 17):
                t = k / 16
                pts.append((cx + w / 2 * math.cos(t * math.pi / 2) ** 0.7, top + h * 0.45 + h * 0.55 * t ** 1.3))
            pts.append((cx, top + h))
            for k in range(16, 0, -1):
                t = k / 16
                pts.append((cx - w / 2 * math.cos(t * math.pi / 2) ** 0.7, top + h * 0.45 + h * 0.55 * t ** 1.3))
            return pts
        self.poly(outline(cx, top, w, h), rim)
        self.poly(outline(cx, top + 3, w - 7, h - 6.5), self.vgrad(shade(colour, 0.35), shade(colour, -0.3), top, top + h))

    def figure(self, cx, top, h, colour):
        """A standing figure seen from the front: a head over a robe."""
        self.disc(cx, top + h * 0.13, h * 0.13, colour)
        self.poly([(cx - h * 0.12, top + h * 0.3), (cx + h * 0.12, top + h * 0.3), (cx + h * 0.3, top + h),
                   (cx - h * 0.3, top + h)], colour)
        self.poly([(cx - h * 0.12, top + h * 0.32), (cx - h * 0.34, top + h * 0.62), (cx - h * 0.26, top + h * 0.66),
                   (cx - h * 0.06, top + h * 0.44)], colour)
        self.poly([(cx + h * 0.12, top + h * 0.32), (cx + h * 0.34, top + h * 0.62), (cx + h * 0.26, top + h * 0.66),
                   (cx + h * 0.06, top + h * 0.44)], colour)

    def skull(self, cx, cy, r, bone, hollow):
        self.disc(cx, cy, r, lambda x, y, d: mix(bone, shade(bone, -0.3), d ** 2))
        self.poly([(cx - r * 0.55, cy + r * 0.5), (cx + r * 0.55, cy + r * 0.5), (cx + r * 0.45, cy + r * 1.25),
                   (cx - r * 0.45, cy + r * 1.25)], bone)
        for side in (-1, 1):
            self.disc(cx + side * r * 0.4, cy + r * 0.1, r * 0.27, hollow)
        self.poly([(cx, cy + r * 0.42), (cx + r * 0.13, cy + r * 0.68), (cx - r * 0.13, cy + r * 0.68)], hollow)
        for k in (-1, 0, 1):
            self.line(cx + k * r * 0.22, cy + r * 0.9, cx + k * r * 0.22, cy + r * 1.2, r * 0.08, hollow)

    def wisp(self, cx, cy, r, colour, lean=1):
        """A ghost fire: a round flame drawn out into a curling tail above."""
        pts = []
        for k in range(25):
            a = math.pi * 2 * k / 24
            pts.append((cx + math.cos(a) * r, cy + math.sin(a) * r * 0.9))
        self.disc(cx, cy, r * 1.5, lambda x, y, d: colour[:3] + (int(90 * max(0.0, 1 - d)),))
        self.poly([(cx - r, cy), (cx + lean * r * 0.3, cy - r * 2.6), (cx + r, cy)],
                  self.vgrad(shade(colour, 0.5)[:3] + (40,), colour, cy - r * 2.6, cy))
        self.disc(cx, cy, r, lambda x, y, d: mix(shade(colour, 0.75), colour, d))

    def cloud(self, cx, cy, w, colour):
        for dx, dy, r in ((-0.28, 0.06, 0.2), (0.0, -0.08, 0.26), (0.28, 0.04, 0.2), (0.12, 0.12, 0.2),
                          (-0.12, 0.12, 0.2)):
            self.disc(cx + dx * w, cy + dy * w, r * w, lambda x, y, d: mix(shade(colour, 0.4), colour, d))

    def wing(self, cx, cy, side, span, colour, tip):
        """One wing spread from (cx, cy) to the side (-1 left, 1 right): four feathers."""
        for k in range(4):
            length = span * (1.0 - 0.16 * k)
            a = math.radians(-38 + k * 24)
            fx = cx + side * math.cos(a) * length
            fy = cy + math.sin(a) * length
            nx, ny = -math.sin(a) * span * 0.12, math.cos(a) * span * 0.12
            self.poly([(cx, cy - 2), (fx + side * 0.0 - nx * 0.1, fy - ny * 0.1 - 3), (fx + nx * 0.2, fy + ny * 0.2),
                       (cx + side * length * 0.3, cy + span * 0.18)],
                      self.vgrad(shade(tip, 0.3 - 0.1 * k), shade(colour, -0.1 * k), cy - span * 0.6, cy + span * 0.4))


# ---- the pictures ------------------------------------------------------------------

def strike(count):
    """The normal attack's blows: a sword and as many slashes as the blow's
    place in the combo."""
    def draw(p):
        p.sword(24, 78, 70, 28, 9)
        for k in range(count):
            x = 58 + k * 7 - (count - 1) * 3.5
            p.line(x + 8, 30 + k * 2, x - 8, 62 + k * 2, 3.2, hexc("#fff4d0", 230))
    return draw


def normal_attack(p):
    """The normal attack as the skill window lists it: two swords crossed
    over the spark of their blow."""
    p.glow(50, 44, 22, hexc("#fff0a0"), 0.8)
    p.sword(22, 80, 76, 22, 9)
    p.sword(78, 80, 24, 22, 9)


def sword_wave(p):
    """剑气纵横: the sword swung, its force flying ahead in crescents."""
    p.crescent(34, 50, 34, 11, -60, 60, hexc("#bff4ff", 235))
    p.crescent(46, 50, 26, 7, -55, 55, hexc("#e8fcff", 200))
    p.sword(18, 80, 48, 24, 8)


def thunder_cloud(p):
    """雷霆万钧: heaven's thunder falling out of a dark cloud."""
    p.glow(50, 62, 34, hexc("#fff27a"), 0.45)
    p.bolt(48, 34, 46, 30, hexc("#fff27a"), hexc("#8a5a00"))
    p.cloud(50, 30, 62, hexc("#5a5a7a"))


def shadow_dash(p):
    """影遁: the body turned to after-images, dashing forward."""
    for k, alpha in enumerate((70, 130, 255)):
        x = 30 + k * 14
        colour = hexc("#1a1430")[:3] + (alpha,)
        p.figure(x, 22, 58, colour)
    for k in range(3):
        p.line(14, 44 + k * 10, 30 - k * 4, 44 + k * 10, 2.6, hexc("#e8e0ff", 200))


def sword_rain(p):
    """万剑归宗: a rain of swords slanting down on the ground."""
    p.poly([(10, 84), (90, 84), (84, 90), (16, 90)], hexc("#fff6d8", 150))
    for x, y, length in ((18, 14, 40), (42, 8, 46), (66, 14, 40), (30, 40, 38), (56, 42, 38), (78, 40, 30)):
        dx, dy = length * 0.34, length
        p.line(x - dx * 0.5, y - dy * 0.3, x, y, 1.6, hexc("#fff6d8", 120))
        p.line(x + 1.5, y + 1.5, x + dx + 1.5, y + dy + 1.5, 6, hexc("#3a1a00", 140))
        p.sword(x, y, x + dx, y + dy, 6, blade=hexc("#f4f8ff"), hilt=hexc("#c02a1a"))


def treasure(p):
    """法宝: a gourd of the immortals floating in its glow."""
    p.glow(50, 54, 38, hexc("#fff0a0"), 0.5)
    body = hexc("#e8b040")
    p.disc(50, 64, 21, lambda x, y, d: mix(shade(body, 0.5), shade(body, -0.3), d))
    p.disc(50, 36, 13, lambda x, y, d: mix(shade(body, 0.5), shade(body, -0.3), d))
    p.poly([(44, 47), (56, 47), (54, 51), (46, 51)], hexc("#c8282a"))
    p.poly([(46, 16), (54, 16), (53, 24), (47, 24)], hexc("#6a4a2a"))
    sheen(p.img, 50 * p.s, 64 * p.s, 21 * p.s)


def fist(p):
    """怒气技: a clenched fist burning with rage."""
    p.flame(50, 88, 70, 80, (hexc("#ffd040", 220), hexc("#e03010", 220)), (hexc("#fff6c0"), hexc("#ffb020")))
    skin, line = hexc("#f0c8a0"), hexc("#7a4a30")
    p.poly([(30, 46), (70, 46), (72, 74), (62, 86), (38, 86), (30, 74)], p.vgrad(skin, shade(skin, -0.25), 46, 86))
    for k in range(4):
        x = 34 + k * 10
        p.disc(x + 5, 44, 6, lambda xx, yy, d: mix(shade(skin, 0.2), shade(skin, -0.15), d))
        if k:
            p.line(x, 40, x, 52, 1.2, line)
    p.poly([(28, 56), (52, 58), (52, 64), (30, 66)], shade(skin, -0.1))
    p.line(30, 61, 52, 61, 1.2, line)


def trigrams(p):
    """法宝·乾坤: the eight trigrams round heaven and earth."""
    plate = objectart.bagua(int(76 * p.s), ground=hexc("#3a2a10"), ink=hexc("#f0d080"))
    objectart.paste(p.img, plate, int(12 * p.s), int(12 * p.s))


def taiji(p):
    """法宝·阴阳: yin and yang turning in each other."""
    s = p.s
    c, t = 50 * s, 30 * s
    light, dark = hexc("#f4ecd8"), hexc("#1c1424")
    p.glow(50, 50, 44, hexc("#e0e8ff"), 0.5)
    p.img.disc(c, c, t + 2 * s, lambda x, y, d: GOLD)
    p.img.disc(c, c, t, lambda x, y, d: light if x + 0.5 < c else dark)
    p.img.disc(c, c - t / 2, t / 2, lambda x, y, d: dark)
    p.img.disc(c, c + t / 2, t / 2, lambda x, y, d: light)
    p.img.disc(c, c - t / 2, t / 6, lambda x, y, d: light)
    p.img.disc(c, c + t / 2, t / 6, lambda x, y, d: dark)


def dragon_claw(p):
    """龙魂.攻: the dragon soul's burning eye, its pupil a slit."""
    p.glow(50, 52, 40, hexc("#ff9030"), 0.6)
    scale = hexc("#2a7a4a")
    for row in range(3):
        for k in range(5):
            x, y = 18 + k * 16 + (8 if row % 2 else 0), 22 + row * 26
            if row == 1 and 30 < x < 70:
                continue
            p.crescent(x, y - 6, 9, 5, 20, 160, shade(scale, 0.2 - 0.15 * row), steps=12)
    eye = [(14, 52)] + [(50 + math.cos(math.radians(a)) * 36, 52 - math.sin(math.radians(a)) * 18)
                        for a in range(170, 9, -10)] + [(86, 52)] + \
          [(50 + math.cos(math.radians(a)) * 36, 52 + math.sin(math.radians(a)) * 16) for a in range(10, 171, 10)]
    p.poly(eye, hexc("#2a0a08"))
    p.disc(50, 52, 15, lambda x, y, d: mix(hexc("#fff07a"), hexc("#e05010"), d))
    p.poly([(50, 38), (54, 52), (50, 66), (46, 52)], hexc("#1a0804"))
    p.disc(44, 46, 3, (255, 255, 255, 200))
    p.poly([(12, 40), (50, 26), (88, 40), (50, 32)], shade(scale, -0.3))


def dragon_scales(p):
    """龙魂.守: a shield of dragon scales."""
    p.shield(50, 16, 60, 70, hexc("#2a6aa0"))
    for row in range(4):
        for k in range(3 - (row == 3)):
            x = 38 + k * 12 + (6 if row % 2 else 0) - (6 if row == 3 else 0)
            y = 30 + row * 11
            p.crescent(x, y - 4, 6, 3, 20, 160, hexc("#c8f0ff", 220), steps=12)


def transform(p):
    """变身: the hero rising into a greater body, gold light round it."""
    p.glow(50, 48, 44, hexc("#ffe890"), 0.7)
    p.ring(50, 48, 36, 3, hexc("#fff0b0", 200))
    p.figure(50, 20, 66, hexc("#fff6d8"))
    p.figure(50, 36, 40, hexc("#b07a20"))


def gauntlet(p):
    """无限手套: the gauntlet with its gems."""
    metal = hexc("#e8b848")
    p.poly([(30, 84), (30, 46), (70, 46), (70, 84)], p.vgrad(shade(metal, 0.3), shade(metal, -0.35), 46, 84))
    for k in range(4):
        x = 32 + k * 9.5
        p.poly([(x, 48), (x, 20 + abs(k - 1.5) * 4), (x + 8, 20 + abs(k - 1.5) * 4), (x + 8, 48)],
               p.vgrad(shade(metal, 0.4), shade(metal, -0.2), 18, 48))
        p.disc(x + 4, 20 + abs(k - 1.5) * 4, 4, shade(metal, 0.4))
    p.poly([(70, 58), (84, 46), (88, 52), (72, 70)], shade(metal, -0.1))
    for k, colour in enumerate(("#e03a3a", "#3a8ae0", "#3ac05a", "#a050e0", "#f0e040")):
        p.disc(36 + k * 7, 58 + (k % 2) * 6, 3.4, lambda x, y, d, c=hexc(colour): mix(shade(c, 0.6), c, d))
    p.disc(50, 74, 5, lambda x, y, d: mix(hexc("#ffd0a0"), hexc("#e07020"), d))


def together(p):
    """子女合击: parent and child striking as one, a bright ball between them."""
    p.figure(30, 24, 60, hexc("#fff0d8"))
    p.figure(70, 44, 40, hexc("#fff0d8"))
    p.glow(50, 46, 18, hexc("#ffe060"), 0.9)
    p.disc(50, 46, 8, lambda x, y, d: mix(WHITE, hexc("#ffc030"), d))


def cleave(p):
    """变身·斩: a great blade's heavy cut."""
    p.crescent(50, 54, 36, 12, 150, 300, hexc("#ff8060", 220))
    blade = hexc("#f4f0f8")
    p.poly([(30, 76), (70, 20), (80, 24), (78, 34), (38, 82)], p.vgrad(blade, shade(blade, -0.3), 20, 82))
    p.line(22, 84, 34, 72, 6, hexc("#6a3a1c"))
    p.line(26, 66, 42, 82, 4, GOLD)


def shockwave(p):
    """变身·破: a blow that breaks the ground and shakes it round it in rings."""
    for k, r in enumerate((16, 26, 36)):
        p.ring(50, 56, r, 4 - k, hexc("#fff0c0", 230 - 60 * k))
    for x1, y1 in ((20, 76), (82, 74), (52, 92), (28, 34), (76, 36)):
        p.line(50, 56, x1, y1, 3, hexc("#2a1a10"))
    p.glow(50, 56, 22, hexc("#fff8d0"), 0.9)
    p.disc(50, 56, 9, lambda x, y, d: mix(WHITE, hexc("#ffc040"), d))


def golden_bell(p):
    """变身·护体: a golden bell of light over the body."""
    gold = hexc("#f0c040")
    p.glow(50, 56, 40, hexc("#fff0a0"), 0.5)
    p.poly([(34, 26), (66, 26), (70, 50), (82, 78), (18, 78), (30, 50)], p.vgrad(shade(gold, 0.5), shade(gold, -0.35), 26, 78))
    p.poly([(14, 76), (86, 76), (84, 82), (16, 82)], shade(gold, -0.2))
    p.line(46, 18, 54, 18, 6, shade(gold, -0.2))
    for y in (40, 56):
        p.line(32, y, 68, y, 1.6, shade(gold, -0.45))
    p.figure(50, 44, 30, hexc("#6a3a10", 200))


def rift(p):
    """变身·裂空: space torn open along a crack of light."""
    pts = [(20, 16), (44, 40), (38, 46), (62, 62), (56, 66), (82, 86)]
    p.glow(50, 50, 42, hexc("#e0b0ff"), 0.6)
    left = [(x - 6, y + 2) for x, y in pts]
    right = [(x + 6, y - 2) for x, y in pts]
    p.poly(left + right[::-1], hexc("#fff4ff"))
    p.poly([(x - 2, y + 1) for x, y in pts] + [(x + 2, y - 1) for x, y in pts][::-1], hexc("#2a0a3a"))


def devour(p):
    """魔变·噬魂: a demon skull swallowing a soul."""
    p.wisp(72, 30, 7, hexc("#80ffb0"), lean=-1)
    p.skull(44, 42, 22, hexc("#e8e4d0"), hexc("#1a2a1a"))
    p.line(62, 34, 54, 50, 3, hexc("#80ffb0", 180))


def netherworld(p):
    """魔变·幽冥: the nether's ghost fires circling."""
    p.glow(50, 50, 40, hexc("#6040a0"), 0.6)
    for k in range(3):
        a = math.radians(-90 + k * 120)
        p.wisp(50 + math.cos(a) * 22, 56 + math.sin(a) * 22, 8, hexc("#60e0ff"), lean=1 if k else -1)
    p.ring(50, 54, 30, 2, hexc("#a080ff", 160))


def lotus(p):
    """圣体·不灭: the holy body's undying lotus."""
    petal = hexc("#ffe8f0")
    p.glow(50, 56, 42, hexc("#fff0c0"), 0.5)
    for k in (-2, -1, 1, 2, 0):
        a = math.radians(-90 + k * 30)
        tipx, tipy = 50 + math.cos(a) * 38, 74 + math.sin(a) * 44
        nx, ny = -math.sin(a) * 11, math.cos(a) * 11
        p.poly([(50, 76), (50 + nx + math.cos(a) * 18, 74 + ny + math.sin(a) * 18), (tipx, tipy),
                (50 - nx + math.cos(a) * 18, 74 - ny + math.sin(a) * 18)],
               p.vgrad(petal, hexc("#e070a0"), tipy, 76))
    p.poly([(24, 76), (76, 76), (66, 84), (34, 84)], hexc("#3a9a5a"))


def fire(p):
    """法相·焚天: the vermilion bird's true fire."""
    p.flame(50, 86, 62, 76, (hexc("#ffb030"), hexc("#c81c10")), (hexc("#fff8c0"), hexc("#ffc040")), tongues=4)


def fire_wings(p):
    """法相·炎翼: burning wings spread wide."""
    for side in (-1, 1):
        p.wing(50, 50, side, 40, hexc("#e03a10"), hexc("#ffd040"))
    p.flame(50, 72, 18, 34, (hexc("#ffd040"), hexc("#e04010")), (hexc("#fff8d0"), hexc("#ffd060")))


def spirit_light(p):
    """被动·灵光: a spirit's light shining in its halo."""
    p.glow(50, 50, 44, hexc("#c0f0ff"), 0.8)
    p.ring(50, 50, 30, 3, hexc("#ffffff", 220))
    p.disc(50, 50, 13, lambda x, y, d: mix(WHITE, hexc("#80d8ff"), d))
    for k in range(6):
        a = math.radians(k * 60 + 30)
        p.disc(50 + math.cos(a) * 30, 50 + math.sin(a) * 30, 3.2, lambda x, y, d: mix(WHITE, hexc("#80d8ff"), d))


def chain_slash(p):
    """连环斩: three cuts one after another."""
    for k in range(3):
        x = 32 + k * 16
        p.poly([(x + 12, 14), (x + 17, 16), (x - 8, 86), (x - 11, 84)], hexc("#fff4f0", 240 - k * 30))
    p.sword(16, 86, 34, 62, 7)


def thunder_hammer(p):
    """神变·雷霆: the thunder god's hammer."""
    p.line(50, 48, 50, 88, 7, hexc("#7a4a2a"))
    metal = hexc("#c8d0e0")
    p.poly([(24, 22), (76, 22), (78, 48), (22, 48)], p.vgrad(shade(metal, 0.4), shade(metal, -0.35), 22, 48))
    p.poly([(20, 26), (24, 22), (24, 48), (20, 44)], shade(metal, -0.4))
    p.poly([(80, 26), (76, 22), (76, 48), (80, 44)], shade(metal, -0.4))
    p.bolt(50, 24, 22, 14, hexc("#ffe040"))
    for side in (-1, 1):
        p.line(50 + side * 30, 58, 50 + side * 38, 72, 2.6, hexc("#ffe040", 220))
        p.line(50 + side * 38, 72, 50 + side * 32, 76, 2.6, hexc("#ffe040", 220))


def thunder_call(p):
    """天雷引: a sword raised to call heaven's lightning down on its point."""
    p.glow(50, 18, 22, hexc("#fff8a0"), 0.9)
    p.sword(50, 92, 50, 30, 8)
    p.bolt(50, 4, 28, 18, hexc("#fff27a"), hexc("#6a4a00"))
    for side in (-1, 1):
        p.line(50 + side * 10, 24, 50 + side * 24, 16, 2.4, hexc("#fff27a", 220))
        p.line(50 + side * 12, 34, 50 + side * 26, 40, 2.4, hexc("#fff27a", 220))


def soul_blade_break(p):
    """魂刃·破军: the soul blade splitting a shield."""
    p.shield(40, 24, 46, 56, hexc("#6a6a7a"), rim=hexc("#b0b0c0"))
    p.poly([(36, 24), (44, 48), (36, 58), (42, 80), (38, 80), (32, 58), (40, 48), (33, 24)], hexc("#1a1420"))
    p.sword(82, 86, 26, 18, 9, blade=hexc("#ff9a8a"), hilt=hexc("#6a1a1a"))


def soul_blade_cut(p):
    """魂刃·斩魄: the soul blade cutting through a spirit."""
    p.wisp(38, 58, 12, hexc("#a0c8ff"))
    p.sword(76, 86, 28, 16, 9, blade=hexc("#d8c8ff"), hilt=hexc("#5a3a8a"))
    p.line(20, 40, 64, 70, 2.4, hexc("#ffffff", 230))


def soul_blade_devour(p):
    """魂刃·噬魂: the soul blade drinking souls drawn round it."""
    for k in range(3):
        p.crescent(50, 52, 20 + k * 10, 4, 200 + k * 50, 320 + k * 50, hexc("#d070ff", 200 - k * 40))
    p.sword(34, 84, 66, 18, 9, blade=hexc("#f0d0ff"), hilt=hexc("#5a1a6a"))


def spirit_shield(p):
    """灵盾·守护: the spirit shield, its guarding cross."""
    p.glow(50, 50, 44, hexc("#a0e0ff"), 0.5)
    p.shield(50, 16, 58, 70, hexc("#2a80c0"))
    p.poly([(46, 28), (54, 28), (54, 46), (66, 46), (66, 54), (54, 54), (54, 72), (46, 72), (46, 54), (34, 54),
            (34, 46), (46, 46)], hexc("#fff4d0"))


def spirit_shield_return(p):
    """灵盾·反震: the spirit shield throwing blows back."""
    p.shield(40, 18, 50, 64, hexc("#2aa090"))
    for k in range(3):
        y = 28 + k * 18
        p.line(70, y + 8, 90, y, 3, hexc("#fff4d0"))
        p.poly([(86, y - 6), (94, y - 1), (87, y + 5)], hexc("#fff4d0"))
        p.line(68, y + 10, 74, y + 4, 3, hexc("#ffd060"))



# ---- the passives of the rebirths (never cast: what they raise) --------------------

def heart(p, cx, cy, r, colour):
    """A heart of half width r, its lobes' middle at cy."""
    pts = []
    for k in range(61):
        t = math.pi * 2 * k / 60
        x = 16 * math.sin(t) ** 3
        y = -(13 * math.cos(t) - 5 * math.cos(2 * t) - 2 * math.cos(3 * t) - math.cos(4 * t))
        pts.append((cx + x / 16 * r, cy + y / 16 * r))
    p.poly(pts, colour)


def spirit_body(p):
    """被动·灵体: the spirit body's heart of life beating in its glow, swelling the life it holds."""
    p.glow(50, 50, 44, hexc("#ff9aa8"), 0.7)
    heart(p, 50, 50, 34, hexc("#7a0a1a"))
    heart(p, 50, 48, 30, p.vgrad(hexc("#ff8a8a"), hexc("#c0142a"), 24, 80))
    p.disc(38, 38, 6, (255, 255, 255, 170))
    p.poly([(46, 60), (54, 60), (54, 52), (62, 52), (50, 38), (38, 52), (46, 52)], hexc("#fff4e0"))


def endurance(p):
    """被动·坚韧: a breastplate of heavy plates that holds."""
    metal = hexc("#b8c4d4")
    p.poly([(26, 22), (40, 18), (50, 26), (60, 18), (74, 22), (80, 40), (72, 46), (70, 82), (30, 82), (28, 46),
            (20, 40)], hexc("#2a3040"))
    p.poly([(29, 25), (40, 21), (50, 29), (60, 21), (71, 25), (76, 39), (68, 44), (66, 79), (34, 79), (32, 44),
            (24, 39)], p.vgrad(shade(metal, 0.45), shade(metal, -0.35), 20, 80))
    for y in (50, 60, 70):
        p.line(34, y, 66, y, 2, hexc("#2a3040", 200))
    p.line(50, 30, 50, 46, 2.4, hexc("#2a3040", 200))
    for side in (-1, 1):
        p.disc(50 + side * 21, 30, 5, lambda x, y, d: mix(hexc("#fff0b0"), GOLD, d))


def swiftness(p):
    """被动·迅捷: a winged boot running ahead of its streaks of wind."""
    for k in range(3):
        p.line(8, 50 + k * 11, 30 - k * 5, 50 + k * 11, 3, hexc("#e8fff4", 210 - k * 40))
    leather = hexc("#8a5a30")
    p.poly([(40, 26), (60, 26), (60, 62), (82, 68), (84, 80), (38, 80)],
           p.vgrad(shade(leather, 0.35), shade(leather, -0.3), 26, 80))
    p.poly([(36, 80), (86, 80), (86, 86), (36, 86)], hexc("#3a2410"))
    p.poly([(38, 24), (62, 24), (62, 31), (38, 31)], GOLD)
    p.wing(44, 44, -1, 30, hexc("#e8f8ff"), WHITE)


def armour_break(p):
    """被动·破甲: an arrow driven through a plate of armour, cracking it."""
    plate = hexc("#8a8e9a")
    p.disc(44, 54, 30, lambda x, y, d: mix(shade(plate, 0.4), shade(plate, -0.4), d))
    p.ring(44, 54, 30, 3, hexc("#3a3a48"))
    for x1, y1 in ((20, 40), (28, 78), (58, 82), (68, 44), (40, 26)):
        p.line(44, 54, x1, y1, 2.4, hexc("#1a1a24"))
    p.line(18, 82, 74, 26, 5.5, hexc("#3a1a08"))
    p.line(18, 82, 74, 26, 3.5, hexc("#f0c070"))
    p.poly([(86, 14), (64, 24), (70, 30), (76, 36)], hexc("#3a1a08"))
    p.poly([(84, 16), (67, 25), (75, 33)], hexc("#f4f8ff"))
    for k in range(3):
        x, y = 22 + k * 5, 78 - k * 5
        p.poly([(x, y), (x - 12, y - 2), (x - 8, y + 8)], hexc("#ffe0a0"))
    p.disc(44, 54, 7, lambda x, y, d: mix(hexc("#fff6c0"), hexc("#ff9a30", 0), d))


def spring_return(p):
    """被动·回春: a sprout unfolding its leaves, drops of life rising round it."""
    p.glow(50, 58, 40, hexc("#b0ffb0"), 0.6)
    p.poly([(20, 80), (80, 80), (72, 88), (28, 88)], hexc("#5a3a1a"))
    p.line(50, 82, 50, 44, 4, hexc("#3a8a2a"))
    leaf = hexc("#5ad04a")
    for side in (-1, 1):
        p.poly([(50, 56), (50 + side * 14, 40), (50 + side * 34, 38), (50 + side * 24, 54)],
               p.vgrad(shade(leaf, 0.4), shade(leaf, -0.3), 36, 58))
        p.line(50, 55, 50 + side * 28, 41, 1.4, hexc("#2a6a1a"))
    p.poly([(50, 46), (44, 30), (50, 16), (56, 30)], p.vgrad(shade(leaf, 0.5), leaf, 16, 46))
    for x, y in ((22, 26), (80, 24), (30, 66), (72, 66)):
        p.disc(x, y, 3.6, lambda xx, yy, d: mix(WHITE, hexc("#7af07a"), d))
        p.line(x, y - 4, x, y - 9, 1.4, hexc("#e8ffe0", 200))


def heaven_blessing(p):
    """被动·天佑: heaven's light falling from the clouds round the one it shields."""
    p.poly([(36, 24), (64, 24), (88, 92), (12, 92)], hexc("#fff4c0", 110))
    p.poly([(42, 24), (58, 24), (72, 92), (28, 92)], hexc("#fffae0", 150))
    p.figure(50, 48, 38, hexc("#6a4a10"))
    p.crescent(50, 80, 36, 6, 190, 350, hexc("#ffe890", 230))
    p.cloud(50, 22, 70, hexc("#c8d8f0"))


# ---- the passives of the magic treasures (what a treasure's stages unlock) ---------

def keen_edge(p):
    """法宝·锋芒: a flying sword's point flashing with a four-pointed glint."""
    p.glow(62, 38, 30, hexc("#fff0c0"), 0.6)
    p.sword(20, 84, 66, 34, 9)
    for dx, dy in ((1, 0), (0, 1), (-1, 0), (0, -1)):
        p.poly([(66 + dx * 26, 34 + dy * 26), (66 + dy * 5, 34 - dx * 5), (66 - dy * 5, 34 + dx * 5)], WHITE)
    p.disc(66, 34, 6, lambda x, y, d: mix(WHITE, hexc("#ffe070"), d))


def golden_armour(p):
    """法宝·金甲: a golden shield with the trigram's three bars across it."""
    p.shield(50, 16, 60, 72, hexc("#e0a020"), hexc("#6a4008"))
    for k, broken in enumerate((False, True, False)):
        y = 36 + k * 12
        if broken:
            p.line(34, y, 45, y, 5, hexc("#5a3000"))
            p.line(55, y, 66, y, 5, hexc("#5a3000"))
        else:
            p.line(34, y, 66, y, 5, hexc("#5a3000"))
    p.disc(38, 26, 4, (255, 255, 255, 180))


def long_life(p):
    """法宝·长生: the peach of long life on its two leaves."""
    leaf = hexc("#4ab040")
    for side in (-1, 1):
        p.poly([(50, 70), (50 + side * 30, 74), (50 + side * 36, 86), (50 + side * 12, 84)],
               p.vgrad(shade(leaf, 0.3), shade(leaf, -0.3), 70, 86))
    p.disc(50, 50, 28, lambda x, y, d: mix(hexc("#ffe0c0"), hexc("#f04a6a"), d ** 0.8))
    p.poly([(50, 14), (38, 34), (50, 30), (62, 34)], hexc("#f86a8a"))
    p.line(50, 24, 50, 74, 2, hexc("#c02a4a", 160))
    p.disc(40, 40, 6, (255, 255, 255, 170))


def spirit_link(p):
    """法宝·通灵: anger flowing into the hero: a red flame drawn up a spiral."""
    for k in range(30):
        t = k / 29
        a = t * math.pi * 3.2
        r = 34 * (1 - t) + 6
        p.disc(50 + math.cos(a) * r, 54 + math.sin(a) * r * 0.7, 2 + 3 * t, hexc("#ffb060", int(90 + 160 * t)))
    p.flame(50, 70, 34, 50, (hexc("#ff4020"), hexc("#a00010")), (hexc("#fff0a0"), hexc("#ffa020")))


def guardian(p):
    """法宝·护主: a figure safe under a dome of light that turns the blows aside."""
    p.disc(50, 56, 38, lambda x, y, d: hexc("#a0e0ff", int(40 + 120 * d ** 3)))
    p.ring(50, 56, 38, 3, hexc("#e0f8ff"))
    p.figure(50, 40, 40, hexc("#1a3050"))
    for x0, y0 in ((10, 10), (90, 12), (86, 90)):
        p.line(x0, y0, x0 + (50 - x0) * 0.22, y0 + (56 - y0) * 0.22, 4, hexc("#ff6040"))
        p.disc(x0 + (50 - x0) * 0.3, y0 + (56 - y0) * 0.3, 4, WHITE)


def true_sight(p):
    """法宝·破妄: the eye that sees through, a bolt striking from its gaze."""
    p.poly([(12, 42), (30, 26), (50, 20), (70, 26), (88, 42), (70, 58), (50, 64), (30, 58)], hexc("#fff4e0"))
    p.disc(50, 42, 16, lambda x, y, d: mix(hexc("#ffd040"), hexc("#c06000"), d))
    p.disc(50, 42, 7, hexc("#201008"))
    p.disc(46, 38, 3, WHITE)
    p.bolt(56, 60, 32, 22, hexc("#fff060"), hexc("#804000"))


def demon_seal(p):
    """法宝·镇邪: a demon's skull held down under a talisman's red seal."""
    p.skull(50, 40, 24, hexc("#d8d0c0"), hexc("#301820"))
    p.poly([(40, 8), (60, 8), (62, 90), (38, 90)], hexc("#f0d060"))
    p.poly([(42, 10), (58, 10), (60, 88), (40, 88)], p.vgrad(hexc("#fff4a0"), hexc("#e0b030"), 10, 88))
    for k in range(4):
        y = 22 + k * 16
        p.line(45, y, 55, y + 6, 2.6, hexc("#c01010"))
        p.line(55, y, 45, y + 6, 2.6, hexc("#c01010"))
    p.disc(50, 80, 7, hexc("#d01818"))


def gather_spirit(p):
    """法宝·聚灵: motes of spirit drawn in from all round to a glowing pearl."""
    p.glow(50, 50, 40, hexc("#c0a0ff"), 0.6)
    for k in range(8):
        a = math.radians(k * 45 + 20)
        for j in range(3):
            r = 40 - j * 9
            p.disc(50 + math.cos(a) * r, 50 + math.sin(a) * r, 2.4 + j, hexc("#e8e0ff", 120 + 45 * j))
    p.disc(50, 50, 16, lambda x, y, d: mix(WHITE, hexc("#8a50e0"), d))
    p.disc(45, 45, 4, (255, 255, 255, 220))


# ---- the passives of the marriage rings' transformations ---------------------------

def one_heart(p):
    """仙侣·同心: two hearts grown into one on a shield the blows glance off."""
    p.shield(50, 16, 64, 72, hexc("#b0306a"))
    heart(p, 42, 44, 15, hexc("#ffe0ea"))
    heart(p, 58, 46, 15, p.vgrad(hexc("#ff9ab8"), hexc("#d02a5a"), 34, 66))
    for side in (-1, 1):
        p.line(50 + side * 24, 74, 50 + side * 36, 84, 3, hexc("#fff0c0"))
        p.line(50 + side * 28, 66, 50 + side * 40, 70, 3, hexc("#fff0c0"))
    p.disc(36, 28, 4, (255, 255, 255, 160))


def wing_to_wing(p):
    """仙侣·比翼: two wings flying side by side, the sword they raise between them."""
    p.glow(50, 46, 40, hexc("#c8dcff"), 0.6)
    p.wing(44, 56, -1, 38, hexc("#4a6ad0"), WHITE)
    p.wing(56, 56, 1, 38, hexc("#4a6ad0"), WHITE)
    p.sword(50, 88, 50, 10, 9)


def bound_for_ever(p):
    """仙侣·永结: two rings bound for ever over a heart swelling with life."""
    p.glow(50, 50, 44, hexc("#ffb0a0"), 0.6)
    heart(p, 50, 42, 32, p.vgrad(hexc("#ff9a8a"), hexc("#b0102a"), 18, 80))
    p.ring(40, 56, 13, 4.5, GOLD)
    p.ring(60, 56, 13, 4.5, hexc("#fff4c0"))
    p.line(48, 44, 52, 44, 4.5, GOLD)
    p.poly([(71, 14), (77, 14), (77, 20), (83, 20), (83, 26), (77, 26), (77, 32), (71, 32), (71, 26), (65, 26),
            (65, 20), (71, 20)], hexc("#fff4e0"))


# ---- the holy spirits' skills: the blue phoenix's feather, the white beast's horn, the
# winged dragon's claws, scales and rain; each guards, strikes or heals ------------------

def feather(p, x0, y0, x1, y1, width, vane, eye):
    """A long tail feather from its quill (x0, y0) to its tip, an eye near the tip."""
    dx, dy = x1 - x0, y1 - y0
    n = math.hypot(dx, dy) or 1.0
    ux, uy, px, py = dx / n, dy / n, -dy / n, dx / n
    left, right = [], []
    for k in range(21):
        t = 0.12 + 0.88 * k / 20
        w = width / 2 * math.sin(math.pi * min(1.0, t * 1.05)) ** 0.6
        cx, cy = x0 + dx * t, y0 + dy * t
        left.append((cx + px * w, cy + py * w))
        right.append((cx - px * w, cy - py * w))
    p.poly(left + right[::-1], p.vgrad(shade(vane, 0.4), shade(vane, -0.3), min(y0, y1), max(y0, y1)))
    p.line(x0, y0, x0 + dx * 0.96, y0 + dy * 0.96, 1.6, hexc("#f8f0d0"))
    ex, ey = x0 + dx * 0.74, y0 + dy * 0.74
    p.disc(ex, ey, width * 0.24, lambda x, y, d: mix(hexc("#ffe070"), hexc("#1a3a8a"), min(1.0, d * 1.3)))
    p.disc(ex, ey, width * 0.09, eye)


def horn(p, x0, y0, x1, y1, width, colour):
    """A ringed horn from its root (x0, y0) curving to its point."""
    dx, dy = x1 - x0, y1 - y0
    n = math.hypot(dx, dy) or 1.0
    px, py = -dy / n, dx / n
    left, right = [], []
    for k in range(17):
        t = k / 16
        bend = math.sin(math.pi * t) * n * 0.12
        cx, cy = x0 + dx * t + px * bend, y0 + dy * t + py * bend
        w = width / 2 * (1 - t)
        left.append((cx + px * w, cy + py * w))
        right.append((cx - px * w, cy - py * w))
    p.poly(left + right[::-1], p.vgrad(shade(colour, 0.3), shade(colour, -0.25), min(y0, y1), max(y0, y1)))
    for k in range(1, 5):
        a, b = left[k * 3], right[k * 3]
        p.line(a[0], a[1], b[0], b[1], 1.4, shade(colour, -0.45))


def drop(p, cx, cy, r, colour):
    """A drop of water, round below and pointed above."""
    pts = [(cx + math.cos(math.radians(a)) * r, cy + math.sin(math.radians(a)) * r) for a in range(-30, 211, 12)]
    p.poly([(cx, cy - r * 2.1)] + pts, p.vgrad(shade(colour, 0.5), shade(colour, -0.2), cy - r * 2, cy + r))


def cross(p, cx, cy, r, colour):
    """The healer's cross, r from its middle to its arms' ends."""
    w = r * 0.36
    p.poly([(cx - w, cy - r), (cx + w, cy - r), (cx + w, cy - w), (cx + r, cy - w), (cx + r, cy + w), (cx + w, cy + w),
            (cx + w, cy + r), (cx - w, cy + r), (cx - w, cy + w), (cx - r, cy + w), (cx - r, cy - w), (cx - w, cy - w)],
           colour)


def rising_motes(p, colour):
    for x, y in ((20, 70), (28, 46), (78, 66), (72, 40), (50, 84)):
        p.disc(x, y, 3.2, lambda xx, yy, d: mix(WHITE, colour, d))
        p.line(x, y - 4, x, y - 10, 1.4, hexc("#f0ffe8", 200))


def luan_guard(p):
    """青鸾·灵护: the blue phoenix folding its wings round the one it guards."""
    p.glow(50, 52, 42, hexc("#a0d8ff"), 0.6)
    p.figure(50, 40, 40, hexc("#1a2a4a"))
    for side in (-1, 1):
        p.wing(50 + side * 4, 30, side, 36, hexc("#2a8ad0"), hexc("#c8f0ff"))
        feather(p, 50 + side * 8, 30, 50 + side * 34, 86, 12, hexc("#3a9ae0"), hexc("#102050"))


def luan_strike(p):
    """青鸾·灵击: a phoenix feather flung like a dart, bursting where it strikes."""
    for k in range(3):
        p.line(10 + k * 4, 70 - k * 12, 28 + k * 4, 60 - k * 12, 2.4, hexc("#d8f4ff", 200))
    feather(p, 16, 84, 66, 30, 18, hexc("#2a9ae0"), hexc("#102050"))
    p.glow(72, 26, 18, hexc("#fff0a0"), 0.9)
    for k in range(8):
        a = math.radians(k * 45 + 22)
        p.line(72 + math.cos(a) * 6, 26 + math.sin(a) * 6, 72 + math.cos(a) * 16, 26 + math.sin(a) * 16, 2.4,
               hexc("#fff4c0"))


def luan_heal(p):
    """青鸾·灵愈: a phoenix feather shedding drops of life."""
    p.glow(50, 50, 42, hexc("#b0ffc0"), 0.6)
    feather(p, 34, 86, 62, 12, 26, hexc("#30b0c0"), hexc("#0a3040"))
    rising_motes(p, hexc("#60e070"))
    cross(p, 72, 70, 10, hexc("#fff8e0"))


def baize_guard(p):
    """白泽·灵护: the white beast's horn on a shield."""
    p.shield(50, 14, 64, 74, hexc("#d8dce8"), rim=hexc("#a07a30"))
    horn(p, 40, 70, 60, 22, 16, hexc("#fff8e8"))
    p.disc(38, 26, 4, (255, 255, 255, 180))


def baize_strike(p):
    """白泽·灵击: the white beast's horn goring ahead, a burst where it strikes."""
    p.glow(74, 50, 20, hexc("#fff0b0"), 0.9)
    horn(p, 14, 70, 78, 44, 26, hexc("#fff6e0"))
    for k in range(7):
        a = math.radians(k * 52)
        p.line(78 + math.cos(a) * 6, 46 + math.sin(a) * 6, 78 + math.cos(a) * 18, 46 + math.sin(a) * 18, 2.6,
               hexc("#ffe070"))
    for y in (24, 84):
        p.line(16, y, 44, y - 6, 2.2, hexc("#ffffff", 180))


def baize_heal(p):
    """白泽·灵愈: a pair of the white beast's horns round a healing light."""
    p.glow(50, 60, 34, hexc("#c0ffc0"), 0.8)
    horn(p, 40, 50, 18, 12, 14, hexc("#fff6e0"))
    horn(p, 60, 50, 82, 12, 14, hexc("#fff6e0"))
    p.disc(50, 64, 18, lambda x, y, d: mix(hexc("#e8ffe0"), hexc("#40b050"), d))
    cross(p, 50, 64, 12, WHITE)


def dragon_guard(p):
    """应龙·灵护: the winged dragon's scales laid in a round guard."""
    p.glow(50, 50, 44, hexc("#80c0ff"), 0.5)
    p.disc(50, 50, 36, lambda x, y, d: mix(hexc("#3aa070"), hexc("#0a3a2a"), d))
    for row in range(5):
        for k in range(6):
            x, y = 20 + k * 12 + (6 if row % 2 else 0), 26 + row * 11
            if math.hypot(x - 50, y - 48) > 30:
                continue
            p.crescent(x, y - 4, 7, 3.5, 20, 160, hexc("#c8ffe0", 220), steps=12)
    p.ring(50, 50, 36, 4, GOLD)


def dragon_strike(p):
    """应龙·灵击: the winged dragon's claws raking three red wounds."""
    for k in range(3):
        x = 30 + k * 16
        p.line(x + 2, 16 + k * 2, x - 16, 80 + k * 2, 6, hexc("#5a0a0a", 170))
        p.line(x, 14 + k * 2, x - 18, 78 + k * 2, 4, hexc("#ff6a4a"))
    for k in range(3):
        x = 64 + k * 9
        p.poly([(x - 4, 22 + k * 6), (x + 4, 22 + k * 6), (x - 2, 50 + k * 6)], hexc("#f4ecd8"))
    p.poly([(56, 18), (92, 24), (88, 40), (60, 34)], hexc("#2a7a4a"))


def dragon_heal(p):
    """应龙·灵愈: the rain the winged dragon calls, a drop of life under its cloud."""
    p.cloud(50, 24, 64, hexc("#3a6a9a"))
    for x in (22, 34, 68, 80):
        p.line(x, 42, x - 3, 52, 2, hexc("#a0e0ff"))
    drop(p, 50, 66, 18, hexc("#3ab0e0"))
    cross(p, 50, 66, 9, hexc("#f0fff0"))


# ---- the magic weapons' spirits: attack or defence in one to three grades -----------

def attack_spirit(grade):
    """攻之灵: the attack spirit's swords, one more for every grade, in its red fire."""
    def draw(p):
        p.flame(50, 88, 64, 78, (hexc("#ff9040", 200), hexc("#c01010", 200)), (hexc("#ffd0a0", 160), hexc("#ff6030", 160)))
        spread = {1: (0,), 2: (-22, 22), 3: (-34, 0, 34)}[grade]
        for a in spread:
            t = math.radians(a - 90)
            p.sword(50 - math.cos(t) * 30, 58 - math.sin(t) * 30, 50 + math.cos(t) * 42, 58 + math.sin(t) * 42, 8)
    return draw


def defence_spirit(grade):
    """防之灵: the defence spirit's shields, one more for every grade, in its blue light."""
    def draw(p):
        p.glow(50, 50, 44, hexc("#80c0ff"), 0.6)
        place = {1: ((50, 18, 56),), 2: ((36, 24, 46), (64, 24, 46)), 3: ((30, 36, 38), (70, 36, 38), (50, 14, 42))}[grade]
        for cx, top, w in place:
            p.shield(cx, top, w, w * 1.18, hexc("#2a70c0"))
            p.disc(cx, top + w * 0.45, w * 0.12, lambda x, y, d: mix(WHITE, hexc("#80d0ff"), d))
    return draw


# ---- the ancient artifacts' skills: the sea-calming pillar's and the flying knives' -----

def waves(p, y, colour, crests=4):
    """A band of sea below y, its crests curling."""
    top = [(10 + 80 * k / 48, y - 5 * abs(math.sin(math.pi * crests * k / 48))) for k in range(49)]
    p.poly(top + [(90, 92), (10, 92)], p.vgrad(shade(colour, 0.35), shade(colour, -0.4), y - 5, 92))
    for k in range(crests):
        x = 10 + 80 * (k + 0.5) / crests
        p.crescent(x, y + 2, 6, 2.5, 200, 340, hexc("#e8f8ff", 220), steps=10)


def pillar(p, cx, top, bottom, w):
    """The sea-calming pillar, its gold bands at both ends."""
    iron = hexc("#3a3a48")
    p.poly([(cx - w / 2, top), (cx + w / 2, top), (cx + w / 2, bottom), (cx - w / 2, bottom)],
           lambda x, y: mix(shade(iron, 0.5), shade(iron, -0.3), abs(x / p.s - cx) / (w / 2)))
    for y in (top, bottom - 7):
        p.poly([(cx - w / 2 - 2, y), (cx + w / 2 + 2, y), (cx + w / 2 + 2, y + 7), (cx - w / 2 - 2, y + 7)], GOLD)


def knife(p, x0, y0, x1, y1, width, blade=STEEL):
    """A flying knife: a short leaf blade with a red tassel at its ring."""
    dx, dy = x1 - x0, y1 - y0
    n = math.hypot(dx, dy) or 1.0
    px, py = -dy / n * width / 2, dx / n * width / 2
    mx, my = x0 + dx * 0.55, y0 + dy * 0.55
    p.poly([(x0, y0), (mx + px, my + py), (x1, y1), (mx - px, my - py)], blade)
    p.poly([(x0, y0), (x1, y1), (mx - px, my - py)], shade(blade, -0.25))
    p.ring(x0 - dx / n * 3, y0 - dy / n * 3, 3, 1.6, GOLD)
    p.line(x0 - dx / n * 6, y0 - dy / n * 6, x0 - dx / n * 14 + py * 0.6, y0 - dy / n * 14 - px * 0.6, 2.6,
           hexc("#d02020"))


def quell_tide(p):
    """定海·镇潮: the pillar driven into the sea, the tide calmed round it, life swelling."""
    waves(p, 66, hexc("#2a70b0"))
    pillar(p, 50, 12, 80, 16)
    heart(p, 76, 26, 10, hexc("#ff6a7a"))


def dark_armour(p):
    """定海·玄甲: the black tortoise's shell of six-sided plates."""
    shell = hexc("#3a4a3a")
    p.disc(50, 52, 34, lambda x, y, d: mix(shade(shell, 0.3), shade(shell, -0.4), d))
    for cx, cy in ((50, 52), (50, 32), (50, 72), (33, 42), (67, 42), (33, 62), (67, 62)):
        hexagon = [(cx + math.cos(math.radians(a)) * 9, cy + math.sin(math.radians(a)) * 9) for a in range(0, 360, 60)]
        p.poly(hexagon, hexc("#8aa078"))
        p.poly([(cx + (x - cx) * 0.7, cy + (y - cy) * 0.7) for x, y in hexagon], hexc("#5a7050"))
    p.ring(50, 52, 34, 3, GOLD)


def turn_wave(p):
    """定海·回澜: a great wave rolled back from a raised palm of water, blows losing their force."""
    sea = hexc("#2a80c0")
    p.crescent(50, 54, 36, 16, 120, 380, p.vgrad(shade(sea, 0.5), shade(sea, -0.3), 18, 90))
    p.crescent(50, 54, 24, 8, 140, 360, hexc("#e0f6ff", 220))
    for k in range(3):
        y = 40 + k * 10
        p.line(50, y, 66, y, 3, hexc("#ffe0a0"))
        p.poly([(48, y - 5), (40, y), (48, y + 5)], hexc("#ffe0a0"))


def hold_fast(p):
    """定海·坚守: a tower of stone standing fast in the sea."""
    stone = hexc("#a89878")
    waves(p, 76, hexc("#2a70b0"), crests=3)
    p.poly([(32, 80), (36, 30), (64, 30), (68, 80)], p.vgrad(shade(stone, 0.4), shade(stone, -0.3), 30, 80))
    for k in range(4):
        x = 34 + k * 9
        p.poly([(x, 30), (x, 20), (x + 6, 20), (x + 6, 30)], shade(stone, 0.2))
    for y in (44, 58):
        p.line(36, y, 64, y, 1.4, shade(stone, -0.5))
    p.poly([(45, 80), (45, 66), (50, 61), (55, 66), (55, 80)], hexc("#2a1a10"))


def boundless(p):
    """定海·无量: the sea without end under a great heart of life."""
    p.glow(50, 40, 36, hexc("#ffc0c8"), 0.6)
    waves(p, 70, hexc("#1a5aa0"), crests=5)
    heart(p, 50, 34, 24, p.vgrad(hexc("#ffa0a0"), hexc("#c01a30"), 14, 62))
    for k in range(40):
        t = math.pi * 2 * k / 40
        d = 1 + math.sin(t) ** 2
        p.disc(50 + 22 * math.cos(t) / d, 64 + 22 * math.sin(t) * math.cos(t) / d, 2.2, GOLD)


def cut_spirit(p):
    """飞刀·斩魄: a flying knife slicing a spirit in two."""
    p.wisp(38, 56, 12, hexc("#a0ffd0"))
    p.line(14, 80, 86, 20, 2.6, hexc("#ffffff", 230))
    knife(p, 30, 70, 82, 22, 12)


def chase_shadow(p):
    """飞刀·追影: a flying knife so fast its after-images trail it, a critical flash ahead."""
    for k, alpha in enumerate((60, 120, 255)):
        x = 8 + k * 14
        knife(p, x + 8, 76 - k * 6, x + 50, 40 - k * 6, 15, blade=hexc("#e8eef8")[:3] + (alpha,))
    p.glow(80, 26, 16, hexc("#ffe060"), 0.9)
    p.poly([(80, 10), (84, 22), (96, 26), (84, 30), (80, 42), (76, 30), (64, 26), (76, 22)], hexc("#fff4a0"))


def break_army(p):
    """飞刀·破军: a flying knife through an army's banner, tearing it."""
    p.line(30, 14, 30, 88, 3, hexc("#6a4a2a"))
    p.poly([(32, 16), (80, 22), (74, 40), (80, 58), (32, 52)], p.vgrad(hexc("#e04a3a"), hexc("#901a1a"), 16, 58))
    p.poly([(54, 30), (60, 36), (52, 40), (58, 46)], hexc("#2a0a0a"))
    knife(p, 24, 78, 76, 30, 12)


def lock_fate(p):
    """飞刀·锁命: a flying knife that never misses, in the target's heart."""
    for r, colour in ((34, "#f4ecd8"), (26, "#d03030"), (18, "#f4ecd8"), (10, "#d03030")):
        p.disc(50, 50, r, hexc(colour))
    knife(p, 84, 16, 52, 48, 11)


def slay_immortal(p):
    """飞刀·诛仙: the four flying knives of the slaying array closing on one point."""
    p.glow(50, 50, 30, hexc("#ff6040"), 0.8)
    for k in range(4):
        a = math.radians(45 + k * 90)
        knife(p, 50 + math.cos(a) * 40, 50 + math.sin(a) * 40, 50 + math.cos(a) * 8, 50 + math.sin(a) * 8, 11,
              blade=hexc("#fff0e8"))
    p.disc(50, 50, 5, lambda x, y, d: mix(WHITE, hexc("#ff4020"), d))


def resonance(p):
    """神墟·共鸣: two divine artifacts ringing together, their waves meeting, life rising."""
    p.glow(50, 50, 30, hexc("#fff0b0"), 0.7)
    for k in range(3):
        p.ring(50, 50, 14 + k * 9, 2.6, hexc("#fff4c0", 230 - k * 60))
    p.sword(22, 86, 40, 14, 10, blade=hexc("#c0e8ff"))
    p.sword(78, 86, 60, 14, 10, blade=hexc("#ffd0a0"))
    heart(p, 50, 48, 12, hexc("#ff5a6a"))


# Icon id: (the skill's name in the skill table, what it shows, the medallion's hue).
SKILLS = {
    1: ("普攻一", strike(1), 0.58),
    2: ("普攻二", strike(2), 0.52),
    3: ("普攻三", strike(3), 0.64),
    4: ("普攻四", strike(4), 0.70),
    5: ("剑气纵横", sword_wave, 0.50),
    6: ("雷霆万钧", thunder_cloud, 0.76),
    7: ("影遁", shadow_dash, 0.84),
    8: ("万剑归宗", sword_rain, 0.10),
    21: ("法宝", treasure, 0.34),
    22: ("怒气技", fist, 0.00),
    101: ("法宝·乾坤", trigrams, 0.08),
    102: ("法宝·阴阳", taiji, 0.62),
    280: ("龙魂.攻", dragon_claw, 0.03),
    281: ("龙魂.守", dragon_scales, 0.56),
    403: ("无限手套", gauntlet, 0.74),
    501: ("子女合击", together, 0.92),
    601: ("变身·斩", cleave, 0.98),
    602: ("变身·破", shockwave, 0.07),
    603: ("变身·护体", golden_bell, 0.13),
    604: ("变身·裂空", rift, 0.80),
    611: ("魔变·噬魂", devour, 0.30),
    612: ("魔变·幽冥", netherworld, 0.72),
    651: ("圣体·不灭", lotus, 0.40),
    652: ("法相·焚天", fire, 0.02),
    653: ("法相·炎翼", fire_wings, 0.06),
    729: ("被动·灵光", spirit_light, 0.54),
    730: ("连环斩", chain_slash, 0.96),
    731: ("神变·雷霆", thunder_hammer, 0.66),
    732: ("天雷引", thunder_call, 0.78),
    751: ("魂刃·破军", soul_blade_break, 0.01),
    752: ("魂刃·斩魄", soul_blade_cut, 0.68),
    753: ("魂刃·噬魂", soul_blade_devour, 0.82),
    757: ("灵盾·守护", spirit_shield, 0.58),
    758: ("灵盾·反震", spirit_shield_return, 0.46),
}
# The other sex's base skills show the same pictures.
SAME_AS = {11: 1, 12: 2, 13: 3, 14: 4, 15: 5, 16: 6, 17: 7, 18: 8}
# The rebirths' passives, 72 x 72 like the skill window's normal attack.
PASSIVES = {
    701: ("被动·灵体", spirit_body, 0.98),
    702: ("被动·坚韧", endurance, 0.60),
    703: ("被动·迅捷", swiftness, 0.44),
    704: ("被动·破甲", armour_break, 0.05),
    705: ("被动·回春", spring_return, 0.30),
    706: ("被动·天佑", heaven_blessing, 0.14),
}
# The magic treasures' passives, 72 x 72 like the rebirths' ones.
TREASURE_PASSIVES = {
    121: ("法宝·锋芒", keen_edge, 0.04),
    122: ("法宝·金甲", golden_armour, 0.12),
    123: ("法宝·长生", long_life, 0.34),
    124: ("法宝·通灵", spirit_link, 0.98),
    125: ("法宝·护主", guardian, 0.56),
    126: ("法宝·破妄", true_sight, 0.70),
    127: ("法宝·镇邪", demon_seal, 0.88),
    128: ("法宝·聚灵", gather_spirit, 0.76),
}
# The ring transformations' passives, 72 x 72 in the marriage's ring page.
RING_PASSIVES = {
    707: ("仙侣·同心", one_heart, 0.92),
    708: ("仙侣·比翼", wing_to_wing, 0.62),
    709: ("仙侣·永结", bound_for_ever, 0.08),
}
# The holy spirits' skills, 72 x 72 like the holy spirit window's skill buttons (a larger
# picture would be nine-sliced down to them, its disc squared off).
SPIRIT_SKILLS = {
    760: ("青鸾·灵护", luan_guard, 0.56),
    761: ("青鸾·灵击", luan_strike, 0.60),
    762: ("青鸾·灵愈", luan_heal, 0.48),
    763: ("白泽·灵护", baize_guard, 0.10),
    764: ("白泽·灵击", baize_strike, 0.04),
    765: ("白泽·灵愈", baize_heal, 0.30),
    766: ("应龙·灵护", dragon_guard, 0.40),
    767: ("应龙·灵击", dragon_strike, 0.98),
    768: ("应龙·灵愈", dragon_heal, 0.64),
}
# The magic weapons' spirit skills, 92 x 92 in the magic weapon window.
WEAPON_SPIRITS = {
    780: ("攻之灵·1重", attack_spirit(1), 0.02),
    781: ("攻之灵·2重", attack_spirit(2), 0.06),
    782: ("攻之灵·3重", attack_spirit(3), 0.94),
    783: ("防之灵·1重", defence_spirit(1), 0.58),
    784: ("防之灵·2重", defence_spirit(2), 0.64),
    785: ("防之灵·3重", defence_spirit(3), 0.72),
}
# The ancient artifacts' skills, 64 x 64 in the artifact window's skill row.
ARTIFACT_SKILLS = {
    217: ("定海·镇潮", quell_tide, 0.55),
    218: ("定海·玄甲", dark_armour, 0.36),
    219: ("定海·回澜", turn_wave, 0.52),
    220: ("定海·坚守", hold_fast, 0.10),
    221: ("定海·无量", boundless, 0.60),
    222: ("飞刀·斩魄", cut_spirit, 0.78),
    223: ("飞刀·追影", chase_shadow, 0.70),
    224: ("飞刀·破军", break_army, 0.12),
    225: ("飞刀·锁命", lock_fate, 0.30),
    226: ("飞刀·诛仙", slay_immortal, 0.96),
    402: ("神墟·共鸣", resonance, 0.14),
}
# The passives and spirit skills other windows show, with the size each shows them at.
OTHER_SKILLS = ((RING_PASSIVES, 72), (SPIRIT_SKILLS, 72), (WEAPON_SPIRITS, 92), (ARTIFACT_SKILLS, 64))
# The transformation button's icon when no transformation gives its skill.
FALLBACKS = {368: ("变身", transform, 0.12)}
# The normal attack's icon in the skill window, for sex 0 (n_1) and sex 1
# (n_2), 72 x 72: in the colours of the two sexes' heads.
NORMAL_ATTACKS = {"n_1": 0.6, "n_2": 0.9}
# The treasure buttons of the HUD show the treasure skills' pictures, smaller.
TREASURE_BUTTONS = (101, 102)


def skill_records():
    """Skill id: (name, icon id) of every record of the skill table."""
    records = {}
    for path in glob.glob(os.path.join(RES, "data", "config", "skill", "SkillConfig*.json")):
        with open(path, encoding="utf-8") as f:
            for row in json.load(f).values():
                if isinstance(row, dict) and "iconID" in row and "id" in row:
                    records[int(row["id"])] = (row.get("name", ""), int(row["iconID"]))
    return records


def icon(size, draw, hue):
    """The medallion of the hue with the picture inside its rim."""
    img = medallion(size, hue, 0)
    layer = art.Image(size, size)
    draw(Pen(layer))
    c = size / 2
    inside = c - 5  # the middle of the rim
    for y in range(size):
        for x in range(size):
            cover = min(1.0, inside - math.hypot(x + 0.5 - c, y + 0.5 - c) + 0.5)
            if cover > 0:
                img.blend(x, y, layer.get(x, y), cover)
    img.ring(c, c, c - 3, 4, hexc("#f0d890"))
    return img


def main():
    records = skill_records()
    names = {}
    for name, icon_id in records.values():
        names.setdefault(icon_id, set()).add(name)
    named = list(SKILLS.items()) + list(PASSIVES.items()) + list(TREASURE_PASSIVES.items())
    for table, _ in OTHER_SKILLS:
        named += list(table.items())
    for icon_id, (name, _, _) in sorted(named):
        if name not in names.get(icon_id, ()):
            sys.exit("icon %d: the skill table has no skill %s with it (it names %s)" %
                     (icon_id, name, "/".join(sorted(names.get(icon_id, ()))) or "none"))
    for copy, original in SAME_AS.items():
        if records.get(copy, ("", 0))[0] != records.get(original, ("", 0))[0]:
            sys.exit("skill %d: not the same skill as %d in the skill table" % (copy, original))
    for icon_id, (_, draw, hue) in sorted(list(SKILLS.items()) + list(FALLBACKS.items())):
        picture = icon(86, draw, hue)
        objectart.save("icon/skill/%d.png" % icon_id, picture)
        for copy, original in SAME_AS.items():
            if original == icon_id:
                objectart.save("icon/skill/%d.png" % copy, picture)
    for icon_id, (_, draw, hue) in sorted(list(PASSIVES.items()) + list(TREASURE_PASSIVES.items())):
        objectart.save("icon/skill/%d.png" % icon_id, icon(72, draw, hue))
    for table, size in OTHER_SKILLS:
        for icon_id, (_, draw, hue) in sorted(table.items()):
            objectart.save("icon/skill/%d.png" % icon_id, icon(size, draw, hue))
    for name, hue in sorted(NORMAL_ATTACKS.items()):
        objectart.save("icon/skill/%s.png" % name, icon(72, normal_attack, hue))
    for icon_id in TREASURE_BUTTONS:
        _, draw, hue = SKILLS[icon_id]
        objectart.save("icon/skill/f_%d.png" % icon_id, icon(64, draw, hue))


if __name__ == "__main__":
    main()
