#!/usr/bin/env python3
"""Writes the star-colour (幻彩) backgrounds of the equipment tip: for each
tip grade of the star-colour table (1 and 2) an opaque background
huancaiBg<n>.png the size of the tip (360 x 580) and its cover
huancaiCover<n>.png, a gilded rim with corner ornaments over a clear middle,
into res/async_ui/huancai/. Needs only Python. Run from anywhere:

    python3 res/ui/godequip/make_huancai_tips.py
"""
import math
import os
import sys

HERE = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, os.path.join(HERE, ".."))
import pngart  # noqa: E402

OUT = os.path.join(HERE, "..", "..", "async_ui", "huancai")
W, H = 360, 580
# Grade -> (top colour, bottom colour, rim colour).
GRADES = {1: ((58, 40, 86), (26, 18, 44), (214, 170, 250)),
          2: ((92, 36, 40), (38, 14, 20), (255, 200, 120))}


def mix(a, b, t):
    return tuple(int(round(a[i] + (b[i] - a[i]) * t)) for i in range(3))


def background(top, bottom):
    def pixel(x, y):
        t = y / (H - 1)
        base = mix(top, bottom, t)
        # A soft glow behind the tip's head.
        d = math.hypot((x - W / 2) / W, (y - 80) / H)
        glow = max(0.0, 0.35 - d) / 0.35
        return mix(base, (255, 255, 255), 0.18 * glow) + (255,)
    return pixel


def cover(rim):
    dark = mix(rim, (0, 0, 0), 0.55)

    def pixel(x, y):
        edge = min(x, y, W - 1 - x, H - 1 - y)
        if edge < 2:
            return dark + (255,)
        if edge < 5:
            return rim + (255,)
        if edge < 7:
            return dark + (200,)
        # Corner ornaments: a quarter ring in each corner.
        for cx, cy in ((0, 0), (W - 1, 0), (0, H - 1), (W - 1, H - 1)):
            d = math.hypot(x - cx, y - cy)
            if 26 <= d <= 31:
                return rim + (255,)
            if 31 < d <= 33:
                return dark + (220,)
        return (0, 0, 0, 0)
    return pixel


def main():
    os.makedirs(OUT, exist_ok=True)
    for grade, (top, bottom, rim) in GRADES.items():
        pngart.write(os.path.join(OUT, "huancaiBg%d.png" % grade), W, H, background(top, bottom))
        pngart.write(os.path.join(OUT, "huancaiCover%d.png" % grade), W, H, cover(rim))


if __name__ == "__main__":
    main()
