#!/usr/bin/env python3
"""Writes the hidden weapon window layout (res/ui/anqi/AnQiWin.json: the two
wheel rings, six position slots with their fills and lines, the fight value,
name and level, the cost panel with its slot, the skip box, the train
buttons and the max mark) and draws its plain pictures (our own art: the two
rings, the slot, the round stencil of its fill (bg3.png) and a fill of its own
colour per position (effect1..6.png)). Run from the repository root; it rewrites the
same files on every run."""
import math
import os
import sys

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), ".."))
from growthart import GOLD, GREEN, INK, checkbox  # noqa: E402
from layoutart import button, image, panel, text, window, write  # noqa: E402
from pngart import disc, png  # noqa: E402

HERE = os.path.dirname(os.path.abspath(__file__))
NAMES = ["天", "坤", "黄", "地", "玄", "乾"]
# The fill colour of each position.
FILLS = [(80, 180, 240, 210), (110, 200, 120, 210), (230, 190, 80, 210), (200, 130, 70, 210),
         (160, 110, 220, 210), (230, 100, 100, 210)]


def ring(colour, spokes):
    def pixel(x, y, w, h):
        dx, dy = x - w / 2, y - h / 2
        d = math.hypot(dx, dy)
        a = (math.degrees(math.atan2(dy, dx)) + 360) % 360
        if w / 2 - 6 <= d <= w / 2 - 1:
            return colour
        if d < w / 2 - 6 and int(a) % (360 // spokes) < 3:
            return colour
        if dy < 0 and abs(dx) < 4 and d < w / 2:
            return (255, 80, 80, 255)
        return (0, 0, 0, 0)
    return pixel


def main():
    png(os.path.join(HERE, "zhuanpan.png"), 260, 260, ring((220, 190, 110, 255), 6))
    png(os.path.join(HERE, "zhuanpan2.png"), 150, 150, ring((150, 200, 230, 255), 12))
    png(os.path.join(HERE, "slot.png"), 90, 90, disc((30, 30, 40, 255), ring=(200, 170, 90, 255)))
    # The slot's inside, which clips the fill: a disc within the slot's rim.
    png(os.path.join(HERE, "bg3.png"), 80, 80, disc((255, 255, 255, 255)))
    # A position's fill: its colour in the lower 130 rows, clear above, so that
    # centred at 0 it covers the disc and at -85 it lies below it.
    for k, colour in enumerate(FILLS, start=1):
        png(os.path.join(HERE, "effect%d.png" % k), 80, 170,
            lambda x, y, w, h, c=colour: c if y >= 40 else (0, 0, 0, 0))
    kids = [text("Text_title", "暗器", (480, 545), 26, GOLD, anchor=(0.5, 0.5)),
            button("closeBtn", "X", (935, 545), box=(50, 50), size=22),
            image("Image_zhuanPan", "ui/anqi/zhuanpan.png", (260, 300)),
            image("Image_zhuanpan2", "ui/anqi/zhuanpan2.png", (260, 300)),
            panel("Panel_effect", (100, 100), (210, 250), [])]
    for k in range(1, 7):
        a = math.radians(90 - 60 * (k - 1))
        x, y = 260 + 190 * math.cos(a), 300 + 190 * math.sin(a)
        # One slot in layers: its frame, the rising fill (the window clips it
        # to the frame's round inside), the name over the fill.
        kids.append(panel("Image_slot%d" % k, (90, 90), (x - 45, y - 45), [
            image("slot_bg", "ui/anqi/slot.png", (45, 45), children=[
                text("name_%d" % k, NAMES[k - 1], (45, 45), 22, GOLD, anchor=(0.5, 0.5),
                     outline={"color": "#2a1a0a", "size": 2})]),
        ]))
        ly = 470 - (k - 1) * 40
        kids += [text("attr_%d" % k, "", (540, ly), 18, INK), text("level_%d" % k, "", (720, ly), 18),
                 text("exp_%d" % k, "", (820, ly), 16), text("upFlag_%d" % k, "", (680, ly - 16), 14, GREEN)]
    kids += [text("Text_fight_cap", "战力", (540, 200), 20, GOLD), text("fightValue", "0", (600, 200), 22, GOLD),
             text("nameText", "", (540, 165), 20, GOLD), text("levelText", "0", (720, 165), 20),
             panel("panel_consume", (300, 90), (540, 60), [
                 panel("Panel_material", (82, 82), (0, 0), []),
                 text("costText", "0/0", (100, 40), 18)]),
             text("showMax", "已满级", (640, 100), 24, GOLD, visible=False),
             checkbox("CheckBox", (860, 150)), text("Text_skip", "跳过动画", (880, 150), 16, INK),
             button("xiulian", "修炼", (720, 40), box=(130, 50)),
             button("auto_xiulian", "自动修炼", (870, 40), box=(130, 50))]
    write(os.path.join(HERE, "AnQiWin.json"), window((960, 580), kids), indent=1)


if __name__ == "__main__":
    main()
