#!/usr/bin/env python3
"""Writes the images of the guardian gear renewal window and the experience
meter: the renewal window's frame and figure well, the meter's strip, its
digit atlas (0 to 9, 34 x 46 cells, drawn at 0.7 by the layout, each glyph a 5 x 7 letter drawn here and
blown up) and the ten-thousand mark. Plain shapes; needs only Python. Run
from anywhere:

    python3 res/ui/equip/make_protect.py
"""
import os
import sys
sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), ".."))
import pngart  # noqa: E402
from font5x7 import FONT as DIGITS  # noqa: E402

HERE = os.path.dirname(os.path.abspath(__file__))
CLEAR = (0, 0, 0, 0)


# The ten-thousand sign on a 9 x 9 grid.
WAN = [
    "#########",
    "...#.....",
    "...#.....",
    "...######",
    "...#....#",
    "..#.....#",
    "..#.....#",
    ".#......#",
    "#.....##.",
]

CELL_W, CELL_H, SCALE = 34, 46, 6


def png(name, w, h, pixel):
    pngart.write(os.path.join(HERE, name), w, h, pixel)


def glyph_pixel(rows, scale, ox, oy, top, bottom, outline):
    """Lit cells blown up by scale at (ox, oy), a vertical gradient from top
    to bottom and a one-pixel outline round them."""
    gw, gh = len(rows[0]), len(rows)

    def lit(x, y):
        gx, gy = (x - ox) // scale, (y - oy) // scale
        return 0 <= gx < gw and 0 <= gy < gh and x >= ox and y >= oy and rows[gy][gx] == "#"

    def pixel(x, y):
        if lit(x, y):
            t = (y - oy) / float(gh * scale)
            return tuple(int(a + (b - a) * t) for a, b in zip(top, bottom)) + (255,)
        if any(lit(x + dx, y + dy) for dx in (-1, 0, 1) for dy in (-1, 0, 1)):
            return outline + (255,)
        return CLEAR
    return pixel


def digit_atlas():
    cells = [glyph_pixel(DIGITS[str(d)], SCALE, 2, 2, (255, 244, 170), (240, 150, 30), (70, 30, 0))
             for d in range(10)]

    def pixel(x, y):
        return cells[x // CELL_W](x % CELL_W, y)
    png("exp_num.png", CELL_W * 10, CELL_H, pixel)


def wan_mark():
    png("exp_wan.png", 40, 40, glyph_pixel(WAN, 4, 2, 2, (255, 244, 170), (240, 150, 30), (70, 30, 0)))


def strip():
    # The meter's strip: dark, fading out to both ends.
    w, h = 360, 56

    def pixel(x, y):
        edge = min(x, w - 1 - x)
        alpha = min(170, edge * 4)
        return (20, 16, 24, alpha)
    png("exp_strip.png", w, h, pixel)


def frame():
    # The renewal window's frame: a warm parchment with a gold border.
    w, h = 520, 420

    def pixel(x, y):
        edge = min(x, y, w - 1 - x, h - 1 - y)
        if edge < 3:
            return (196, 150, 64, 255)
        if edge < 6:
            return (120, 84, 30, 255)
        shade = int(12 * (y / float(h)))
        return (238 - shade, 226 - shade, 196 - shade, 250)
    png("protect_bg.png", w, h, pixel)


def well():
    # The figure's well: a dark round-cornered panel with a light centre.
    w, h = 220, 220

    def pixel(x, y):
        dx, dy = (x - w / 2.0) / (w / 2.0), (y - h / 2.0) / (h / 2.0)
        d = min(1.0, (dx * dx + dy * dy) ** 0.5)
        edge = min(x, y, w - 1 - x, h - 1 - y)
        if edge < 2:
            return (150, 110, 50, 255)
        c = int(90 - 50 * d)
        return (c, c - 10, c + 20, 255)
    png("protect_well.png", w, h, pixel)


if __name__ == "__main__":
    digit_atlas()
    wan_mark()
    strip()
    frame()
    well()
