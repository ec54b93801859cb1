#!/usr/bin/env python3
"""Writes the festival pages of the boss and the small events, our own
layouts: csd/festivalActivity/festivalHuGuoChuMo (the festival boss),
festivalFbFeast with its row festivalFbFeastNode (the dungeon feast),
festivalHeadIconExchangeLayer (the head-icon exchange) and
festivalYueTuCaiBing (the moon-rabbit collection); and their pictures under
async_ui/festivalActivity/ (the two page backgrounds and the feast title as
JPEG, the head icons, the task icons and cells). Plain shapes drawn with the
login art's helpers; needs only Python. Run from anywhere:

    python3 res/ui/festivalActivity/make_boss_pages.py
"""
import os
import sys

sys.dont_write_bytecode = True
HERE = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, os.path.join(HERE, ".."))
sys.path.insert(0, os.path.join(HERE, "..", "login"))
import make_art as art  # noqa: E402
from layoutart import button, image, panel, text, write  # noqa: E402

PW, PH = 880, 590
GOLD = "#f6d600"
PALE = "#f0e0b0"
CSD = os.path.join(HERE, "..", "csd", "festivalActivity")


def page(children):
    return {"version": 1, "root": {"kind": "Layout", "name": "root", "size": [PW, PH], "anchor": [0, 0],
                                   "position": [0, 0], "children": children}}


