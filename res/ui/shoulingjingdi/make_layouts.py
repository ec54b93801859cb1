#!/usr/bin/env python3
"""Writes the boss forbidden ground's windows (the floor window with its ring
of five bosses, the drop log with its line, the owner reward window), the
boss portraits "ui/shoulingjingdi/<monster id>.png" and the window's marks.
Our own layouts and pictures. Run from the repository root."""
import json
import math
import os
import sys

HERE = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, os.path.join(HERE, ".."))
from layoutart import button, image, panel, text, window, write  # noqa: E402
import pngart  # noqa: E402

INK = "#32373b"
GOLD = "#f6d600"
PALE = "#f0e0b0"
W, H = 1000, 600
# The bosses of the table: three floors of five.
BOSSES = list(range(2200, 2215))
SLOT_X = (250, 390, 530, 670, 810)


def ring_slot(k):
    return image("Image_boss%d" % k, "ui/shoulingjingdi/slot.png", (SLOT_X[k - 1], 390), children=[
        image("Image_%d" % k, "ui/shoulingjingdi/centre.png", (65, 90), visible=k == 3),
        image("Image_boss%d_icon" % k, "ui/shoulingjingdi/%d.png" % BOSSES[k - 1], (65, 100)),
        # Name and level inside the centre's marker, clear of its border.
        text("Text_boss_name%d" % k, "", (65, 42), 18, "#ffffff", anchor=(0.5, 0.5)),
        text("Text_boss_level%d" % k, "", (65, 18), 16, GOLD, anchor=(0.5, 0.5)),
        text("Text_boss_time%d" % k, "", (65, 160), 18, "#ff7a6a", anchor=(0.5, 0.5)),
    ])


