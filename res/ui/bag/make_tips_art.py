#!/usr/bin/env python3
"""Writes the images of the equipment tooltips: the tooltip background, the
gain and loss arrows, the worn tag, the bind mark, the unidentified
equipment tooltip's 未鉴定 mark and the six xuanjing stones (lit and grey). Plain shapes drawn here with the drawing helpers of
make_art.py; needs only Python. Run from anywhere:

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
