"""The pictures of the activity calendar: the HUD's icon of each timed
activity 1 to 19 (ui/common_/activity_icon/2/activity<id>.png), a coloured
disc with a ring and the activity's number. Deterministic; run from the
repository root: python3 res/ui/activity/make_art.py"""
import colorsys
import os
import sys

sys.path.insert(0, os.path.join(os.path.dirname(__file__), ".."))

import pngart  # noqa: E402
from font5x7 import FONT  # noqa: E402

OUT = os.path.join("res", "ui", "common_", "activity_icon", "2")
SIZE = 48
CELL = 3


def icon(activity_id):
    r, g, b = colorsys.hsv_to_rgb((activity_id * 0.137) % 1.0, 0.65, 0.85)
    fill = (int(r * 255), int(g * 255), int(b * 255), 255)
    ring = (250, 220, 120, 255)
    text = str(activity_id)
    tw = len(text) * 6 * CELL - CELL
    x0 = (SIZE - tw) // 2
    y0 = (SIZE - 7 * CELL) // 2
    base = pngart.disc(fill, ring)

    def pixel(x, y, w, h):
        cx, cy = x - x0, y - y0
        if 0 <= cx < tw and 0 <= cy < 7 * CELL:
            i, col = divmod(cx // CELL, 6)
            if col < 5 and FONT[text[i]][cy // CELL][col] == "#":
                return (255, 255, 255, 255)
        return base(x, y, w, h)

    pngart.png(os.path.join(OUT, "activity%d.png" % activity_id), SIZE, SIZE, pixel)


if __name__ == "__main__":
    for n in range(1, 20):
        icon(n)
