#!/usr/bin/env python3
"""Draws the pictures of the dragon-soul windows (our own art): the frame of
a part, the ten part pictures (a scale disc in the part's colour bearing the
first character of the part's name, so each reads at a glance), the up mark
and the add mark of a part, the arrow between two levels, and the small
icons in front of the summary rows. Uses the drawing helpers of the login
art and the text helper; run from anywhere:

    python3 res/ui/dragonSoul/make_art.py
"""
import math
import os
import sys

HERE = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, os.path.join(HERE, ".."))
sys.path.insert(0, os.path.join(HERE, "..", "login"))
import cjktext  # noqa: E402
from make_art import Image, hexc, png  # noqa: E402

# The parts in slot order with their mark and colour.
PARTS = [("武", "#c8463c"), ("衣", "#3c78c8"), ("盔", "#8a5ac8"), ("腕", "#3ca08c"), ("裤", "#4a64b4"),
         ("戒", "#d2a032"), ("链", "#c85a96"), ("饰", "#46aac8"), ("带", "#a0783c"), ("鞋", "#5a9646")]
# The summary rows' icons by file: attack, critical, hit, defence and the dragon-soul rows.
ROW_ICONS = {"soul_06": "#b48cff", "soul_07": "#6ee67a", "soul_09": "#64b4ff", "soul_10": "#ff6a5a",
             "soul_11": "#ffb43c", "soul_row": "#ffd76a"}


def frame():
    img = Image(80, 80)
    img.rounded_rect(0, 0, 80, 80, 8, lambda x, y: hexc("#1c2233"), border=3, border_colour=hexc("#d9b45a"))
    img.rounded_rect(6, 6, 74, 74, 6, lambda x, y: hexc("#262e44"), border=1, border_colour=hexc("#7a6530"))
    return img


def part(mark, colour):
    img = Image(64, 64)
    base = hexc(colour)
    dark = tuple(c // 2 for c in base[:3]) + (255,)

    def scale(x, y, t):
        # Rows of scales: a lighter crescent at the top of each.
        row = int(y // 9)
        sx = (x + (row % 2) * 6) % 12 - 6
        sy = y % 9
        lit = 1.0 if sx * sx + (sy - 1) ** 2 * 2 < 30 and sy < 4 else 0.0
        k = 0.75 + 0.25 * (1 - t) + 0.15 * lit
        return tuple(min(255, int(c * k)) for c in base[:3]) + (255,)

    img.disc(32, 32, 30, lambda x, y, t: dark)
    img.disc(32, 32, 27, scale)
    img.ring(32, 32, 31, 2.5, hexc("#f0d27a"))
    word = cjktext.text_image(mark, 34, (255, 250, 235), stroke=(40, 24, 10), stroke_width=2)
    cjktext.centred(img, word, 32, 33)
    return img


def up():
    img = Image(20, 24)
    img.polygon([(10, 1), (19, 12), (13.5, 12), (13.5, 23), (6.5, 23), (6.5, 12), (1, 12)],
                lambda x, y: hexc("#4ee65a"))
    return img


def add():
    img = Image(28, 28)
    img.disc(14, 14, 13, lambda x, y, t: hexc("#203a24", 230))
    img.ring(14, 14, 13, 2, hexc("#6ee67a"))
    img.rounded_rect(6, 12, 22, 16, 1, lambda x, y: hexc("#8cff96"))
    img.rounded_rect(12, 6, 16, 22, 1, lambda x, y: hexc("#8cff96"))
    return img


def arrow():
    img = Image(24, 18)
    img.polygon([(1, 6), (13, 6), (13, 1), (23, 9), (13, 17), (13, 12), (1, 12)], lambda x, y: hexc("#ffd76a"))
    return img


def row_icon(colour):
    img = Image(22, 22)
    c = hexc(colour)
    img.polygon([(11, 1), (21, 11), (11, 21), (1, 11)], lambda x, y: c)
    img.polygon([(11, 5), (17, 11), (11, 17), (5, 11)],
                lambda x, y: tuple(min(255, v + 70) for v in c[:3]) + (255,))
    return img


def main():
    png("ui/dragonSoul/frame.png", frame())
    for k, (mark, colour) in enumerate(PARTS, start=1):
        png("ui/dragonSoul/part_%d.png" % k, part(mark, colour))
    png("ui/dragonSoul/up.png", up())
    png("ui/dragonSoul/add.png", add())
    png("ui/dragonSoul/arrow.png", arrow())
    for name, colour in ROW_ICONS.items():
        png("ui/dragonSoul/%s.png" % name, row_icon(colour))


if __name__ == "__main__":
    main()
