#!/usr/bin/env python3
"""Writes the compose menu's entry backgrounds (group, subgroup and product,
normal and selected) and the product divider. Plain shapes drawn here; needs
only Python. Run from anywhere:

    python3 res/ui/csd/compose/make_art.py
"""
import os
import sys
sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", ".."))
import pngart  # noqa: E402

RES = os.path.dirname(os.path.dirname(os.path.dirname(os.path.dirname(os.path.abspath(__file__)))))


def png(rel, w, h, pixel):
    pngart.write(os.path.join(RES, rel), w, h, pixel)


def button(fill, rim):
    # A 244 x 61 entry: a 3 px rim round a fill that darkens towards the bottom.
    def pixel(x, y):
        if min(x, y, 243 - x, 60 - y) < 3:
            return rim + (255,)
        k = 1.0 - 0.25 * y / 60
        return tuple(int(c * k) for c in fill) + (255,)
    return pixel


ENTRIES = {
    # Light enough for the groups' dark red captions down to their glyphs' foot.
    "ui/common_2/long_btn_normal_1.png": ((250, 234, 198), (150, 100, 50)),
    "ui/common_2/long_btn_select_1.png": ((250, 184, 80), (170, 90, 20)),
    "ui/common_2/long_btn_normal_2.png": ((120, 110, 100), (80, 70, 60)),
    "ui/common_2/long_btn_select_2.png": ((70, 110, 170), (40, 60, 110)),
    "ui/common_2/long_btn_select_3.png": ((200, 150, 60), (140, 90, 30)),
}

for rel, (fill, rim) in ENTRIES.items():
    png(rel, 244, 61, button(fill, rim))
png("ui/common_/scroll_menu/sub_menu_spilt.png", 160, 2, lambda x, y: (150, 120, 80, 200))
