#!/usr/bin/env python3
"""Writes the card-flip windows "LimitFanFanWin" and "FanFanAwardWin", the
card layout (csd/limitfanfan/card_item) and their pictures: the card's
face and back, the won mark and the HUD icon of the event (our own art).
Run from the repository root."""
import math
import os
import sys

HERE = os.path.dirname(os.path.abspath(__file__))
UI = os.path.join(HERE, "..")
sys.path.insert(0, UI)
from layoutart import button, image, panel, text, window, write  # noqa: E402
import pngart  # noqa: E402

W, H = 760, 520
CARD_W, CARD_H = 150, 164  # two rows stand under the tip strip
GOLD = "#f6d600"


def card_face(x, y, w, h):
    edge = x < 4 or y < 4 or x >= w - 4 or y >= h - 4
    if edge:
        return (196, 152, 64, 255)
    return (246, 236, 210, 255)


def card_back(x, y, w, h):
    if x < 4 or y < 4 or x >= w - 4 or y >= h - 4:
        return (196, 152, 64, 255)
    # A diamond lattice over deep red.
    u, v = (x + y) % 24, (x - y) % 24
    if u < 2 or v < 2:
        return (214, 170, 80, 255)
    cx, cy = w / 2, h / 2
    if abs(x - cx) / 40 + abs(y - cy) / 48 < 1:
        return (232, 196, 96, 255)
    return (140, 28, 36, 255)


def won_mark(x, y, w, h):
    d = math.hypot(x - w / 2 + 0.5, y - h / 2 + 0.5)
    if d > w / 2 - 1:
        return (0, 0, 0, 0)
    if d > w / 2 - 5:
        return (200, 30, 30, 255)
    # A tick.
    tx, ty = x / w, y / h
    on = abs(ty - (0.55 + (tx - 0.3) * 0.9)) < 0.07 and 0.25 < tx < 0.45
    on = on or (abs(ty - (0.73 - (tx - 0.45) * 1.1)) < 0.07 and 0.42 < tx < 0.78)
    return (200, 30, 30, 255) if on else (255, 255, 255, 150)


def hud_icon(x, y, w, h):
    # Two fanned cards.
    for angle, colour in ((-0.3, (140, 28, 36, 255)), (0.25, (246, 236, 210, 255))):
        cx, cy = w / 2, h / 2 + 4
        dx, dy = x - cx, y - cy
        rx = dx * math.cos(angle) - dy * math.sin(angle)
        ry = dx * math.sin(angle) + dy * math.cos(angle)
        if abs(rx) < 16 and abs(ry) < 23:
            return (196, 152, 64, 255) if abs(rx) > 13 or abs(ry) > 20 else colour
    return (0, 0, 0, 0)


def card_layout():
    return {"version": 1, "root": {"kind": "Layout", "name": "root", "size": [CARD_W, CARD_H], "anchor": [0, 0],
                                   "position": [0, 0], "children": [
        panel("Panel_item", (CARD_W, CARD_H), (0, 0), children=[
            {"kind": "Layout", "name": "panel_bg_item", "size": [CARD_W, CARD_H], "anchor": [0.5, 0.5],
             "position": [CARD_W // 2, CARD_H // 2], "backgroundImage": "ui/limitfanfan/card_face.png", "children": [
                panel("ph_node", (0, 0), (CARD_W // 2, 100)),
                text("item_name", "", (CARD_W // 2, 32), 18, "#32373b", anchor=(0.5, 0.5)),
            ]},
            button("btn_open_card", "", (CARD_W // 2, CARD_H // 2), normal="ui/limitfanfan/card_back.png"),
        ]),
    ]}}


def main_layout():
    return window((W, H), [
        text("title", "限时翻牌", (W // 2, H - 26), 26, "#f0e0b0", anchor=(0.5, 0.5)),
        text("timeHead", "活动时间:", (30, H - 62), 18, "#cdd9e4"),
        text("text_time", "", (112, H - 62), 18, GOLD),
        panel("panel_tip", (680, 36), (40, H - 106), backgroundColor="#f2ead8", backgroundOpacity=255),
        panel("panel_item", (4 * CARD_W + 30, 2 * CARD_H), (60, 80), backgroundColor="#27324a",
              backgroundOpacity=120),
        button("btn_wash", "洗牌", (W // 2 - 100, 40), box=(150, 50)),
        button("btn_award", "奖励预览", (W // 2 + 100, 40), box=(150, 50)),
        button("btn_close", "X", (W - 24, H - 24), box=(44, 44)),
    ])


def award_layout():
    return window((520, 360), [
        text("title", "本轮奖励", (260, 334), 24, "#f0e0b0", anchor=(0.5, 0.5)),
        panel("panel_award_item", (480, 280), (20, 24), backgroundColor="#e6dcc4", backgroundOpacity=255),
        button("btn_close", "X", (496, 336), box=(40, 40)),
    ])


def main():
    pngart.png(os.path.join(UI, "limitfanfan", "card_face.png"), CARD_W, CARD_H, card_face)
    pngart.png(os.path.join(UI, "limitfanfan", "card_back.png"), CARD_W, CARD_H, card_back)
    pngart.png(os.path.join(UI, "limitfanfan", "open_flag.png"), 48, 48, won_mark)
    pngart.png(os.path.join(UI, "mainpanel", "icon", "34.png"), 70, 70, hud_icon)
    write(os.path.join(UI, "csd", "limitfanfan", "card_item.json"), card_layout())
    write(os.path.join(HERE, "LimitFanFanWin.json"), main_layout())
    write(os.path.join(HERE, "FanFanAwardWin.json"), award_layout())


if __name__ == "__main__":
    main()
