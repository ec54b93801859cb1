#!/usr/bin/env python3
"""Writes the treasure temple window (fabaoMagic.json: the 16 pool cells in
a ring, the selection frame, the three purchases, the luck value, the five
chests with the claim panel, the hidden inline result panel) and draws its
pictures (our own art: cells, frame, chests, the HUD icon and the looped
glow, UI effect 44). Run from the repository root; it writes the same files
on every run. Run res/ui/make_sheets.py after it."""
import json
import os
import sys

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), ".."))
from layoutart import button, image, panel, text, write  # noqa: E402
import objectart  # noqa: E402
from pngart import disc, frame, png  # noqa: E402

GOLD = "#ffd76a"
INK = "#f0e6d2"
CLEAR = (0, 0, 0, 0)


def cells():
    """The 16 cells clockwise from the top left: six along the top, two down
    the right, six back along the bottom, two up the left."""
    xs = [95 + 95 * i for i in range(6)]
    spots = [(x, 470) for x in xs]
    spots += [(xs[-1], 375), (xs[-1], 280)]
    spots += [(x, 185) for x in reversed(xs)]
    spots += [(xs[0], 280), (xs[0], 375)]
    nodes = []
    for n, (x, y) in enumerate(spots, start=1):
        nodes.append(image("Image_fabao%d" % n, "ui/FabaoMagic/item_bg.png", (x, y), touchEnabled=True, children=[
            image("Image_item%d" % n, "icon/item/38001.png", (45, 50), scale=0.8),
            text("Text_item_name%d" % n, "", (45, 10), 14, INK, anchor=(0.5, 0.5)),
        ]))
    return nodes


def chests():
    nodes = []
    for i in range(1, 6):
        x = 700 + (i - 1) * 60
        nodes.append(button("Button_%d" % i, "", (x, 130), normal="ui/FabaoMagic/chest.png", box=(52, 52)))
        nodes.append(text("Text_re_%d" % i, "", (x, 92), 13, INK, anchor=(0.5, 0.5)))
    return nodes


def purchases():
    nodes = []
    for k, (x, desc) in enumerate([(700, "抽1次"), (810, "抽10次"), (920, "抽50次")], start=1):
        nodes += [
            button("Button_buy_%d" % k, "购买", (x, 300), box=(100, 60), size=16),
            image("Image_price%d" % k, "icon/money/1.png", (x - 22, 255), scale=0.5),
            text("Text_money%d" % k, "0", (x - 8, 255), 16, GOLD),
            text("Text_desc_%d" % k, desc, (x, 225), 14, INK, anchor=(0.5, 0.5)),
        ]
    return nodes


def claim_panel():
    return panel("Panel_3", (1000, 600), (0, 0), [
        panel("Panel_claimBg", (420, 260), (290, 170), [
            text("Text_claimTitle", "累计奖励", (210, 235), 22, GOLD, anchor=(0.5, 0.5)),
            panel("Image_the_reward_bg2", (380, 100), (20, 110), []),
            button("Button_reward_confirm", "确定", (110, 50), box=(120, 48)),
            button("Button_reward_close", "抽1次", (310, 50), box=(120, 48)),
            button("Button_reward_close1", "X", (400, 240), normal="ui/common_/btn_red(medium).png", box=(36, 32),
                   titleColor="#ffffff"),
        ], backgroundColor="#2a2438", backgroundOpacity=250),
    ], touchEnabled=True, backgroundColor="#000000", backgroundOpacity=120)


def result_panel():
    return panel("Panel_2", (1000, 600), (0, 0), [
        button("Button_closewin", "X", (700, 420), normal="ui/common_/btn_red(medium).png", box=(36, 32),
               titleColor="#ffffff"),
        button("Button_confirm", "确定", (420, 200), box=(120, 48)),
        button("Button_zaimai", "再购买0次", (580, 200), box=(120, 48)),
    ], touchEnabled=True, backgroundColor="#000000", backgroundOpacity=120)


