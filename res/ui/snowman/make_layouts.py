#!/usr/bin/env python3
"""Writes the new-year beast's windows: the event window "SnowmanActivityWin"
with its ranking row template, the HUD damage panel "KillSnowBossWin" and the
reward popup "SnowAwardWin"; its background async_ui/snowman/bg2.png, the
red mark and the HUD icon ui/mainpanel/icon/snowman.png. Our own drawings;
needs only Python. Run from anywhere:

    python3 res/ui/snowman/make_layouts.py
"""
import math
import os
import sys

HERE = os.path.dirname(os.path.abspath(__file__))
RES = os.path.normpath(os.path.join(HERE, "..", ".."))
sys.path.insert(0, os.path.join(HERE, ".."))
from layoutart import button, image, panel, text, window, write  # noqa: E402
import pngart  # noqa: E402

GOLD = "#f6d600"
PALE = "#f0e0b0"
W, H = 960, 580


def red(pos):
    return image("red", "ui/snowman/red.png", pos, visible=False)


def prize_cell(i):
    return panel("item_%d" % i, (150, 130), (20 + (i - 1) * 160, 0), backgroundColor="#2a1a22", backgroundOpacity=200,
                 children=[
        text("rank_title", "第%d名" % i, (75, 116), 18, GOLD, anchor=(0.5, 0.5)),
        panel("slot", (66, 66), (42, 34)),
        text("name", "", (75, 16), 16, "#ffffff", anchor=(0.5, 0.5)),
    ])


def item_cell(i):
    return panel("item_%d" % i, (110, 150), (10 + (i - 1) * 118, 0), backgroundColor="#2a1a22", backgroundOpacity=200,
                 children=[
        panel("slot", (66, 66), (22, 66)),
        text("name", "", (55, 46), 16, "#ffffff", anchor=(0.5, 0.5)),
        text("count", "0/1", (55, 20), 16, "#85f48a", anchor=(0.5, 0.5)),
        red((96, 136)),
    ])


def rank_row():
    return panel("rankItemModel", (420, 70), (0, 0), backgroundColor="#3a2430", backgroundOpacity=230, children=[
        image("rank_img", "ui/common_/rank_1.png", (30, 35)),
        text("rank_num", "", (30, 35), 20, GOLD, anchor=(0.5, 0.5)),
        image("head", "icon/head/icon_head_0_0.png", (86, 35), scale=0.5),
        text("name", "", (120, 52), 16, "#ffffff"),
        text("fight", "", (120, 32), 14, "#cdd9e4"),
        text("exp", "", (120, 12), 14, "#85f48a"),
        panel("rewards", (140, 40), (270, 8)),
    ])


