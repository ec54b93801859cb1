#!/usr/bin/env python3
"""Writes the layouts and pictures of the all-server events: the damage-box
panel shared by the treasure hunt ("allmenTreasureWin") and the festival boss
("FestivalTreasureWin"), the award row csd/activityex/award_item, the sky
city panel "skyCityWin"; the box pictures ui/common_/red_box.png and
ui/common_/box_empty.png, the damage bar, and the frame sheets of the red bag
(UI effect 26) and of the claimable box's glow (UI effect 38). Our own
drawings; needs only Python. Run from the repository root or anywhere:

    python3 res/ui/activityex/make_layouts.py
"""
import json
import math
import os
import sys

HERE = os.path.dirname(os.path.abspath(__file__))
RES = os.path.normpath(os.path.join(HERE, "..", ".."))
sys.path.insert(0, os.path.join(HERE, ".."))
from layoutart import button, image, panel, text, write  # noqa: E402
import pngart  # noqa: E402

INK = "#32373b"
GOLD = "#f6d600"
PALE = "#f0e0b0"


def side_window(size, children, x=0, y=330, cards=()):
    """A side panel at the left edge of the design screen, where the HUD's
    task panel stands. Its cards (the awards, the help) open beside it, to
    its right: the window's box takes them in."""
    width = max([size[0]] + [c["position"][0] + c["size"][0] for c in cards])
    return {"version": 1, "root": {"kind": "Layout", "name": "root", "size": [width, size[1]], "anchor": [0, 0.5],
                                   "position": [x, y], "children": children + list(cards)}}


