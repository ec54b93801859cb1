#!/usr/bin/env python3
"""Writes the climb tower's layouts (csd/climbtower/): the tower window
"climbTowerWin" with its page view, the page of four floor cells
"ClimbPageModel", the sweep reward window "cleanReward", the rank panel
"rankPanel", the detail window "climbDetailWin" and the victory and failure
nodes of a floor. Plain panels, texts, the common buttons and the pictures
of make_art.py; deterministic. Run from anywhere:

    python3 res/ui/climbtower/make_climbtower_ui.py
"""
import os
import sys

HERE = os.path.dirname(os.path.abspath(__file__))
UI = os.path.dirname(HERE)
sys.path.insert(0, UI)

import layoutart as L  # noqa: E402

CSD = os.path.join(UI, "csd", "climbtower")
GOLD = "#ffe27a"
CREAM = "#fff1c4"
# Light green and red: the tower's texts lie on dark panels.
GREEN = "#5ae35a"
RED = "#ff7a6a"
ART = "ui/climbtower/"


def tower_win():
    doc = L.window((960, 600), [
        L.text("title", "问鼎仙魔", (480, 576), 26, GOLD, anchor=(0.5, 0.5)),
        L.button("closeBtn", "X", (932, 572), box=(44, 44)),
        L.text("topTip", "最强问鼎：", (40, 540), 20, CREAM),
        L.text("Text_top_name", "", (150, 540), 20, GOLD),
        L.text("Text_top_ceng", "", (330, 540), 20, GOLD),
        {"kind": "PageView", "name": "pageView", "size": [880, 300], "anchor": [0, 0], "position": [40, 225],
         "direction": "horizontal", "turnThreshold": 0.15, "children": []},
        L.button("leftBtn", "", (24, 375), normal=ART + "left.png"),
        L.button("rightBtn", "", (936, 375), normal=ART + "right.png"),
        L.text("dailyTip", "每日奖励", (60, 200), 18, CREAM),
        L.panel("dailyItemPanel", (400, 84), (60, 110)),
        L.text("firstTip", "首通奖励", (500, 200), 18, CREAM),
        L.panel("firstItemPanel", (400, 84), (500, 110)),
        L.button("rankBtn", "排行", (120, 50), box=(130, 56)),
        L.button("detailBtn", "说明", (270, 50), box=(130, 56)),
        L.button("cleanBtn", "一键完成", (560, 50), box=(150, 56)),
        L.button("enterFuben", "挑战", (780, 50), box=(170, 60)),
        L.image("guildArrow", ART + "arrow.png", (780, 120)),
    ])
    L.write(os.path.join(CSD, "climbTowerWin.json"), doc, indent=1)


def cell(i):
    children = [
        L.image("mons_bg", ART + "cell_bg.png", (105, 145)),
        L.text("floolNum", "", (105, 268), 22, GOLD, anchor=(0.5, 0.5)),
        L.image("flag", ART + "flag.png", (28, 262)),
        L.text("fightValueCommand", "", (105, 28), 17, RED, anchor=(0.5, 0.5)),
        L.image("defeat", ART + "defeat.png", (162, 222)),
        L.image("selectImage", ART + "select.png", (105, 145)),
    ]
    if i == 4:
        children.append(L.panel("rewardItemPanel", (190, 70), (10, 48), [
            L.text("wheelName", "", (95, 56), 17, GOLD, anchor=(0.5, 0.5)),
            L.text("expValue", "", (95, 34), 16, GREEN, anchor=(0.5, 0.5)),
            L.text("fightAddValue", "", (95, 12), 16, GREEN, anchor=(0.5, 0.5)),
        ]))
    return L.panel("panel_%d" % i, (210, 290), (5 + 220 * (i - 1), 5), children, touchEnabled=True)


def page_model():
    doc = {"version": 1, "root": L.panel("root", (880, 300), (0, 0), [
        L.panel("centerPanel", (880, 300), (0, 0), [cell(i) for i in range(1, 5)])])}
    L.write(os.path.join(CSD, "ClimbPageModel.json"), doc, indent=1)


def clean_reward():
    doc = L.window((600, 400), [
        L.text("title", "扫荡奖励", (300, 376), 24, GOLD, anchor=(0.5, 0.5)),
        {"kind": "ListView", "name": "listView", "size": [520, 220], "anchor": [0, 0], "position": [40, 120],
         "direction": "vertical", "itemsMargin": 6, "children": []},
        L.text("msg", "", (300, 96), 18, CREAM, anchor=(0.5, 0.5)),
        L.button("okBtn", "确定", (300, 44), box=(140, 56)),
    ])
    L.write(os.path.join(CSD, "cleanReward.json"), doc, indent=1)


