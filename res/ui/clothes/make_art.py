#!/usr/bin/env python3
"""Draws the fashion window's plain images (our own art): the stars, the state
stamps and kind marks with their words, the corner badges, the up arrow and
the fashion icons. Run from the repository root; it rewrites the PNG files."""
import os
import sys

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), ".."))
import cjktext  # noqa: E402
from pngart import frame, png  # noqa: E402



def star(colour):
    # A five-pointed star: inside when the angle-dependent radius covers the point.
    import math

    def pixel(x, y, w, h):
        dx, dy = x - w / 2 + 0.5, y - h / 2 + 0.5
        r = math.hypot(dx, dy)
        a = math.atan2(dy, dx) + math.pi / 2
        k = (a % (2 * math.pi / 5)) / (2 * math.pi / 5)
        edge = (w / 2 - 1) * (0.45 + 0.55 * abs(1 - 2 * k))
        return colour if r <= edge else (0, 0, 0, 0)
    return pixel


def stamp(border, fill):
    # A round stamp with a ring.
    def pixel(x, y, w, h):
        d = ((x - w / 2 + 0.5) ** 2 + (y - h / 2 + 0.5) ** 2) ** 0.5
        if d > w / 2 - 1:
            return (0, 0, 0, 0)
        return border if d > w / 2 - 6 or abs(d - w / 4) < 2 else fill
    return pixel


def badge(fill):
    def pixel(x, y, w, h):
        return fill if x + y < w + h * 0.4 and y < h else (0, 0, 0, 0)
    return pixel



def corner_word(pixel, glyph):
    """The corner badge with one character in its filled corner."""
    mark = cjktext.text_image(glyph, 16, (255, 250, 235), stroke=(90, 20, 0), stroke_width=1)

    def drawn(x, y, w, h):
        base = pixel(x, y, w, h)
        tx, ty = int(x) - 5, int(y) - 4
        if 0 <= tx < mark.w and 0 <= ty < mark.h:
            c = mark.get(tx, ty)
            a = c[3] / 255.0
            if a > 0 and base[3]:
                return tuple(int(c[k] * a + base[k] * (1 - a)) for k in range(3)) + (255,)
        return base
    return drawn


def arrow(x, y, w, h):
    # Points up: a triangle over a stem.
    half = w / 2
    if y < h / 2:
        return (90, 230, 90, 255) if abs(x - half + 0.5) <= y else (0, 0, 0, 0)
    return (90, 230, 90, 255) if abs(x - half + 0.5) <= w / 6 else (0, 0, 0, 0)


def figure(shade):
    # A robe: head circle over a widening body, on a soft square.
    def pixel(x, y, w, h):
        if (x - w / 2) ** 2 + (y - h * 0.25) ** 2 <= (w * 0.13) ** 2:
            return (246, 222, 190, 255)
        if h * 0.4 <= y <= h * 0.92 and abs(x - w / 2) <= w * 0.12 + (y - h * 0.4) * 0.45:
            return shade
        return (40, 48, 66, 255)
    return pixel


png("res/ui/clothes/star1.png", 34, 34, star((255, 206, 40, 255)))
png("res/ui/clothes/star2.png", 34, 34, star((110, 110, 120, 255)))
# The state stamps (not gained, worn, expired), the kind marks (time-limited,
# permanent) and the list's corner badges (time-limited, worn), each with its word.
png("res/ui/clothes/unget.png", 96, 96, cjktext.over(stamp((150, 150, 150, 255), (70, 70, 70, 120)), 96, 96, "未获得",
                                                    22, (235, 235, 235), stroke=(60, 60, 60), stroke_width=2))
png("res/ui/clothes/puton.png", 96, 96, cjktext.over(stamp((230, 60, 40, 255), (120, 30, 20, 90)), 96, 96, "已穿戴",
                                                    22, (255, 226, 210), stroke=(110, 20, 10), stroke_width=2))
png("res/ui/clothes/pass_tip.png", 96, 96, cjktext.over(stamp((120, 120, 190, 255), (50, 50, 100, 110)), 96, 96,
                                                       "已过期", 22, (226, 226, 255), stroke=(40, 40, 90),
                                                       stroke_width=2))
png("res/ui/clothes/xianshi.png", 64, 28, cjktext.over(frame((200, 90, 30, 255), (240, 140, 40, 255), 2), 64, 28,
                                                      "限时", 18, (255, 250, 235), stroke=(110, 40, 0), stroke_width=2))
png("res/ui/clothes/yongjiu.png", 64, 28, cjktext.over(frame((60, 140, 60, 255), (90, 190, 90, 255), 2), 64, 28,
                                                      "永久", 18, (255, 255, 240), stroke=(20, 70, 20), stroke_width=2))
png("res/ui/clothes/badge_time.png", 40, 40, corner_word(badge((230, 120, 30, 255)), "限"))
png("res/ui/clothes/badge_worn.png", 40, 40, corner_word(badge((220, 50, 50, 255)), "穿"))
png("res/ui/clothes/up_arrow.png", 16, 20, arrow)
png("res/ui/clothes/item_bg.png", 64, 64, frame((96, 80, 56, 255), (30, 36, 50, 255), 2))
shades = [(150, 40, 40, 255), (60, 90, 170, 255), (120, 60, 150, 255), (60, 140, 120, 255), (200, 150, 40, 255),
          (90, 90, 200, 255), (170, 80, 120, 255), (80, 160, 60, 255), (190, 110, 60, 255), (70, 130, 180, 255),
          (160, 160, 60, 255)]
for i, shade in enumerate(shades):
    for base in (1000, 2000):
        png(f"res/icon/clothes/{base + i}.png", 64, 64, figure(shade))