def event_layout():
    return window((W, H), [
        image("image_bg", "async_ui/snowman/bg2.png", (W // 2, H // 2)),
        text("title", "招福年兽", (W // 2, H - 26), 28, PALE, anchor=(0.5, 0.5)),
        button("btn_close", "X", (W - 26, H - 26), box=(48, 48)),
        button("question_btn", "?", (W - 84, H - 26), box=(40, 40)),
        text("left_time_head", "剩余时间:", (30, H - 26), 18, "#cdd9e4"),
        text("left_time", "", (120, H - 26), 18, GOLD),
        text("prize_head", "伤害排名奖励", (30, H - 66), 20, PALE),
        panel("left_panel", (500, 130), (10, H - 210), children=[prize_cell(i) for i in (1, 2, 3)]),
        text("item_head", "使用道具增加全服贡献度", (30, 330), 20, PALE),
        panel("mid_panel", (490, 150), (10, 166), children=[item_cell(i) for i in (1, 2, 3, 4)]),
        text("des_txt", "", (30, 140), 18, "#ffffff"),
        image("loadingbar_track", "ui/activityex/bar_bg.png", (30, 106), anchor=(0, 0.5), scale9=True,
              capInsets=[6, 6, 6, 6], size=[360, 20]),
        {"kind": "LoadingBar", "name": "loadingbar", "image": "ui/activityex/bar.png", "scale9": True,
         "size": [360, 20], "anchor": [0, 0.5], "position": [30, 106], "percent": 0},
        # White on the bar, outlined to read on its orange fill and its dark track alike.
        text("rate_txt", "0%", (210, 106), 16, "#ffffff", anchor=(0.5, 0.5), outline={"color": "#3a1a08", "size": 1}),
        text("my_contribute", "我的贡献：0", (30, 70), 18, GOLD),
        button("btn_snow", "挑战年兽", (440, 70), box=(130, 48), children=[red((120, 42))]),
        text("rank_head", "贡献排行", (530, H - 66), 20, PALE),
        {"kind": "ListView", "name": "list_view", "size": [420, 440], "anchor": [0, 0], "position": [520, 40],
         "direction": "vertical", "itemsMargin": 6, "children": []},
        panel("templates", (420, 70), (0, 0), children=[rank_row()]),
    ])


def boss_panel():
    PW, PH = 300, 236
    rows = []
    for i in (1, 2, 3):
        y = 170 - (i - 1) * 30
        rows += [
            image("rank_%d" % i, "ui/common_/rank_%d.png" % i, (24, y), scale=0.5),
            text("name_%d" % i, "", (50, y), 18, "#ffffff"),
            text("hurt_%d" % i, "", (190, y), 18, GOLD),
            button("btn_award_%d" % i, "奖", (272, y), box=(36, 26), size=16),
        ]
    return {"version": 1, "root": {"kind": "Layout", "name": "root", "size": [PW, PH], "anchor": [0, 0.5],
                                   "position": [0, 330], "children": [
        panel("Panel_bg", (PW, PH), (0, 0), backgroundColor="#101722", backgroundOpacity=200),
        text("title", "年兽伤害排行", (PW // 2, PH - 20), 22, PALE, anchor=(0.5, 0.5)),
        *rows,
        text("my_hurt_head", "我的伤害:", (16, 60), 18, "#cdd9e4"),
        text("my_hurt", "0", (110, 60), 18, GOLD),
        text("my_rank_head", "我的排名:", (16, 30), 18, "#cdd9e4"),
        text("my_rank", "未上榜", (110, 30), 18, GOLD),
        button("my_btn_award", "奖", (272, 30), box=(36, 26), size=16),
    ]}}


def award_layout():
    AW, AH = 460, 260
    return window((AW, AH), [
        text("Text_number", "", (AW // 2, AH - 30), 22, GOLD, anchor=(0.5, 0.5)),
        panel("award_panel", (420, 100), (20, 70)),
        button("close_btn", "关闭", (AW // 2, 36), box=(120, 44)),
    ])


def background(x, y, w, h):
    t = y / h
    base = (int(120 - 60 * t), int(24 + 10 * t), int(36 + 20 * t), 255)
    # Two small lanterns at the side edges, clear of the window's controls.
    for cx, cy, r in ((0.03, 0.5, 12), (0.97, 0.5, 12)):
        if math.hypot(x - cx * w, y - cy * h) < r:
            return (230, 60, 50, 255) if math.hypot(x - cx * w, y - cy * h) < r - 6 else (250, 210, 80, 255)
    return base


def icon(x, y, w, h):
    d = math.hypot(x - w / 2 + 0.5, y - h / 2 + 0.5)
    if d > w / 2 - 1:
        return (0, 0, 0, 0)
    if d > w / 2 - 5:
        return (240, 200, 90, 255)
    # A beast's face: two horns and two eyes on red.
    if (abs(x - w * 0.35) < 4 or abs(x - w * 0.65) < 4) and h * 0.2 < y < h * 0.4:
        return (255, 240, 180, 255)
    if math.hypot(x - w * 0.38, y - h * 0.55) < 5 or math.hypot(x - w * 0.62, y - h * 0.55) < 5:
        return (255, 240, 180, 255)
    return (200, 40, 40, 255)


def main():
    write(os.path.join(HERE, "SnowmanActivityWin.json"), event_layout())
    write(os.path.join(HERE, "KillSnowBossWin.json"), boss_panel())
    write(os.path.join(HERE, "SnowAwardWin.json"), award_layout())
    pngart.png(os.path.join(RES, "async_ui/snowman/bg2.png"), 960, 580, background)
    pngart.png(os.path.join(RES, "ui/snowman/red.png"), 18, 18, pngart.disc((230, 30, 30, 255)))
    pngart.png(os.path.join(RES, "ui/mainpanel/icon/snowman.png"), 70, 70, icon)


if __name__ == "__main__":
    main()