def damage_layout(title, extra):
    W, H = 300, 236
    boxes = []
    for i in (1, 2, 3):
        boxes.append(button("Button_%d" % i, "", (60 + (i - 1) * 90, 92), normal="ui/common_/red_box.png"))
        boxes.append(text("Text_box_%d" % i, "", (60 + (i - 1) * 90, 52), 16, "#cdd9e4", anchor=(0.5, 0.5)))
    award = panel("Panel_award", (300, 240), (310, 0), backgroundColor="#1c2433", backgroundOpacity=240,
                  touchEnabled=True, children=[
        text("Text_award_title", "", (150, 220), 22, GOLD, anchor=(0.5, 0.5)),
        {"kind": "ListView", "name": "ListView_awards", "size": [280, 140], "anchor": [0, 0], "position": [10, 60],
         "direction": "vertical", "itemsMargin": 4, "children": []},
        button("btn_get", "领取", (90, 30), box=(110, 40)),
        button("btn_close", "关闭", (210, 30), box=(110, 40)),
    ])
    tips = panel("Panel_tips", (300, 240), (310, 0), backgroundColor="#1c2433", backgroundOpacity=240,
                 touchEnabled=True, children=[
        text("text_title", "规则简介", (150, 220), 22, GOLD, anchor=(0.5, 0.5)),
        text("Text_rule_1", "伤害达到30万、80万、150万", (16, 180), 18, "#ffffff"),
        text("Text_rule_2", "可分别领取一个宝箱的奖励", (16, 154), 18, "#ffffff"),
        text("Text_rule_3", "宝箱发光时即可领取", (16, 128), 18, "#ffffff"),
        button("btn_close_0", "关闭", (150, 30), box=(110, 40)),
    ])
    children = [
        panel("Panel_bg", (W, H), (0, 0), backgroundColor="#101722", backgroundOpacity=200),
        text("Text_title", title, (W // 2, H - 20), 22, PALE, anchor=(0.5, 0.5)),
        button("Button_qustion", "?", (W - 24, H - 20), box=(36, 36)),
        text("Text_hurt_head", "我的伤害", (16, 180), 18, "#cdd9e4"),
        image("Slider_experience_track", "ui/activityex/bar_bg.png", (16, 150), anchor=(0, 0.5), scale9=True,
              capInsets=[6, 6, 6, 6], size=[268, 18]),
        {"kind": "LoadingBar", "name": "Slider_experience", "image": "ui/activityex/bar.png", "scale9": True,
         "capInsets": [6, 6, 6, 6], "size": [268, 18], "anchor": [0, 0.5], "position": [16, 150], "percent": 0},
        text("expPerCurNum", "0万/0万", (W // 2, 150), 16, "#ffffff", anchor=(0.5, 0.5)),
        *boxes,
        *extra,
    ]
    return side_window((W, H), children, cards=(award, tips))


def treasure_layout():
    end = panel("Panel_end_tips", (300, 40), (0, -44), backgroundColor="#5a1010", backgroundOpacity=220, children=[
        text("Text_end_head", "活动即将结束", (60, 20), 18, "#ffffff"),
        text("Text_time", "", (200, 20), 22, GOLD, anchor=(0.5, 0.5)),
    ])
    return damage_layout("全民夺宝", [end])


def festival_layout():
    return damage_layout("圣诞除妖", [text("Text_123", "祸国妖兽每掉20%血送红包", (150, 20), 16, "#85f48a",
                                       anchor=(0.5, 0.5))])


def award_item():
    RW, RH = 280, 66
    root = {"kind": "Layout", "name": "root", "size": [RW, RH], "children": [
        panel("item_panel", (RW, RH), (0, 0), backgroundColor="#27324a", backgroundOpacity=255, children=[
            panel("Panel_icon", (64, 64), (4, 1)),
            text("Text_item_name", "", (80, RH // 2), 18, "#ffffff"),
        ])]}
    return {"version": 1, "root": root}


def sky_layout():
    W, H = 300, 250
    # The help: the window writes the rulebook's first section (its title,
    # and its dark text hanging up from 45 below "Text_award_title_0", 395
    # wide) on a light card.
    TW = 440
    tips = panel("Panel_tips", (TW, 250), (310, 0), backgroundColor="#f3ead2", backgroundOpacity=255,
                 touchEnabled=True, children=[
        text("text_title", "规则简介", (TW // 2, 228), 22, "#7a3e12", anchor=(0.5, 0.5)),
        text("Text_award_title_0", "", (22, 120), 18, INK),
        button("btn_close", "关闭", (TW // 2, 30), box=(110, 40)),
    ])
    return side_window((W, H), [
        panel("Panel_bg", (W, H), (0, 0), backgroundColor="#101722", backgroundOpacity=200),
        text("Text_title", "天宫幻境", (W // 2, H - 20), 22, PALE, anchor=(0.5, 0.5)),
        button("Button_qustion", "?", (W - 24, H - 20), box=(36, 36)),
        text("Text_floor", "", (16, 196), 22, GOLD),
        text("Text_ticket_name", "", (16, 164), 18, "#ffffff"),
        text("Text_ticket_count", "", (200, 164), 18, "#85f48a"),
        text("Text_gold_head", "金令:", (16, 132), 18, "#cdd9e4"),
        text("Text_goad_cout", "0", (80, 132), 18, GOLD),
        text("Text_ying_head", "银令:", (150, 132), 18, "#cdd9e4"),
        text("Text_ying_count", "0", (214, 132), 18, "#ffffff"),
        text("text_gold_box_num", "", (16, 96), 18, GOLD),
        text("text_silver_box_num", "", (16, 64), 18, "#ffffff"),
    ], cards=(tips,))


# ---- pictures ----------------------------------------------------------------------------

def box_pixel(lid, body, open_box):
    def pixel(x, y, w, h):
        if x < 4 or x >= w - 4 or y < 8 or y >= h - 4:
            return (0, 0, 0, 0)
        if open_box and y < 22:
            return (0, 0, 0, 0) if y < 14 else (60, 40, 30, 255)
        if abs(x - w // 2) < 4 and y > 18:
            return (250, 210, 80, 255)
        if y < 22:
            return lid
        return body
    return pixel


def sheet(folder, count, size, draw):
    """`count` frames of size x size side by side, named as the frame
    animations look them up (folder/00000.png ...)."""
    w = size * count

    def pixel(x, y):
        return draw(x // size, x % size, y, size)
    pngart.write(os.path.join(RES, folder, "0.png"), w, size, pixel)
    doc = {"texture": "0.png",
           "frames": [{"name": "%s/%05d.png" % (folder, i), "rect": [size * i, 0, size, size]} for i in range(count)]}
    with open(os.path.join(RES, folder, "0.json"), "w", encoding="utf-8") as f:
        json.dump(doc, f, indent=1)
        f.write("\n")


def red_bag(frame, x, y, s):
    """A red envelope swaying a little frame by frame, with a gold seal."""
    dx = x - s / 2 - math.sin(frame * math.pi / 2) * 3
    if abs(dx) < 26 and 14 <= y < s - 12:
        if (dx ** 2 + (y - 40) ** 2) < 64:
            return (250, 210, 80, 255)
        if y < 30 and abs(dx) > 24 - (30 - y):
            return (0, 0, 0, 0)
        return (210, 30, 40, 255)
    return (0, 0, 0, 0)


def glow(frame, x, y, s):
    """A golden ring widening and fading over six frames."""
    d = math.hypot(x + 0.5 - s / 2, y + 0.5 - s / 2)
    r = 10 + frame * 3
    if r - 3 <= d <= r:
        return (255, 220, 90, max(60, 240 - frame * 30))
    return (0, 0, 0, 0)


def pictures():
    pngart.png(os.path.join(RES, "ui/common_/red_box.png"), 60, 56,
               box_pixel((170, 30, 30, 255), (210, 50, 40, 255), False))
    pngart.png(os.path.join(RES, "ui/common_/box_empty.png"), 60, 56,
               box_pixel((120, 100, 90, 255), (140, 120, 100, 255), True))
    pngart.png(os.path.join(RES, "ui/activityex/bar.png"), 24, 18,
               pngart.frame((160, 110, 20, 255), (240, 170, 40, 255), 2))
    # The bars' track: what an unfilled part shows, a warm brown that stands
    # out from the dark side panels and from the gold fill alike.
    pngart.png(os.path.join(RES, "ui/activityex/bar_bg.png"), 24, 18,
               pngart.frame((120, 90, 50, 255), (96, 78, 52, 255), 2))
    sheet("frame/uieffect/26", 4, 100, red_bag)
    sheet("frame/uieffect/38", 6, 48, glow)


def main():
    write(os.path.join(HERE, "allmenTreasureWin.json"), treasure_layout())
    write(os.path.join(HERE, "festivalTreasureWin.json"), festival_layout())
    write(os.path.join(HERE, "skyCityWin.json"), sky_layout())
    write(os.path.join(RES, "ui/csd/activityex/award_item.json"), award_item())
    pictures()


if __name__ == "__main__":
    main()
