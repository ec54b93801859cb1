#!/usr/bin/env python3
"""Writes the images of the skill window "skillWin" and the skill tip
"skillTips": the row backgrounds, the lock, the tab, the arrow, the top-level
mark, the not-activated mark (a frame of the ui/tujian sheet), the tip's
separator (the normal-attack icons of both sexes and the icons of the
rebirth passives come from res/icon/make_skill_icons.py). Plain shapes drawn with the drawing helpers of the login art; needs
only Python. Run from anywhere:

    python3 res/ui/role/make_art.py
"""
import importlib.util
import json
import os

HERE = os.path.dirname(os.path.abspath(__file__))
_spec = importlib.util.spec_from_file_location("login_art", os.path.join(HERE, "..", "login", "make_art.py"))
art = importlib.util.module_from_spec(_spec)
_spec.loader.exec_module(art)

Image, png, mix, hexc, vgrad, flat, write = art.Image, art.png, art.mix, art.hexc, art.vgrad, art.flat, art.write


def plate(w, h, top, bottom, border):
    img = Image(w, h)
    img.rounded_rect(0.5, 0.5, w - 0.5, h - 0.5, 8, vgrad(hexc(top), hexc(bottom), 0, h), 2, hexc(border))
    return img


def main():
    png("ui/common_/bg_item_common.png", plate(330, 90, "#5a4330", "#3e2d20", "#7a6040"))
    png("ui/role/tab.png", plate(140, 48, "#8a6a45", "#5c4128", "#c9a45c"))
    png("ui/role/max_lv.png", plate(120, 48, "#d9a93a", "#9c6f16", "#fff0b0"))
    lock = Image(28, 32)
    lock.rounded_rect(2, 13, 26, 31, 4, flat(hexc("#c9a45c")), 1, hexc("#3a2408"))
    lock.ring(14, 12, 8, 3, hexc("#c9a45c"))
    png("ui/role/lock.png", lock)
    arrow = Image(32, 32)
    arrow.polygon([(4, 10), (18, 10), (18, 2), (30, 16), (18, 30), (18, 22), (4, 22)], flat(hexc("#ffe7a8")))
    png("ui/role/arrow.png", arrow)
    split = Image(330, 6)
    split.rounded_rect(0, 2, 330, 4, 1, flat(hexc("#c9a45c", 200)))
    png("ui/common_richtext/_split.png", split)
    # The tujian sheet: one frame, the not-activated mark.
    sheet = plate(120, 48, "#6a6a6a", "#3a3a3a", "#a0a0a0")
    png("ui/tujian/0.png", sheet)
    # The same mark as a loose picture, for the layout that names it before the sheet is loaded.
    png("ui/tujian/icon_active.png", sheet)
    write("ui/tujian/0.json", json.dumps({"frames": [{"name": "ui/tujian/icon_active.png", "rect": [0, 0, 120, 48]}]},
                                         indent=1).encode())


if __name__ == "__main__":
    main()
