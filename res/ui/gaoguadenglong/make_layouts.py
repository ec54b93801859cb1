#!/usr/bin/env python3
"""Writes the lantern-hanging window "DengLongWin", its exchange row
(csd/gaoguadenglong/denglongItem) and pictures: the lantern, the rare
rewards' strip and the HUD icon of the event (our own art). Run from the
repository root."""
import math
import os
import sys

HERE = os.path.dirname(os.path.abspath(__file__))
UI = os.path.join(HERE, "..")
sys.path.insert(0, UI)
from layoutart import button, image, panel, text, window, write  # noqa: E402
import pngart  # noqa: E402

W, H = 900, 560
GOLD = "#f6d600"
INK = "#32373b"


def lantern(x, y, w, h):
    cx = w / 2
    if y < 8:
        return (200, 160, 60, 255) if abs(x - cx) < 10 else (0, 0, 0, 0)
    if y > h - 10:
        return (220, 180, 70, 255) if abs(x - cx) < 3 + (y - (h - 10)) / 2 else (0, 0, 0, 0)
    ry = (y - 8) / (h - 18)
    half = (w / 2 - 4) * math.sin(math.pi * ry) + 6
    if abs(x - cx) > half:
        return (0, 0, 0, 0)
    if int(y) % 12 < 2:
        return (240, 190, 80, 255)
    glow = 1 - abs(x - cx) / max(half, 1)
    return (min(255, 180 + int(70 * glow)), int(30 + 40 * glow), 30, 255)


def strip(x, y, w, h):
    edge = y < 2 or y >= h - 2
    return (214, 170, 80, 255) if edge else (70, 30, 36, 230)


def hud_icon(x, y, w, h):
    return lantern(x - 10, y - 4, w - 20, h - 8) if 10 <= x < w - 10 and 4 <= y < h - 4 else (0, 0, 0, 0)


def row_layout():
    children = [text("Text_name", "", (50, 55), 16, INK, anchor=(0.5, 0.5))]
    for k in (1, 2, 3):
        children.append(text("Text_denglong%d" % k, "", (104, 92 - (k - 1) * 26), 16, INK, visible=False))
    children += [
        text("cishuHead", "剩余:", (206, 88), 16, INK),
        text("Text_cishu", "", (252, 88), 16, "#c41c1c"),
        button("Button_duihuan", "兑换", (236, 40), box=(80, 40), size=18),
    ]
    return {"version": 1, "root": {"kind": "Layout", "name": "root", "size": [286, 110], "anchor": [0, 0],
                                   "position": [0, 0], "children": [
        panel("Panel_1", (286, 110), (0, 0), backgroundColor="#e6dcc4", backgroundOpacity=255,
              children=children)]}}


def main_layout():
    lanterns = []
    for i in range(1, 6):
        x = 40 + (i - 1) * 108
        lanterns.append(panel("Panel_denglong%d" % i, (80, 100), (x, 250), touchEnabled=True, children=[
            image("lantern", "ui/gaoguadenglong/lantern.png", (40, 60)),
            text("Text_denglong_count%d" % i, "0", (40, 12), 18, GOLD, anchor=(0.5, 0.5)),
        ]))
    return window((W, H), [
        text("title", "高挂灯笼", (W // 2, H - 26), 26, "#f0e0b0", anchor=(0.5, 0.5)),
        text("text_activity_time", "", (30, H - 64), 18, "#cdd9e4"),
        image("Image_reward_bg", "ui/gaoguadenglong/strip.png", (20, 390), anchor=(0, 0), children=[
            text("rareHead", "稀有奖励", (14, 43), 18, GOLD)]),
        *lanterns,
        text("freeHead", "免费次数:", (200, 200), 18, "#cdd9e4"),
        text("text_cishu", "0", (290, 200), 18, GOLD),
        button("Button_guadeng1", "挂灯一次", (170, 130), box=(210, 76), size=18),
        button("Button_guadeng2", "", (420, 130), box=(210, 76), size=18),
        image("gold1", "icon/money/s1.png", (150, 68)),
        text("text_guadeng1_xiaohao", "", (168, 68), 18, GOLD),
        image("gold2", "icon/money/s1.png", (400, 68)),
        text("text_guadeng2_xiaohao", "", (418, 68), 18, GOLD),
        text("shopHead", "灯笼兑换", (740, H - 64), 20, GOLD, anchor=(0.5, 0.5)),
        {"kind": "ListView", "name": "ListView_item", "size": [286, 440], "anchor": [0, 0], "position": [596, 30],
         "direction": "vertical", "itemsMargin": 10, "children": []},
        button("Button_return", "X", (W - 24, H - 24), box=(44, 44)),
    ])


def main():
    pngart.png(os.path.join(UI, "gaoguadenglong", "lantern.png"), 60, 80, lantern)
    pngart.png(os.path.join(UI, "gaoguadenglong", "strip.png"), 560, 86, strip)
    pngart.png(os.path.join(UI, "mainpanel", "icon", "30.png"), 70, 70, hud_icon)
    write(os.path.join(UI, "csd", "gaoguadenglong", "denglongItem.json"), row_layout())
    write(os.path.join(HERE, "DengLongWin.json"), main_layout())


if __name__ == "__main__":
    main()