def event_page(title, bg, extra):
    return page([
        image("Image_activity_bg", "async_ui/festivalActivity/%s" % bg, (PW // 2, PH // 2)),
        text("Text_title", title, (40, PH - 40), 30, PALE),
        text("Text_time_head", "活动时间:", (40, PH - 90), 20, "#cdd9e4"),
        text("Text_time", "", (140, PH - 90), 20, GOLD),
        *extra,
        text("Text_reward_head", "活动奖励", (40, 170), 20, PALE),
        panel("Panel_reward", (600, 80), (40, 80)),
        button("Button_enter", "前往", (PW - 110, 60), box=(160, 56), size=24),
    ])


def boss_page():
    return event_page("辟邪年兽", "bg_act_1.jpg", [
        text("text_boss_state", "Boss状态：未刷新", (40, PH - 140), 22, "#ffffff"),
        text("Text_desc", "年兽出没主城，击杀可得丰厚奖励，每掉20%血量还会掉落红包", (40, PH - 190), 18, "#ffffff"),
    ])


def moon_page():
    return event_page("月兔采饼", "bg_act_2.jpg", [
        text("Text_desc", "每日活动时间内前往主城采集月饼，即可获得奖励", (40, PH - 140), 18, "#ffffff"),
    ])


def feast_page():
    return page([
        panel("Panel_bg", (PW, PH), (0, 0), backgroundColor="#241a2c", backgroundOpacity=255),
        image("img_title", "async_ui/festivalActivity/bg_3.jpg", (PW // 2, PH - 70)),
        # Left of the title banner (from x 160), clear of it.
        image("img_1", "async_ui/festivalActivity/img_1.png", (95, PH - 70)),
        text("Text_title", "副本盛宴", (PW // 2, PH - 60), 30, PALE, anchor=(0.5, 0.5)),
        text("Text_time_des", "", (40, PH - 160), 20, GOLD),
        text("Text_time_head", "剩余时间:", (480, PH - 160), 20, "#cdd9e4"),
        text("Text_time", "", (580, PH - 160), 20, GOLD),
        {"kind": "ListView", "name": "ListView_node", "size": [800, 380], "anchor": [0, 0], "position": [40, 20],
         "direction": "vertical", "itemsMargin": 5, "children": []},
    ])


def feast_row():
    RW, RH = 800, 90
    return {"version": 1, "root": {"kind": "Layout", "name": "root", "size": [RW, RH], "children": [
        panel("Panel_node", (RW, RH), (0, 0), backgroundColor="#3a2a40", backgroundOpacity=255, children=[
            image("Image_icon", "ui/mainpanel/icon/01.png", (50, RH // 2), scale=0.9),
            text("Text_name", "", (110, 60), 22, GOLD),
            text("Text_desc", "", (110, 28), 18, "#ffffff"),
            text("Text_add", "", (560, RH // 2), 22, "#85f48a", anchor=(0.5, 0.5)),
            button("Button_add", "增加", (720, RH // 2), box=(110, 44)),
        ])]}}


def head_icon_page():
    row = panel("progressItem", (520, 80), (0, 0), children=[
        image("cellBg", "async_ui/festivalActivity/headIconExchangeCellBg.png", (260, 40)),
        image("icon", "async_ui/festivalActivity/icon1.png", (44, 40)),
        text("showName", "", (90, 56), 20, GOLD),
        text("showText", "", (90, 24), 16, "#ffffff"),
        text("progressText", "", (440, 40), 20, "#ff0000", anchor=(0.5, 0.5)),
    ])
    return page([
        panel("Panel_bg", (PW, PH), (0, 0), backgroundColor="#241a2c", backgroundOpacity=255),
        image("tipsImage", "async_ui/festivalActivity/headIconExchangeText.png", (300, PH - 60)),
        # The page's name on its plate (the plate's art carries no words).
        text("Text_title", "福像换新", (300, PH - 60), 26, PALE, anchor=(0.5, 0.5)),
        text("leaveTimeHead", "剩余时间:", (40, PH - 120), 20, "#cdd9e4"),
        text("leaveTimeText", "", (140, PH - 120), 20, GOLD),
        {"kind": "ListView", "name": "progressList", "size": [520, 340], "anchor": [0, 0], "position": [30, 100],
         "direction": "vertical", "itemsMargin": 6, "children": []},
        panel("templates", (520, 80), (0, 0), children=[row]),
        image("headIcon1", "async_ui/festivalActivity/role1.png", (640, 380)),
        image("headIcon2", "async_ui/festivalActivity/role2.png", (780, 380)),
        text("tipsText1", "", (580, 260), 16, "#ffffff"),
        image("progressBar_track", "ui/activityex/bar_bg.png", (590, 180), anchor=(0, 0.5), scale9=True,
              capInsets=[6, 6, 6, 6], size=[260, 20]),
        {"kind": "LoadingBar", "name": "progressBar", "image": "ui/activityex/bar.png", "scale9": True,
         "size": [260, 20], "anchor": [0, 0.5], "position": [590, 180], "percent": 0},
        # Over the gold fill and the dark track alike: white with a dark rim.
        text("currentNumText", "0%", (720, 180), 16, "#ffffff", anchor=(0.5, 0.5),
             outline={"color": "#3a2408", "size": 2}),
        button("getBtn", "领取头像", (720, 100), box=(160, 56), size=22),
    ])


def pictures():
    hexc = art.hexc
    dusk = [(0.0, hexc("#5a1a22")), (0.6, hexc("#a04030")), (1.0, hexc("#2a0e14"))]
    art.jpeg("async_ui/festivalActivity/bg_act_1.jpg",
             art.landscape(PW, PH, dusk, [(0.7, 0.2, hexc("#4a1418"), 3), (0.85, 0.15, hexc("#2a0a0e"), 5)],
                           (700, 120, 40), 30, 21))
    night = [(0.0, hexc("#141a3a")), (0.6, hexc("#2a3a70")), (1.0, hexc("#0a0e20"))]
    art.jpeg("async_ui/festivalActivity/bg_act_2.jpg",
             art.landscape(PW, PH, night, [(0.72, 0.2, hexc("#1a2448"), 4), (0.86, 0.14, hexc("#0e1430"), 6)],
                           (660, 110, 50), 60, 23))
    gold = [(0.0, hexc("#6a4a10")), (1.0, hexc("#3a2408"))]
    art.jpeg("async_ui/festivalActivity/bg_3.jpg", art.landscape(560, 100, gold, [], None, 20, 25))
    # The dungeon feast's emblem: a stone gate glowing within, on a crimson
    # plate in a gold rim.
    emblem = art.Image(120, 60)
    emblem.rounded_rect(0.5, 0.5, 119.5, 59.5, 10, art.vgrad(hexc("#b03828"), hexc("#601812"), 0, 60), 3,
                        hexc("#e6c878"))
    emblem.rounded_rect(38, 10, 82, 54, 4, art.flat(hexc("#8a8478")), 2, hexc("#4a4640"))
    emblem.rounded_rect(48, 22, 72, 54, 10, art.vgrad(hexc("#ffe08a"), hexc("#f07820"), 22, 54))
    emblem.polygon([(30, 12), (42, 4), (78, 4), (90, 12)], art.flat(hexc("#6a645a")))
    for x in (18, 102):
        emblem.rounded_rect(x - 1, 14, x + 1, 50, 0, art.flat(hexc("#e6c878")))
        emblem.polygon([(x + 1, 14), (x + 13 if x < 60 else x - 11, 19), (x + 1, 24)], art.flat(hexc("#f0d050")))
    art.png("async_ui/festivalActivity/img_1.png", emblem)
    art.png("async_ui/festivalActivity/headIconExchangeText.png", art.title_plate(420, 60, hexc("#7a2a50")))
    # A task cell: near black in a gold rim, so that its red and green
    # progress counts read on it.
    cell = art.Image(520, 76)
    cell.rounded_rect(0.5, 0.5, 519.5, 75.5, 12, art.flat(hexc("#0e0a10")), 3, hexc("#e6c878"))
    art.png("async_ui/festivalActivity/headIconExchangeCellBg.png", cell)
    for i, c in ((1, "#c04040"), (2, "#4080c0")):
        art.png("async_ui/festivalActivity/role%d.png" % i, art.title_plate(110, 110, hexc(c)))
    for i, c in ((1, "#d08030"), (2, "#30a070"), (3, "#8050c0")):
        art.png("async_ui/festivalActivity/icon%d.png" % i, art.title_plate(60, 60, hexc(c)))


def main():
    write(os.path.join(CSD, "festivalHuGuoChuMo.json"), boss_page())
    write(os.path.join(CSD, "festivalYueTuCaiBing.json"), moon_page())
    write(os.path.join(CSD, "festivalFbFeast.json"), feast_page())
    write(os.path.join(CSD, "festivalFbFeastNode.json"), feast_row())
    write(os.path.join(CSD, "festivalHeadIconExchangeLayer.json"), head_icon_page())
    pictures()


if __name__ == "__main__":
    main()
