#!/usr/bin/env python3
"""Writes the exchange pavilion window "juBaoGe", its exchange row
(csd/jubaoge/juBaoGeItem), the row's pictures (async_ui/jubaoge) and the HUD
icon of the event (our own art). Run from the repository root."""
import math
import os
import sys

HERE = os.path.dirname(os.path.abspath(__file__))
UI = os.path.join(HERE, "..")
RES = os.path.join(UI, "..")
sys.path.insert(0, UI)
from layoutart import button, image, panel, text, window, write  # noqa: E402
import pngart  # noqa: E402

W, H = 860, 540
GOLD = "#ffd76a"
INK = "#f0e6d2"


row_bg = pngart.frame((200, 160, 80, 255), (60, 36, 44, 235))


def plus(x, y, w, h):
    on = (abs(x - w / 2) < 3 and 4 < y < h - 4) or (abs(y - h / 2) < 3 and 4 < x < w - 4)
    return (250, 220, 120, 255) if on else (0, 0, 0, 0)


def equals(x, y, w, h):
    on = 5 < x < w - 5 and (abs(y - h / 2 + 6) < 3 or abs(y - h / 2 - 6) < 3)
    return (250, 220, 120, 255) if on else (0, 0, 0, 0)


def hud_icon(x, y, w, h):
    d = math.hypot(x - w / 2, y - h / 2)
    if d > w / 2 - 2:
        return (0, 0, 0, 0)
    roof = y < h / 2 - 4 and abs(x - w / 2) < (y - 12) * 1.2 and y > 12
    body = h / 2 - 4 <= y < h - 16 and abs(x - w / 2) < 16
    if roof:
        return (220, 60, 50, 255)
    if body:
        return (250, 200, 80, 255)
    return (60, 30, 80, 255)


def row_layout():
    kids = [
        image("Image_add1", "async_ui/jubaoge/add.png", (300, 55), visible=False),
        image("Image_add2", "async_ui/jubaoge/add.png", (410, 55), visible=False),
        image("Image_add3", "async_ui/jubaoge/add.png", (520, 55), visible=False),
        image("Image_dengyu", "async_ui/jubaoge/dengyu.png", (130, 55)),
    ]
    return {"version": 1, "root": {"kind": "Layout", "name": "root", "size": [780, 110], "anchor": [0, 0],
                                   "position": [0, 0], "children": [
        panel("Panel_1", (780, 110), (0, 0), children=[
            image("Image_bg", "async_ui/jubaoge/seclecet.png", (0, 0), anchor=(0, 0), children=kids),
            text("Text_cishu", "", (700, 80), 16, INK, anchor=(0.5, 0.5)),
            button("Button_duihuan", "兑换", (700, 40), box=(100, 44), size=18),
        ])]}}


def main_layout():
    return window((W, H), [
        text("title", "聚宝阁", (W // 2, H - 26), 26, GOLD, anchor=(0.5, 0.5)),
        text("timeHead", "活动倒计时：", (30, H - 64), 18, "#cdd9e4"),
        text("Text_time", "", (140, H - 64), 18, GOLD),
        {"kind": "ListView", "name": "ListView_item", "size": [800, 430], "anchor": [0, 0], "position": [30, 20],
         "direction": "vertical", "itemsMargin": 8, "children": []},
        button("Button_return", "X", (W - 24, H - 24), box=(44, 44)),
    ])


def main():
    pngart.png(os.path.join(RES, "async_ui", "jubaoge", "seclecet.png"), 620, 110, row_bg)
    pngart.png(os.path.join(RES, "async_ui", "jubaoge", "add.png"), 30, 30, plus)
    pngart.png(os.path.join(RES, "async_ui", "jubaoge", "dengyu.png"), 34, 34, equals)
    pngart.png(os.path.join(UI, "mainpanel", "icon", "jubaoge.png"), 70, 70, hud_icon)
    write(os.path.join(UI, "csd", "jubaoge", "juBaoGeItem.json"), row_layout())
    write(os.path.join(HERE, "juBaoGe.json"), main_layout())


if __name__ == "__main__":
    main()
