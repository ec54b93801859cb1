"""The icons of the activity calendar and the activity hall, each a small
picture of what the activity is, in the style of the feature icons
(res/icon/make_icons.py): a framed disc in the activity's colour with a
pictogram on it.

- the timed activities 1 to 19 (ui/common_/activity_icon/2/activity<id>.png,
  48 x 48; the HUD's running or next activity and the hall's timed rows),
  read from the timed activities' table (config/activity/activityDes.json);
- the daily rows 1 to 14 (ui/common_/activity_icon/1/fuben<id>.png, 80 x 80,
  shown through a round mask), read from config/activity/fubenDes.json;
- the activeness targets' kinds 1 to 12 (ui/activity/icon/taget_icon<kind>.png,
  60 x 60): the kind's activity wears the same pictogram as in the daily rows;
- the title plate of each timed activity's detail window
  (ui/activity/title<id>.png, 240 x 48): the activity's name;
- the picture of each timed activity's detail window
  (async_ui/duli_activity/<id>.jpg, 480 x 300, PNG data): its pictogram
  drawn large over an altar stone in the activity's colour.

Every pictogram is drawn on a 64 x 64 canvas and reduced to the icon by
averaging, so it stays smooth at the HUD's size. Deterministic; run from
anywhere: python3 res/ui/activity/make_art.py"""
import importlib.util
import json
import math
import os
import sys

HERE = os.path.dirname(os.path.abspath(__file__))
UI = os.path.dirname(HERE)
RES = os.path.dirname(UI)
sys.path.insert(0, UI)

import cjktext  # noqa: E402
import objectart  # noqa: E402

_spec = importlib.util.spec_from_file_location("make_icons", os.path.join(RES, "icon", "make_icons.py"))
icons = importlib.util.module_from_spec(_spec)
_spec.loader.exec_module(icons)

art = objectart.art
Image, hexc, mix, vgrad, flat = art.Image, art.hexc, art.mix, art.vgrad, art.flat
shade, limb = objectart.shade, icons.limb

WHITE = (255, 255, 255, 255)
GOLD = hexc("#e8c060")
PALE = hexc("#fff4d0")
INK = hexc("#2a1a14")


# ---- the icon: a framed disc with a pictogram ------------------------------------------

def reduced(img, size):
    """The picture averaged down (or up) to size x size, alpha weighted."""
    out = Image(size, size)
    k = img.w / size
    for y in range(size):
        for x in range(size):
            acc = [0.0, 0.0, 0.0, 0.0]
            total = 0.0
            y0, y1 = y * k, (y + 1) * k
            x0, x1 = x * k, (x + 1) * k
            for sy in range(int(y0), min(img.h, int(math.ceil(y1)))):
                wy = min(y1, sy + 1) - max(y0, sy)
                for sx in range(int(x0), min(img.w, int(math.ceil(x1)))):
                    w = wy * (min(x1, sx + 1) - max(x0, sx))
                    if w <= 0:
                        continue
                    p = img.get(sx, sy)
                    a = p[3] / 255.0 * w
                    for c in range(3):
                        acc[c] += p[c] * a
                    acc[3] += a
                    total += w
            if acc[3] > 0:
                i = (y * size + x) * 4
                out.px[i:i + 4] = bytes([int(round(acc[0] / acc[3])), int(round(acc[1] / acc[3])),
                                         int(round(acc[2] / acc[3])), int(round(255 * acc[3] / total))])
    return out