def ground_layout():
    return window((W, H), [
        panel("bg", (W, H), (0, 0), backgroundColor="#1b2433", backgroundOpacity=255),
        text("title", "首领禁地", (W // 2, H - 28), 26, PALE, anchor=(0.5, 0.5)),
        button("Button_return", "X", (W - 28, H - 28), box=(48, 48)),
        {"kind": "ListView", "name": "ListView_tag", "size": [140, 420], "anchor": [0, 0], "position": [20, 120],
         "direction": "vertical", "itemsMargin": 10, "children": []},
        panel("ring", (760, 220), (190, 290), backgroundColor="#101722", backgroundOpacity=200),
        *[ring_slot(k) for k in range(1, 6)],
        text("rewardHead", "首领奖励", (200, 236), 20, PALE),
        panel("Image_16_0", (560, 100), (300, 186), backgroundColor="#27324a", backgroundOpacity=230),
        # The light card the price of an entry without the supreme level is
        # written on (dark ink) under the rewards, shown with it.
        panel("Panel_cost", (520, 34), (290, 111), backgroundColor="#f8f2e2", backgroundOpacity=255,
              visible=False),
        {"kind": "CheckBox", "name": "CheckBox_gaunzhu", "background": "ui/shoulingjingdi/check_bg.png",
         "cross": "ui/shoulingjingdi/check.png", "anchor": [0.5, 0.5], "position": [210, 70], "touchEnabled": True},
        text("followText", "关注本层首领刷新", (232, 70), 18, "#cdd9e4"),
        button("Button_qianwang", "", (900, 90), box=(170, 70), children=[
            text("Text_btn_title", "", (85, 35), 18, "#3a2a14", anchor=(0.5, 0.5))]),
        button("Button_zhenyao", "镇妖塔", (90, 70), box=(120, 44)),
        button("Button_fengmo", "封魔坛", (480, 70), box=(120, 44)),
        button("Button_yewai", "野外首领", (610, 70), box=(120, 44)),
        button("Button_diaoluo", "掉落记录", (740, 70), box=(120, 44)),
    ])


def drop_layout():
    return window((W, H), [
        panel("bg", (W, H), (0, 0), backgroundColor="#1b2433", backgroundOpacity=255),
        text("title", "掉落记录", (W // 2, H - 28), 26, PALE, anchor=(0.5, 0.5)),
        button("Button_return", "X", (W - 28, H - 28), box=(48, 48)),
        {"kind": "ListView", "name": "ListView_data", "size": [960, 440], "anchor": [0, 0], "position": [20, 90],
         "direction": "vertical", "itemsMargin": 4, "backgroundColor": "#e6dcc4", "backgroundOpacity": 255,
         "children": []},
        button("Button_shouling", "首领禁地", (150, 45), box=(140, 44)),
        button("Button_yewai", "野外首领", (350, 45), box=(140, 44)),
        button("Button_zhenyao", "镇妖塔", (550, 45), box=(140, 44)),
        button("Button_fengmo", "封魔坛", (750, 45), box=(140, 44)),
    ])


def drop_line():
    return {"version": 1, "root": panel("root", (960, 44), (0, 0), children=[
        panel("shoulingmijing", (960, 44), (0, 0), children=[
            image("Image_bg", "ui/shoulingjingdi/line_bg.png", (480, 22), scale9=True, size=[956, 40]),
            # The pin mark inside the line's left end, on its middle; the words start after it.
            image("Image_zhiding", "ui/shoulingjingdi/pin.png", (18, 22), visible=False),
        ])])}


def reward_layout():
    doc = window((560, 220), [
        panel("bg", (560, 220), (0, 0), backgroundColor="#1b2433", backgroundOpacity=255),
        text("title", "归属者奖励", (280, 196), 24, PALE, anchor=(0.5, 0.5)),
        {"kind": "ListView", "name": "ListView_reward", "size": [520, 90], "anchor": [0, 0], "position": [20, 50],
         "direction": "horizontal", "itemsMargin": 6, "children": []},
        text("hint", "点击任意处关闭", (280, 22), 16, "#8c98a8", anchor=(0.5, 0.5)),
    ])
    # A touch anywhere on the screen closes it.
    doc["root"]["children"].insert(0, panel("Panel_2", (1136, 640), (-288, -210), touchEnabled=True))
    return doc


def portrait(n):
    """A boss head: a coloured disc with two eyes and horns, hue by boss."""
    hue = (n * 47) % 360
    r, g, b = [int(127 + 110 * math.cos(math.radians(hue + a))) for a in (0, 120, 240)]

    def pixel(x, y, w, h):
        cx, cy = w / 2, h / 2 + 6
        d = math.hypot(x - cx, y - cy)
        if (abs(x - cx + 18) < 5 or abs(x - cx - 18) < 5) and 6 < y < 30 - abs(x - cx) / 3:
            return (230, 220, 200, 255)
        if d < 34:
            for ex in (-12, 12):
                if math.hypot(x - cx - ex, y - cy + 6) < 5:
                    return (250, 230, 60, 255)
            if abs(y - cy - 14) < 2 and abs(x - cx) < 12:
                return (60, 20, 20, 255)
            return (r, g, b, 255) if d < 31 else (40, 30, 30, 255)
        return (0, 0, 0, 0)
    return pixel


def art():
    out = os.path.join(HERE, "..", "shoulingjingdi")
    for n in BOSSES:
        pngart.png(os.path.join(out, "%d.png" % n), 90, 90, portrait(n - 2199))
    pngart.png(os.path.join(out, "slot.png"), 130, 180, pngart.frame((150, 120, 60, 255), (44, 52, 74, 235), 3))
    pngart.png(os.path.join(out, "centre.png"), 124, 174, pngart.frame((246, 214, 0, 255), (0, 0, 0, 0), 4))
    pngart.png(os.path.join(out, "line_bg.png"), 40, 40, pngart.frame((200, 188, 160, 255), (240, 232, 214, 255), 1))
    pngart.png(os.path.join(out, "pin.png"), 16, 16, pngart.disc((220, 60, 40, 255)))
    pngart.png(os.path.join(out, "check_bg.png"), 30, 30, pngart.frame((200, 200, 200, 255), (40, 40, 50, 255), 2))
    pngart.png(os.path.join(out, "check.png"), 22, 22, pngart.disc((133, 244, 138, 255)))


def main():
    write(os.path.join(HERE, "shoulingjingdiWin.json"), ground_layout())
    write(os.path.join(HERE, "diaoluoWin.json"), drop_layout())
    write(os.path.join(HERE, "guishuzhe_reward.json"), reward_layout())
    write(os.path.join(HERE, "..", "csd", "shoulingjingdi", "diaoluoItem.json"), drop_line())
    art()


if __name__ == "__main__":
    main()
