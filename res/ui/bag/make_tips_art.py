#!/usr/bin/env python3
"""Writes the images of the equipment tooltips: the tooltip background, the
gain and loss arrows, the worn tag, the bind mark, the unidentified
equipment tooltip's 未鉴定 mark, the six xuanjing stones (lit and grey) and
the backgrounds of the special items' preview (a fabao's misty peaks, a
suit's stage under a lantern glow, the golden radiance behind a title or a
pill). Plain shapes drawn here with the drawing helpers of make_art.py (the
previews with those of the login art); needs only Python. Run from anywhere:

    python3 res/ui/bag/make_tips_art.py
"""
import os

HERE = os.path.dirname(os.path.abspath(__file__))

# The helpers of make_art.py (everything before its first image).
with open(os.path.join(HERE, "make_art.py"), encoding="utf-8") as f:
    source = f.read()
exec(source[: source.index('\npng("')])  # noqa: S102 - our own script
import cjktext  # noqa: E402


def triangle(rgb, size, up):
    def pixel(x, y):
        row = y if up else size - 1 - y
        half = row / 2 + 1
        if abs(x - size / 2 + 0.5) <= half and 2 <= row <= size - 2:
            return rgb + (255,)
        return CLEAR
    return pixel


def tag(rgb, size):
    def pixel(x, y):
        # A ribbon across the top-right corner.
        d = x - y
        if size * 0.25 <= d <= size * 0.6:
            return rgb + (235,)
        return CLEAR
    return pixel


def stone(rgb, size):
    def pixel(x, y):
        cx = cy = size / 2 - 0.5
        if abs(x - cx) + abs(y - cy) <= size / 2 - 1:
            return rgb + (255,)
        return CLEAR
    return pixel


def stamp(word, w, h):
    """A mark the tooltip tints with the item's quality colour: the word and a
    rounded frame round it, drawn white (the tint colours them), the word
    outlined in dark brown so it reads on any tint and any ground."""
    ring = pngart.rounded(w, h, CLEAR, (255, 255, 255, 255), 8)
    return cjktext.over(lambda x, y, _w, _h: ring(x, y), w, h, word, 22, (255, 255, 255), stroke=(40, 20, 10),
                        stroke_width=2, spacing=2)


png("ui/bag/tip_unidf.png", 92, 36, stamp("未鉴定", 92, 36))
png("ui/bag/tips_bg.png", 48, 48, plate((38, 30, 26), 48, 48, border=(150, 110, 60)))
png("ui/common_/up.png", 18, 18, triangle((60, 220, 60), 18, True))
png("ui/common_/down_arrow.png", 18, 18, triangle((230, 50, 40), 18, False))
png("ui/common_/tap_green.png", 70, 70, tag((40, 160, 70), 70))
png("ui/common_/bind.png", 24, 24, lock((230, 70, 50), 24))
for k in range(1, 7):
    png(f"ui/bag/xuanjing{k}.png", 32, 32, stone((90 + 25 * k, 120, 240 - 20 * k), 32))
    png(f"ui/bag/xuanjing{k}_grag.png", 32, 32, stone((110, 110, 110), 32))

# The soul-fusion quality badges 1 to 10, one sheet "ui/godequip/0" whose
# frames the tooltip loads when it is built.
BADGES = 10
COLOURS = [(60, 200, 80), (60, 130, 230), (170, 80, 220), (240, 170, 40), (230, 60, 50)]


def badge_sheet(x, y):
    n = x // 32
    return disc(COLOURS[n % len(COLOURS)], 32, ring=(250, 240, 200))(x % 32, y)


png("ui/godequip/0.png", 32 * BADGES, 32, badge_sheet)
with open(os.path.join(RES, "ui", "godequip", "0.json"), "w", encoding="utf-8") as f:
    frames = ",\n".join(
        f'    {{"name": "ui/godequip/ronghun{n}.png", "rect": [{32 * (n - 1)}, 0, 32, 32]}}' for n in range(1, BADGES + 1))
    f.write('{\n  "frames": [\n' + frames + "\n  ]\n}\n")


# The special items' preview backgrounds, 400 x 260 as the tip's display panel.
def previews():
    import importlib.util
    import math

    spec = importlib.util.spec_from_file_location("login_art", os.path.join(RES, "ui", "login", "make_art.py"))
    login = importlib.util.module_from_spec(spec)
    spec.loader.exec_module(login)
    hexc, mix = login.hexc, login.mix
    # A fabao floats over misty violet peaks.
    mist = [(0.0, hexc("#2a1e4a")), (0.6, hexc("#6a5a9a")), (1.0, hexc("#1c1430"))]
    login.jpeg("ui/jpg/item/1.jpg", login.landscape(400, 260, mist, [(0.66, 0.28, hexc("#3e3270"), 31),
                                                                      (0.84, 0.2, hexc("#281e4a"), 32)],
                                                     (320, 54, 20), 30, 33))
    # A suit stands on a round stage in a warm lantern glow.
    stage = login.Image(400, 260)
    stage.vertical_gradient([(0.0, hexc("#3a1a12")), (0.6, hexc("#7a3a1e")), (1.0, hexc("#24100a"))])
    stage.disc(200, 90, 120, lambda x, y, d: hexc("#ffd08a")[:3] + (int(110 * (1 - d) ** 2),))
    for y in range(190, 250):
        for x in range(60, 340):
            d = math.hypot((x - 200) / 140, (y - 220) / 30)
            if d < 1:
                stage.blend(x, y, mix(hexc("#c89a5a"), hexc("#6a3a1a"), d), min(1.0, (1 - d) * 6))
    login.jpeg("ui/jpg/item/3.jpg", stage)
    # A title or a pill in golden radiance.
    glow = login.Image(400, 260)
    glow.vertical_gradient([(0.0, hexc("#3a2a10")), (1.0, hexc("#1a1206"))])
    for y in range(260):
        for x in range(400):
            dx, dy = x - 200, y - 130
            a = (math.degrees(math.atan2(dy, dx)) + 360) % 24
            ray = max(0.0, 1 - abs(a - 12) / 5) * max(0.0, 1 - math.hypot(dx, dy) / 230)
            core = max(0.0, 1 - math.hypot(dx, dy) / 120)
            glow.blend(x, y, hexc("#ffd66a"), min(1.0, ray * 0.35 + core ** 2 * 0.8))
    login.jpeg("ui/jpg/item/4.jpg", glow)


previews()