def rank_panel():
    row = L.panel("rankModel", (500, 50), (30, 460), [
        L.image("rankImage", "ui/rank/medal_1.png", (50, 25)),
        L.text("rankNum", "", (50, 25), 20, CREAM, anchor=(0.5, 0.5)),
        L.text("playerName", "", (250, 25), 20, CREAM, anchor=(0.5, 0.5)),
        L.text("waveNum", "", (430, 25), 20, GOLD, anchor=(0.5, 0.5)),
    ], backgroundColor="#2a3346", backgroundOpacity=200, visible=False)
    doc = L.window((560, 540), [
        L.text("title", "问鼎排行", (280, 516), 24, GOLD, anchor=(0.5, 0.5)),
        L.button("closeBtn", "X", (532, 512), box=(44, 44)),
        L.text("headRank", "排名", (80, 476), 18, CREAM, anchor=(0.5, 0.5)),
        L.text("headName", "玩家", (280, 476), 18, CREAM, anchor=(0.5, 0.5)),
        L.text("headFloor", "层数", (460, 476), 18, CREAM, anchor=(0.5, 0.5)),
        row,
        {"kind": "ListView", "name": "listView", "size": [500, 340], "anchor": [0, 0], "position": [30, 110],
         "direction": "vertical", "itemsMargin": 5, "children": []},
        L.panel("Panel_myRank", (500, 60), (30, 30), [
            L.text("myTip", "我的排名", (10, 30), 18, CREAM),
            L.text("Text_my_rank", "", (130, 30), 20, GOLD, anchor=(0.5, 0.5)),
            L.text("myRank", "", (130, 30), 20, "#ff7a6e", anchor=(0.5, 0.5)),
            L.text("Text_my_name", "", (280, 30), 20, CREAM, anchor=(0.5, 0.5)),
            L.text("Text_my_cengshu", "", (430, 30), 20, GOLD, anchor=(0.5, 0.5)),
        ], backgroundColor="#243048", backgroundOpacity=220),
    ])
    L.write(os.path.join(CSD, "rankPanel.json"), doc, indent=1)


def detail_win():
    lines = [
        "1. 每层击败守塔妖魔即可通关，首次通关获得首通奖励。",
        "2. 已通关的层数每天可一键完成，获得每日奖励。",
        "3. 第1至4层胜利后8秒自动退出，第5层起自动进入下一层。",
        "4. 通关指定层数可激活仙轮，提升经验加成。",
        "5. 问鼎排行按通关层数排列。",
    ]
    children = [L.text("title", "问鼎仙魔说明", (300, 396), 24, GOLD, anchor=(0.5, 0.5)),
                L.button("closeBtn", "X", (572, 392), box=(44, 44))]
    for i, line in enumerate(lines):
        children.append(L.text("rule_%d" % (i + 1), line, (30, 330 - 52 * i), 18, CREAM))
    L.write(os.path.join(CSD, "climbDetailWin.json"), L.window((600, 420), children), indent=1)


def victory_node():
    doc = {"version": 1, "root": L.panel("root", (600, 280), (0, 0), [
        L.text("title", "挑战成功", (300, 250), 26, GOLD, anchor=(0.5, 0.5)),
        L.text("awardTip", "首通奖励", (300, 206), 18, CREAM, anchor=(0.5, 0.5)),
        L.panel("awardPanel", (560, 90), (20, 100)),
        L.text("continueText", "", (300, 84), 18, GREEN, anchor=(0.5, 0.5)),
        L.button("exitBtn", "退出挑战", (170, 36), box=(150, 54)),
        L.button("nextBtn", "挑战下关", (430, 36), box=(150, 54)),
    ])}
    L.write(os.path.join(CSD, "ClimbVictoryWin.json"), doc, indent=1)


def fail_node():
    doc = {"version": 1, "root": L.panel("root", (600, 220), (0, 0), [
        L.text("title", "挑战失败", (300, 190), 26, RED, anchor=(0.5, 0.5)),
        L.text("tip", "提升战力后再来挑战吧", (300, 130), 20, CREAM, anchor=(0.5, 0.5)),
        L.button("exitBtn", "退出挑战", (170, 46), box=(150, 54)),
        L.button("upBtn", "提升战力", (430, 46), box=(150, 54)),
    ])}
    L.write(os.path.join(CSD, "ClimbFailWin.json"), doc, indent=1)


if __name__ == "__main__":
    tower_win()
    page_model()
    clean_reward()
    rank_panel()
    detail_win()
    victory_node()
    fail_node()