def framed(size, colour, picture):
    """The disc of the colour with its gold ring and the pictogram drawn by
    picture(canvas) on a 64 x 64 canvas, over a soft light and a shadow."""
    img = Image(size, size)
    c = size / 2
    img.disc(c, c, c - 1, lambda x, y, d: mix(shade(colour, -0.45), shade(colour, 0.2), d))
    objectart.glow(img, c, c * 0.9, c * 0.8, shade(colour, 0.5), 0.55)
    img.ring(c, c, c - 1, max(2.0, size * 0.06), hexc("#e6c878"))
    canvas = Image(64, 64)
    picture(canvas)
    inner = int(round(size * 0.78))
    small = reduced(canvas, inner)
    o = (size - inner) // 2
    drop = max(1, size // 40)
    for y in range(inner):
        for x in range(inner):
            p = small.get(x, y)
            if p[3]:
                img.blend(o + x + drop, o + y + drop, (0, 0, 0, p[3] * 2 // 5))
    for y in range(inner):
        for x in range(inner):
            p = small.get(x, y)
            if p[3]:
                img.blend(o + x, o + y, p)
    return img


def pasted(picture):
    """A pictogram from a whole picture drawn at 64 x 64."""
    def draw(img):
        objectart.paste(img, picture(64), 0, 0)
    return draw


def star(img, cx, cy, r, colour, points=5, inner=0.45, turn=-math.pi / 2):
    pts = []
    for k in range(points * 2):
        a = turn + k * math.pi / points
        rr = r if k % 2 == 0 else r * inner
        pts.append((cx + rr * math.cos(a), cy + rr * math.sin(a)))
    img.polygon(pts, flat(colour))


def arrow_up(img, cx, top, bottom, half, colour):
    mid = top + (bottom - top) * 0.45
    img.polygon([(cx, top), (cx + half, mid), (cx + half * 0.45, mid), (cx + half * 0.45, bottom),
                 (cx - half * 0.45, bottom), (cx - half * 0.45, mid), (cx - half, mid)], colour)


def person(img, cx, top, scale, robe, skin=hexc("#f2d6be"), hair=hexc("#2a1c1c")):
    """Head and shoulders of a figure whose head's top is at `top`."""
    s = scale
    img.disc(cx, top + 20 * s + 14 * s, 15 * s, lambda x, y, d: mix(shade(robe, 0.25), shade(robe, -0.25), d))
    img.rounded_rect(cx - 15 * s, top + 34 * s, cx + 15 * s, top + 44 * s, 2, flat(shade(robe, -0.1)))
    img.disc(cx, top + 10 * s, 9 * s, lambda x, y, d: hair)
    img.disc(cx, top + 12 * s, 8 * s, lambda x, y, d: mix(skin, shade(skin, -0.15), d))
    img.rounded_rect(cx - 9 * s, top + 2 * s, cx + 9 * s, top + 8 * s, 3 * s, flat(hair))


class Scaled(Image):
    """A canvas k times the pictograms' 64 x 64 that they draw on in their own
    coordinates: every shape is drawn k times larger, so a pictogram comes
    out sharp at the size of a picture."""

    def __init__(self, k):
        super().__init__(64 * k, 64 * k)
        self.k = k

    def polygon(self, points, colour_at):
        k = self.k
        super().polygon([(x * k, y * k) for x, y in points], lambda x, y: colour_at(x / k, y / k))

    def disc(self, cx, cy, r, colour_at):
        k = self.k
        super().disc(cx * k, cy * k, r * k, lambda x, y, d: colour_at(x / k, y / k, d))

    def ring(self, cx, cy, r, width, colour):
        k = self.k
        super().ring(cx * k, cy * k, r * k, width * k, colour)

    def rounded_rect(self, x0, y0, x1, y1, radius, colour_at, border=0, border_colour=None):
        k = self.k
        super().rounded_rect(x0 * k, y0 * k, x1 * k, y1 * k, radius * k, lambda x, y: colour_at(x / k, y / k),
                             border * k, border_colour)


def cut(img, inside):
    """Clears the pixels whose centre inside(x, y) holds, in the pictogram's
    own coordinates (on a scaled canvas too)."""
    k = getattr(img, "k", 1)
    for y in range(img.h):
        for x in range(img.w):
            if inside((x + 0.5) / k, (y + 0.5) / k):
                i = (y * img.w + x) * 4
                img.px[i:i + 4] = bytes(4)


# ---- pictograms -------------------------------------------------------------------------

def gate(img, stone=hexc("#9a94a0")):
    img.rounded_rect(10, 12, 54, 58, 4, vgrad(shade(stone, 0.25), shade(stone, -0.3), 12, 58), 2, shade(stone, -0.55))
    img.rounded_rect(6, 8, 58, 17, 2, vgrad(shade(stone, 0.35), shade(stone, -0.2), 8, 17), 2, shade(stone, -0.55))
    img.disc(32, 32, 12, lambda x, y, d: hexc("#140c1c"))
    img.rounded_rect(20, 32, 44, 58, 0, vgrad(hexc("#140c1c"), hexc("#3a1e50"), 32, 58))


def advance_dungeon(img):
    """A dungeon's gate with a gold arrow rising out of it."""
    gate(img)
    arrow_up(img, 32, 20, 54, 11, vgrad(hexc("#fff2a0"), hexc("#e09a20"), 20, 54))


def team_dungeon(img):
    """Three companions side by side."""
    person(img, 15, 14, 0.78, hexc("#4a8fe0"))
    person(img, 49, 14, 0.78, hexc("#5fbf6a"))
    person(img, 32, 6, 1.0, hexc("#e05a4a"))


def asura_mask(img):
    """The asura's mask: a red face with a third eye, fangs and flames for hair."""
    for k in range(5):
        x = 12 + k * 10
        img.polygon([(x - 6, 26), (x, 4 + (k % 2) * 6), (x + 6, 26)], vgrad(hexc("#ffe060"), hexc("#f05a20"), 4, 26))
    img.disc(32, 36, 20, lambda x, y, d: mix(hexc("#f0604a"), hexc("#a0201a"), d))
    for side in (-1, 1):
        img.polygon([(32 + side * 5, 32), (32 + side * 17, 27), (32 + side * 15, 36), (32 + side * 6, 37)],
                    flat(hexc("#ffe860")))
        img.polygon([(32 + side * 6, 47), (32 + side * 10, 47), (32 + side * 8, 55)], flat(WHITE))
    img.polygon([(32, 20), (35, 26), (32, 32), (29, 26)], flat(hexc("#ffe860")))
    img.rounded_rect(22, 45, 42, 49, 2, flat(hexc("#3a0a08")))


def exp_elixir(img):
    """A jade gourd of experience with sparkles rising from it."""
    icons.gourd(img, hexc("#4ad090"))
    img.rounded_rect(22, 34, 42, 37, 1, flat(hexc("#e0c060")))
    star(img, 50, 14, 7, hexc("#fff8c0"), 4, 0.35)
    star(img, 14, 20, 5, hexc("#fff8c0"), 4, 0.35)
    star(img, 52, 34, 4, hexc("#fff8c0"), 4, 0.35)


def _roof_tier(img, cx, y, half, colour):
    img.polygon([(cx - half - 5, y + 1), (cx - half + 2, y - 6), (cx + half - 2, y - 6), (cx + half + 5, y + 1),
                 (cx + half, y + 3), (cx - half, y + 3)], vgrad(shade(colour, 0.3), shade(colour, -0.3), y - 6, y + 3))


def pagoda(img):
    """A tower of floors, climbed one at a time."""
    wall, roof = hexc("#c84a3a"), hexc("#3a9a8a")
    levels = [(58, 15), (45, 12), (33, 9), (22, 6)]
    for (y, half) in levels:
        img.rounded_rect(32 - half + 2, y - 11, 32 + half - 2, y, 0, vgrad(shade(wall, 0.2), shade(wall, -0.25), y - 11, y))
        img.rounded_rect(31, y - 8, 33, y, 0, flat(hexc("#3a1a10")))
    for (y, half) in levels:
        _roof_tier(img, 32, y - 10, half + 2, roof)
    img.polygon([(30, 12), (34, 12), (32, 2)], flat(hexc("#f0d060")))


def open_chest(img):
    objectart.paste(img, objectart.chest(64, opened=True), 0, 2)


def crossed_blades(img):
    blade, hilt = hexc("#eef2f8"), hexc("#e0b050")
    objectart._sword(img, 12, 54, 52, 10, 7, blade, hilt)
    objectart._sword(img, 52, 54, 12, 10, 7, blade, hilt)


def sect_scroll(img):
    """The sect's order: an open scroll with lines and the sect's red seal."""
    img.rounded_rect(12, 12, 52, 52, 2, vgrad(hexc("#fbf2d8"), hexc("#e0cfa0"), 12, 52))
    for x in (8, 50):
        img.rounded_rect(x, 8, x + 6, 56, 3, vgrad(hexc("#a06a30"), hexc("#5a3a18"), 8, 56))
    for y in (20, 28, 36):
        img.rounded_rect(18, y, 40, y + 3, 1, flat(hexc("#5a4a3a")))
    img.rounded_rect(32, 38, 46, 50, 2, flat(hexc("#c8302a")))
    img.rounded_rect(35, 41, 43, 47, 1, flat(hexc("#ffd0a0")))
    img.rounded_rect(37, 43, 41, 45, 0, flat(hexc("#c8302a")))


def hourglass(img):
    """Time running: an hourglass with its sand half run down."""
    wood = hexc("#8a5a2a")
    img.polygon([(18, 12), (46, 12), (34, 32), (46, 52), (18, 52), (30, 32)], flat(hexc("#d8ecf8", 220)))
    img.polygon([(22, 16), (42, 16), (33, 29), (31, 29)], flat(hexc("#f0c050")))
    img.polygon([(32, 33), (33, 33), (33, 44), (32, 44)], flat(hexc("#f0c050")))
    img.polygon([(22, 50), (42, 50), (32, 40)], flat(hexc("#f0c050")))
    for y in (6, 52):
        img.rounded_rect(12, y, 52, y + 6, 2, vgrad(shade(wood, 0.3), shade(wood, -0.3), y, y + 6))
    for x in (14, 47):
        img.rounded_rect(x, 10, x + 3, 54, 1, flat(shade(wood, -0.2)))


def portal(img):
    """A swirl of the three realms: a violet spiral round a bright eye."""
    for t in range(220):
        a = t / 220 * math.pi * 5
        r = 4 + t / 220 * 22
        img.disc(32 + r * math.cos(a), 32 + r * math.sin(a), 2.6 + t / 220 * 2.4,
                 lambda x, y, d, t=t: mix(hexc("#f6e0ff"), hexc("#8a4ae0"), t / 220))
    img.disc(32, 32, 6, lambda x, y, d: mix(WHITE, hexc("#d8b0ff"), d))
    for k, (x, y) in enumerate(((12, 12), (52, 14), (50, 52))):
        star(img, x, y, 5, hexc("#fff8c0"), 4, 0.35)


def checklist(img):
    """The day's list: a board of three lines, two ticked."""
    img.rounded_rect(12, 8, 52, 58, 4, vgrad(hexc("#fbf2d8"), hexc("#e0cfa0"), 8, 58), 2, hexc("#8a6a3a"))
    img.rounded_rect(24, 4, 40, 12, 3, flat(hexc("#8a6a3a")))
    for k, y in enumerate((20, 32, 44)):
        img.rounded_rect(17, y - 4, 25, y + 4, 1, flat(WHITE), 1, hexc("#5a4a3a"))
        img.rounded_rect(29, y - 1.5, 47, y + 1.5, 1, flat(hexc("#5a4a3a")))
        if k < 2:
            limb(img, 17, y - 1, 21, y + 4, 2.6, hexc("#30a040"))
            limb(img, 21, y + 4, 28, y - 7, 2.6, hexc("#30a040"))


def wedding(img):
    """Two rings linked under a red heart."""
    img.ring(24, 40, 13, 5, hexc("#f0c850"))
    img.ring(40, 40, 13, 5, hexc("#ffe080"))
    heart(img, 32, 15, 9, hexc("#e83a4a"))


def heart(img, cx, cy, r, colour):
    img.disc(cx - r * 0.55, cy, r * 0.62, lambda x, y, d: mix(shade(colour, 0.35), colour, d))
    img.disc(cx + r * 0.55, cy, r * 0.62, lambda x, y, d: mix(shade(colour, 0.35), colour, d))
    img.polygon([(cx - r * 1.13, cy + r * 0.2), (cx + r * 1.13, cy + r * 0.2), (cx, cy + r * 1.35)], flat(colour))


def escort_cart(img):
    """The escort's cart: a strongbox on a cart with two wheels and a pennant."""
    wood = hexc("#9a6a34")
    limb(img, 18, 12, 18, 30, 2, hexc("#5a3a18"))
    img.polygon([(19, 12), (32, 16), (19, 20)], flat(hexc("#e04a3a")))
    img.rounded_rect(16, 24, 46, 40, 3, vgrad(hexc("#c08040"), hexc("#7a4a20"), 24, 40), 2, hexc("#3a2410"))
    img.rounded_rect(16, 30, 46, 33, 0, flat(hexc("#e0c060")))
    img.rounded_rect(28, 28, 34, 36, 1, flat(hexc("#e0c060")))
    img.rounded_rect(6, 40, 58, 45, 2, vgrad(shade(wood, 0.2), shade(wood, -0.3), 40, 45))
    limb(img, 50, 42, 60, 36, 2.5, hexc("#5a3a18"))
    for x in (18, 44):
        img.disc(x, 48, 9, lambda xx, yy, d: hexc("#3a2410"))
        img.ring(x, 48, 9, 3, hexc("#c08040"))
        img.disc(x, 48, 2.5, lambda xx, yy, d: hexc("#e0c060"))


def child(img):
    """A child with two hair buns: the children's trial."""
    skin, hair = hexc("#f6dcc4"), hexc("#2a1c1c")
    img.disc(32, 52, 14, lambda x, y, d: mix(hexc("#ff8a70"), hexc("#d04a3a"), d))
    for side in (-1, 1):
        img.disc(32 + side * 14, 14, 7, lambda x, y, d: hair)
    img.disc(32, 30, 15, lambda x, y, d: mix(skin, shade(skin, -0.12), d))
    img.polygon([(17, 26), (22, 16), (42, 16), (47, 26), (40, 22), (24, 22)], flat(hair))
    img.disc(32, 21, 11, lambda x, y, d: hair if y < 24 else (0, 0, 0, 0))
    for side in (-1, 1):
        img.disc(32 + side * 6, 31, 2, lambda x, y, d: hair)
        img.disc(32 + side * 10, 37, 3, lambda x, y, d: hexc("#ff9a9a", 160))
    img.rounded_rect(29, 38, 35, 40, 1, flat(hexc("#c04a3a")))


def banners(img):
    """The two camps' war banners crossed."""
    for side, cloth in ((-1, hexc("#f4efe2")), (1, hexc("#8a4ac8"))):
        x0, x1 = 32 - side * 20, 32 + side * 6
        limb(img, x0, 58, x1, 10, 2.5, hexc("#6a4a2a"))
        fx = x1 - side * 1
        img.polygon([(fx, 10), (fx + side * 22, 13), (fx + side * 15, 23), (fx + side * 22, 33), (fx - side * 3, 32)],
                    vgrad(shade(cloth, 0.1), shade(cloth, -0.25), 10, 33))
        img.disc(x1, 9, 3, lambda x, y, d: hexc("#e8c060"))


def bonfire(img):
    """The sect's bonfire: crossed logs under a flame."""
    for x0, x1 in ((10, 54), (54, 10)):
        limb(img, x0, 56, x1, 46, 6, hexc("#7a4a20"))
    img.polygon([(32, 4), (46, 26), (48, 40), (40, 52), (24, 52), (16, 40), (18, 26), (26, 22)],
                vgrad(hexc("#ffb040"), hexc("#e03a10"), 4, 52))
    img.polygon([(32, 20), (40, 34), (38, 48), (26, 48), (24, 36), (30, 30)], vgrad(hexc("#fff6b0"), hexc("#ffc040"), 20, 48))


def talisman(img):
    """A sealing talisman: a yellow paper strip with the seal's red charm."""
    red = hexc("#c8201a")
    img.rounded_rect(20, 4, 44, 60, 1, vgrad(hexc("#fbe27a"), hexc("#e6b84a"), 4, 60))
    img.rounded_rect(20, 4, 44, 7, 0, flat(red))
    img.rounded_rect(20, 57, 44, 60, 0, flat(red))
    img.ring(32, 18, 7, 2.5, red)
    img.disc(32, 18, 2.5, lambda x, y, d: red)
    limb(img, 32, 25, 32, 52, 2.5, red)
    for y, half in ((31, 8), (38, 6), (45, 8)):
        limb(img, 32 - half, y, 32 + half, y, 2.2, red)
    limb(img, 32, 52, 25, 55, 2.2, red)
    limb(img, 32, 52, 39, 55, 2.2, red)


def wheel(img):
    """The wheel of the six realms: six spokes, a hub and a rim."""
    gold = hexc("#f0c850")
    for k in range(6):
        a = k * math.pi / 3
        limb(img, 32, 32, 32 + 22 * math.cos(a), 32 + 22 * math.sin(a), 3.5, shade(gold, -0.15))
        img.disc(32 + 27 * math.cos(a), 32 + 27 * math.sin(a), 4, lambda x, y, d: mix(shade(gold, 0.4), gold, d))
    img.ring(32, 32, 24, 5, gold)
    img.disc(32, 32, 8, lambda x, y, d: mix(shade(gold, 0.5), shade(gold, -0.2), d))
    img.disc(32, 32, 3, lambda x, y, d: hexc("#a0201a"))


def fortress(img):
    """The city: a walled gate with battlements and its lord's flag."""
    stone = hexc("#b8b0a0")
    img.rounded_rect(6, 30, 58, 58, 1, vgrad(shade(stone, 0.2), shade(stone, -0.3), 30, 58))
    for k in range(6):
        img.rounded_rect(6 + k * 9.4, 24, 11 + k * 9.4, 31, 0, flat(shade(stone, 0.1)))
    img.rounded_rect(20, 14, 44, 40, 1, vgrad(shade(stone, 0.3), shade(stone, -0.15), 14, 40))
    for k in range(3):
        img.rounded_rect(20 + k * 9, 9, 26 + k * 9, 15, 0, flat(shade(stone, 0.3)))
    img.disc(32, 48, 8, lambda x, y, d: hexc("#2a1a10"))
    img.rounded_rect(24, 48, 40, 58, 0, flat(hexc("#2a1a10")))
    limb(img, 32, 2, 32, 12, 1.5, hexc("#5a3a18"))
    img.polygon([(33, 1), (44, 4), (33, 8)], flat(hexc("#e8c040")))


def five_elements(img):
    """The five element pillars round their circle: metal, wood, water, fire, earth."""
    colours = ["#f0d060", "#4ac060", "#3a8ae0", "#e84a30", "#a0703a"]
    for k in range(5):
        a = -math.pi / 2 + k * 2 * math.pi / 5
        b = -math.pi / 2 + (k + 2) * 2 * math.pi / 5
        limb(img, 32 + 20 * math.cos(a), 34 + 20 * math.sin(a), 32 + 20 * math.cos(b), 34 + 20 * math.sin(b),
             1.5, hexc("#fff4d0", 150))
    for k, colour in enumerate(colours):
        a = -math.pi / 2 + k * 2 * math.pi / 5
        x, y = 32 + 20 * math.cos(a), 34 + 20 * math.sin(a)
        c = hexc(colour)
        img.rounded_rect(x - 5, y - 9, x + 5, y + 9, 2, vgrad(shade(c, 0.35), shade(c, -0.3), y - 9, y + 9), 1,
                         shade(c, -0.55))


def shield_and_sword(img):
    """A duel's sword behind a kite shield."""
    objectart._sword(img, 10, 56, 54, 8, 7, hexc("#eef2f8"), hexc("#e0b050"))
    blue = hexc("#3a78d0")
    img.polygon([(14, 14), (38, 14), (38, 34), (26, 54), (14, 34)], vgrad(shade(blue, 0.3), shade(blue, -0.35), 14, 54))
    img.polygon([(14, 14), (38, 14), (38, 17), (14, 17)], flat(hexc("#e8c060")))
    star(img, 26, 30, 7, hexc("#f4efe2"))


def red_envelope(img):
    """A red envelope with its gold seal."""
    red = hexc("#d8302a")
    img.rounded_rect(14, 6, 50, 58, 4, vgrad(shade(red, 0.2), shade(red, -0.3), 6, 58))
    img.polygon([(14, 10), (50, 10), (50, 20), (32, 30), (14, 20)], flat(shade(red, 0.25)))
    img.disc(32, 30, 7, lambda x, y, d: mix(hexc("#fff0a0"), hexc("#e0a020"), d))
    img.rounded_rect(29, 28, 35, 32, 1, flat(hexc("#b07a10")))


def blessing(img):
    """An immortal's blessing: a cloud with golden light pouring down."""
    for k in range(5):
        a = math.pi * (0.3 + 0.1 * k)
        limb(img, 32, 30, 32 + 30 * math.cos(a), 30 + 30 * math.sin(a), 3, hexc("#ffe070", 200))
    for x, y, r in ((20, 26, 10), (32, 20, 13), (45, 26, 10), (26, 32, 9), (40, 32, 9)):
        img.disc(x, y, r, lambda xx, yy, d: mix(WHITE, hexc("#c8d8f0"), d * d))
    star(img, 50, 12, 6, hexc("#fff4a0"), 4, 0.35)
    star(img, 16, 50, 5, hexc("#fff4a0"), 4, 0.35)


def stairway(img):
    """The road of the true immortal: steps rising to a star."""
    stone = hexc("#d8d0e0")
    for k in range(5):
        x = 6 + k * 9
        y = 56 - k * 9
        img.rounded_rect(x, y - 8, 60, y, 1, vgrad(shade(stone, 0.2), shade(stone, -0.35), y - 8, y))
    star(img, 48, 12, 10, hexc("#ffe050"))


def brawl(img):
    """A free-for-all: a fist in a burst of blows."""
    star(img, 32, 32, 29, hexc("#f05a20"), 10, 0.6, -math.pi / 2 + 0.2)
    star(img, 32, 32, 20, hexc("#ffd040"), 8, 0.55)
    skin = hexc("#f6d0a8")
    edge = hexc("#7a3a1a")
    img.rounded_rect(19, 24, 45, 46, 6, vgrad(shade(skin, 0.15), shade(skin, -0.15), 24, 46), 2, edge)
    for k in range(4):
        img.rounded_rect(19 + k * 6.5, 18, 25.5 + k * 6.5, 32, 3, flat(skin), 1.5, edge)
    img.rounded_rect(15, 31, 34, 38, 3, flat(shade(skin, -0.05)), 1.5, edge)
    img.rounded_rect(24, 45, 42, 52, 2, flat(hexc("#c83a2a")), 1.5, edge)


def soul_flame(img):
    """A hunted soul: a blue ghost flame with dark eyes."""
    img.polygon([(32, 4), (40, 18), (50, 28), (50, 42), (42, 54), (22, 54), (14, 42), (16, 26), (26, 18)],
                vgrad(hexc("#c0f0ff"), hexc("#3a70e0"), 4, 54))
    img.disc(32, 40, 16, lambda x, y, d: mix(hexc("#e8fbff"), hexc("#4a80e8"), d))
    for side in (-1, 1):
        img.disc(32 + side * 6, 38, 3.2, lambda x, y, d: hexc("#142040"))


def key(img):
    """The key of the heavenly palace's floors."""
    gold = hexc("#f0c850")
    img.ring(22, 22, 13, 6, gold)
    limb(img, 30, 30, 52, 52, 5.5, gold)
    for t in (0.55, 0.8):
        x, y = 30 + 22 * t, 30 + 22 * t
        limb(img, x, y, x + 7, y - 7, 4.5, shade(gold, -0.15))
    img.disc(22, 22, 4, lambda x, y, d: hexc("#fff0b0"))


def ogre(img):
    """The field boss: a green ogre's head with curved horns and tusks."""
    skin = hexc("#5a9a4a")
    for side in (-1, 1):
        img.polygon([(32 + side * 12, 20), (32 + side * 28, 12), (32 + side * 26, 2), (32 + side * 30, 10),
                     (32 + side * 20, 26)], vgrad(hexc("#f4ecd8"), hexc("#9a8a6a"), 2, 26))
    img.disc(32, 36, 20, lambda x, y, d: mix(shade(skin, 0.25), shade(skin, -0.35), d))
    img.rounded_rect(16, 24, 48, 29, 2, flat(shade(skin, -0.5)))
    for side in (-1, 1):
        img.disc(32 + side * 8, 33, 3.5, lambda x, y, d: hexc("#ffd23c"))
        img.polygon([(32 + side * 5, 46), (32 + side * 11, 46), (32 + side * 9, 38)], flat(WHITE))
    img.rounded_rect(22, 46, 42, 50, 2, flat(hexc("#1a2a10")))


def bagua(img):
    objectart.paste(img, objectart.bagua(img.w), 0, 0)


def territory(img):
    """The territory: a flag planted on a green hill."""
    img.disc(32, 76, 40, lambda x, y, d: mix(hexc("#7ad060"), hexc("#3a8a3a"), d))
    limb(img, 28, 46, 28, 6, 2.5, hexc("#5a3a18"))
    img.polygon([(29, 6), (54, 12), (46, 18), (54, 26), (29, 26)], vgrad(hexc("#f05a4a"), hexc("#b02a20"), 6, 26))
    img.disc(28, 5, 3, lambda x, y, d: hexc("#e8c060"))


def trophy(img):
    """The champion's cup of the cross-server ring."""
    gold = hexc("#f0c040")
    for side in (-1, 1):
        img.ring(32 + side * 17, 22, 8, 3.5, shade(gold, -0.1))
    img.polygon([(14, 8), (50, 8), (46, 28), (38, 36), (26, 36), (18, 28)], vgrad(shade(gold, 0.45), shade(gold, -0.25), 8, 36))
    img.rounded_rect(29, 36, 35, 46, 1, flat(shade(gold, -0.2)))
    img.rounded_rect(20, 46, 44, 52, 2, flat(shade(gold, -0.1)))
    img.rounded_rect(16, 52, 48, 58, 2, vgrad(hexc("#8a4a2a"), hexc("#5a2a1a"), 52, 58))
    star(img, 32, 20, 6, hexc("#fff8d0"))


def paw(img):
    """The primordial beast's print: a great paw with four claws."""
    dark = hexc("#5a2a1a")
    img.disc(32, 42, 14, lambda x, y, d: mix(shade(dark, 0.3), dark, d))
    img.disc(24, 48, 9, lambda x, y, d: mix(shade(dark, 0.3), dark, d))
    img.disc(40, 48, 9, lambda x, y, d: mix(shade(dark, 0.3), dark, d))
    for k, (x, y) in enumerate(((12, 26), (23, 14), (41, 14), (52, 26))):
        img.disc(x, y, 6.5, lambda xx, yy, d: mix(shade(dark, 0.3), dark, d))
        dx, dy = (x - 32) / 14.0, (y - 40) / 14.0
        img.polygon([(x + dx * 5 - 2, y + dy * 5), (x + dx * 11, y + dy * 11), (x + dx * 5 + 2, y + dy * 5)],
                    flat(hexc("#f4ecd8")))


def sun_and_moon(img):
    """Gods and demons: a gold sun and a dark crescent moon face to face."""
    for k in range(8):
        a = k * math.pi / 4
        limb(img, 24 + 14 * math.cos(a), 30 + 14 * math.sin(a), 24 + 20 * math.cos(a), 30 + 20 * math.sin(a), 3,
             hexc("#ffd040"))
    img.disc(24, 30, 12, lambda x, y, d: mix(hexc("#fff4b0"), hexc("#f0a020"), d))
    img.disc(42, 36, 18, lambda x, y, d: mix(hexc("#b080f0"), hexc("#4a2a8a"), d))
    img.disc(50, 30, 15, lambda x, y, d: (0, 0, 0, 0))
    # Cut the moon's hollow out of it, the sun's side untouched.
    cut(img, lambda x, y: x >= 34 and math.hypot(x - 50, y - 30) < 14)


def sect_hall(img):
    objectart.paste(img, objectart.building("hall", 64), 0, 0)


def welfare_gift(img):
    icons.gift(img, hexc("#e04a4a"))


def mall_ingot(img):
    objectart.paste(img, objectart.ingot(60, 40), 2, 14)
    img.disc(16, 14, 7, lambda x, y, d: mix(hexc("#fff0b0"), hexc("#d0a020"), d))
    img.disc(48, 12, 6, lambda x, y, d: mix(hexc("#fff0b0"), hexc("#d0a020"), d))


def friend_gift(img):
    """A friend's present: a heart held out over a small gift."""
    icons.gift(img, hexc("#4ab0e0"))
    heart(img, 46, 14, 10, hexc("#f04a7a"))


# ---- the tables -------------------------------------------------------------------------

# The daily rows (fubenDes ids): pictogram and disc colour.
DAILY = {
    1: (advance_dungeon, "#6a4ab0"),   # 进阶副本
    2: (team_dungeon, "#3a7a8a"),      # 组队副本
    3: (asura_mask, "#4a2a3a"),        # 修罗试炼
    4: (exp_elixir, "#2a6a5a"),        # 经验副本
    5: (pagoda, "#4a6ab0"),            # 问鼎仙魔
    6: (open_chest, "#6a3a8a"),        # 仙宗宝藏
    7: (crossed_blades, "#b03a2a"),    # 竞技场
    8: (sect_scroll, "#8a5a2a"),       # 仙宗任务
    9: (hourglass, "#3a5a8a"),         # 限时挂机
    10: (portal, "#3a2a6a"),           # 三界幻境
    11: (checklist, "#3a8a4a"),        # 日常任务
    12: (wedding, "#b03a5a"),          # 婚宴
    13: (escort_cart, "#6a8a3a"),      # 每日押镖
    14: (child, "#c88a2a"),            # 子女试炼
}

# The timed activities (activityDes ids).
TIMED = {
    1: (banners, "#8a2a2a"),           # 仙魔战场
    2: (bonfire, "#5a3a2a"),           # 仙宗烤火
    3: (talisman, "#3a2a4a"),          # 封印妖兽
    4: (wheel, "#6a2a6a"),             # 六界轮回
    5: (fortress, "#3a5a8a"),          # 城主战
    6: (five_elements, "#4a4a5a"),     # 仙宗试炼
    7: (shield_and_sword, "#8a6a2a"),  # 跨服竞技
    8: (red_envelope, "#c8902a"),      # 全民夺宝
    9: (blessing, "#3a6ab0"),          # 天仙赐福
    10: (stairway, "#4a3a8a"),         # 真仙之路
    11: (brawl, "#6a2a1a"),            # 大乱斗
    12: (soul_flame, "#2a2a4a"),       # 全民猎魂
    13: (key, "#6a3a8a"),              # 天宫幻境
    14: (ogre, "#8a3a2a"),             # 野外首领
    15: (bagua, "#7a5a2a"),            # 八卦地宫
    16: (territory, "#3a6ab0"),        # 领地战
    17: (trophy, "#b03a2a"),           # 跨服擂台赛
    18: (paw, "#c8a060"),              # 洪荒巨兽
    19: (sun_and_moon, "#2a3a5a"),     # 神魔之战
}

# The activeness targets' kinds (the target rows' type): the same picture as
# the activity the kind leads to.
TARGETS = {
    1: DAILY[1],                       # 进阶副本
    2: DAILY[4],                       # 经验副本
    3: DAILY[5],                       # 问鼎仙魔
    4: DAILY[10],                      # 三界幻境
    5: DAILY[7],                       # 竞技场
    6: DAILY[11],                      # 日常任务
    7: (sect_hall, "#3a6a8a"),         # 仙宗建设
    8: DAILY[2],                       # 组队副本
    9: TIMED[7],                       # 跨服竞技
    10: (welfare_gift, "#c8902a"),     # 福利大厅
    11: (mall_ingot, "#8a2a2a"),       # 商城购买
    12: (friend_gift, "#b04a7a"),      # 好友赠送
}


def names(table):
    with open(os.path.join(RES, "data", "config", "activity", table), encoding="utf-8") as f:
        return {int(row["id"]): row["name"] for row in json.load(f)}


def detail_picture(colour, picture, w=480, h=300):
    """The detail window's picture of a timed activity: its pictogram large
    on a lit altar stone, under rays and a halo of its colour, the whole in
    a gold rim."""
    img = Image(w, h)
    top, bottom = shade(colour, 0.3), shade(colour, -0.65)
    cx, cy = w / 2, h * 0.46
    for y in range(h):
        for x in range(w):
            base = mix(top, bottom, y / (h - 1))
            # Faint rays turning round the emblem, and a light behind it.
            a = math.atan2(y - cy, x - cx)
            ray = 0.5 + 0.5 * math.cos(a * 12)
            d = math.hypot((x - cx) / w, (y - cy) / h)
            light = max(0.0, 1 - d * 2.2)
            img.px[(y * w + x) * 4:(y * w + x) * 4 + 4] = bytes(
                mix(base, shade(colour, 0.7), min(1.0, light * 0.55 + ray * light * 0.25))[:3] + (255,))
    # Drifting clouds low on both sides.
    for k, (x0, y0, r) in enumerate(((40, 236, 34), (92, 254, 28), (420, 240, 36), (372, 258, 26), (470, 210, 22),
                                     (6, 204, 24))):
        img.disc(x0, y0, r, lambda x, y, d: shade(colour, 0.5)[:3] + (int(110 * max(0.0, 1 - d) ** 0.6),))
    # The altar stone the emblem stands over.
    stone = hexc("#9a8c78")
    for ry, c in ((30, shade(stone, -0.45)), (26, stone)):
        img.polygon([(cx + 120 * math.cos(t / 24 * math.pi * 2), h * 0.84 - (30 - ry) + ry * math.sin(t / 24 * math.pi * 2))
                     for t in range(24)], flat(c))
    img.polygon([(cx + 104 * math.cos(t / 24 * math.pi * 2), h * 0.82 + 18 * math.sin(t / 24 * math.pi * 2))
                 for t in range(24)], flat(shade(stone, 0.35)))
    # The halo and the emblem with its shadow.
    img.ring(cx, cy, 104, 4, hexc("#e8c878", 200))
    img.ring(cx, cy, 94, 1.5, hexc("#fff0c0", 150))
    canvas = Scaled(3)
    picture(canvas)
    o = (int(cx - canvas.w / 2), int(cy - canvas.h / 2))
    for y in range(canvas.h):
        for x in range(canvas.w):
            p = canvas.get(x, y)
            if p[3]:
                img.blend(o[0] + x + 5, o[1] + y + 6, (0, 0, 0, p[3] * 2 // 5))
    for y in range(canvas.h):
        for x in range(canvas.w):
            p = canvas.get(x, y)
            if p[3]:
                img.blend(o[0] + x, o[1] + y, p)
    # The rim.
    gold = hexc("#c8aa5a")
    for y in range(h):
        for x in range(w):
            if x < 3 or y < 3 or x >= w - 3 or y >= h - 3:
                img.px[(y * w + x) * 4:(y * w + x) * 4 + 4] = bytes(gold)
    return img


def title_plate(name, colour):
    """The detail window's title: the activity's name in pale gold on a dark
    plate of its colour, gold-rimmed, its ends cut like a banner's."""
    w, h = 240, 48
    img = Image(w, h)
    img.polygon([(0, 4), (w, 4), (w - 14, h / 2), (w, h - 4), (0, h - 4), (14, h / 2)], flat(hexc("#e0b860")))
    img.polygon([(5, 7), (w - 5, 7), (w - 19, h / 2), (w - 5, h - 7), (5, h - 7), (19, h / 2)],
                vgrad(shade(colour, -0.1), shade(colour, -0.5), 7, h - 7))
    words = cjktext.fitted(name, w - 56, h - 12, 26, (255, 240, 200), stroke=shade(colour, -0.7)[:3], stroke_width=2)
    cjktext.centred(img, words, w / 2, h / 2)
    return img


def main():
    timed = names("activityDes.json")
    daily = names("fubenDes.json")
    for n, (picture, colour) in sorted(TIMED.items()):
        objectart.save("ui/common_/activity_icon/2/activity%d.png" % n, framed(48, hexc(colour), picture))
        objectart.save("ui/activity/title%d.png" % n, title_plate(timed[n], hexc(colour)))
        # Written as PNG data under the name the window asks for; the image
        # loader goes by the bytes.
        objectart.save("async_ui/duli_activity/%d.jpg" % n, detail_picture(hexc(colour), picture))
    for n, (picture, colour) in sorted(DAILY.items()):
        assert n in daily, n
        objectart.save("ui/common_/activity_icon/1/fuben%d.png" % n, framed(80, hexc(colour), picture))
    for n, (picture, colour) in sorted(TARGETS.items()):
        objectart.save("ui/activity/icon/taget_icon%d.png" % n, framed(60, hexc(colour), picture))


if __name__ == "__main__":
    main()