def temple_window():
    kids = [
        text("Text_title", "法宝神殿", (500, 575), 26, GOLD, anchor=(0.5, 0.5)),
        button("Button_break", "X", (975, 575), normal="ui/common_/btn_red(medium).png", box=(44, 40),
               titleColor="#ffffff"),
        button("Button_que", "?", (925, 575), box=(40, 40), size=22),
        text("Text_timeCap", "剩余时间：", (640, 520), 18, INK),
        text("Text_time", "", (740, 520), 18, "#5ae35a"),
        text("Text_moneyCap", "我的元宝：", (640, 485), 18, INK),
        text("Text_my_money", "0", (740, 485), 18, GOLD),
        text("Text_luckyCap", "幸运值", (640, 440), 18, INK),
        {"kind": "TextAtlas", "name": "AtlasLabel_1", "anchor": [0, 0.5], "position": [720, 440], "text": "0",
         "charMap": "ui/common_/fabao_number.png", "itemWidth": 32, "itemHeight": 40, "startChar": "0",
         "scale": 0.6},
        {"kind": "CheckBox", "name": "CheckBox_1", "background": "ui/common_/checkbox_bg.png",
         "cross": "ui/fabaonew/check.png", "size": [30, 30], "anchor": [0.5, 0.5], "position": [655, 390],
         "selected": False, "touchEnabled": True},
        text("Text_skip", "跳过动画", (680, 390), 16, INK),
        panel("Image_2", (280, 150), (192, 252), []),
        text("Text_reward_des", "累计0次", (700, 170), 18, GOLD),
    ] + cells() + [
        image("Image_select", "ui/FabaoMagic/select.png", (120, 470), visible=False),
    ] + purchases() + chests() + [claim_panel(), result_panel()]
    return {"version": 1, "root": {"kind": "Layout", "name": "root", "size": [1000, 600], "anchor": [0.5, 0.5],
                                   "position": [568, 320], "touchEnabled": True, "children": [
                                       panel("Panel_bg", (1000, 600), (0, 0), backgroundColor="#1d1a2a",
                                             backgroundOpacity=255)] + kids}}


def glow_effect():
    """UI effect 44: a soft golden glow that pulses, looped by its caller."""
    return {"version": 1, "root": {"kind": "Node", "name": "uieffect_44", "children": [
        {"kind": "Node", "name": "Node", "children": [
            {"kind": "Sprite", "name": "Sprite_1", "image": "frame_res/uieffect/44/glow.png", "anchor": [0.5, 0.5],
             "blend": "additive"}]}]},
        "timeline": {"fps": 60, "animations": [{"name": "uieffect_44", "start": 0, "end": 59, "loop": True}],
                     "tracks": [{"target": "Node/Sprite_1", "property": "opacity",
                                 "keyframes": [{"frame": 0, "value": 90}, {"frame": 30, "value": 230},
                                               {"frame": 59, "value": 90}]}]}}


def soft_glow(x, y, w, h):
    d = ((x - w / 2 + 0.5) ** 2 + (y - h / 2 + 0.5) ** 2) ** 0.5 / (w / 2)
    return (255, 210, 90, int(220 * max(0.0, 1.0 - d) ** 1.5)) if d < 1 else CLEAR


def hud_icon(x, y, w, h):
    d = ((x - w / 2 + 0.5) ** 2 + (y - h / 2 + 0.5) ** 2) ** 0.5
    if d > w / 2 - 1:
        return CLEAR
    if d > w / 2 - 5:
        return (240, 200, 90, 255)
    return (150, 70, 190, 255) if abs(x - w / 2) + abs(y - h / 2) > 14 else (255, 240, 180, 255)


if __name__ == "__main__":
    write("res/ui/fabaoMagic/fabaoMagic.json", temple_window(), indent=1)
    path = "res/ui/frame_res/csd/uieffect/uieffect_44.json"
    with open(path, "w", encoding="utf-8") as f:
        json.dump(glow_effect(), f, ensure_ascii=False)
        f.write("\n")
    png("res/frame_res/uieffect/44/glow.png", 96, 96, soft_glow)
    png("res/ui/FabaoMagic/item_bg.png", 90, 90, frame((150, 120, 200, 255), (40, 34, 60, 255), 3))
    png("res/ui/FabaoMagic/item_bg2.png", 90, 90, frame((255, 200, 60, 255), (90, 50, 40, 255), 4))
    png("res/ui/FabaoMagic/select.png", 100, 100, frame((255, 240, 120, 255), CLEAR, 5))
    objectart.save("ui/FabaoMagic/chest.png", objectart.chest(52, (176, 60, 40, 255)))
    objectart.save("ui/common_/treasureOpen.png", objectart.chest(52, (176, 60, 40, 255), True))
    png("res/ui/mainpanel/icon/27.png", 70, 70, hud_icon)
