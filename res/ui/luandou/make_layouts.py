#!/usr/bin/env python3
"""Writes the melee's windows: the in-scene statistics panel, the full
ranking and the final table, with their row layouts under res/ui/csd/luandou.
Our own layouts. Run from the repository root."""
import os
import sys

HERE = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, os.path.join(HERE, ".."))
from layoutart import button, image, panel, text, window, write  # noqa: E402

PALE = "#f0e0b0"
GOLD = "#f6d600"
INK = "#32373b"


def data_layout():
    rows = []
    for i in (1, 2, 3):
        y = 196 - (i - 1) * 30
        rows += [text("Text_rank_%d" % i, "", (40, y), 18, "#ffffff"),
                 text("Text_rank_score%d" % i, "", (190, y), 18, GOLD),
                 text("Text_rank_life%d" % i, "", (260, y), 18, "#85f48a")]
    badges = [image("rank_%d" % i, "ui/common_/rank_%d.png" % i, (18, 196 - (i - 1) * 30), scale=0.5)
              for i in (1, 2, 3)]
    stats = panel("FBStatisticsPanel", (300, 250), (0, 0), backgroundColor="#101722", backgroundOpacity=190,
                  children=[
                      text("head", "大乱斗  积分  生命", (16, 230), 18, PALE),
                      *rows,
                      panel("Panel_3", (40, 250), (0, 0), children=badges),
                      text("Text_rank_self", "", (16, 96), 18, GOLD),
                      text("Text_rank_selfname", "", (40, 96), 18, "#ffffff"),
                      text("Text_rank_selfscore", "", (190, 96), 18, GOLD),
                      text("Text_rank_selflife", "", (260, 96), 18, "#85f48a"),
                      button("showRankBtn", "排行", (250, 230), box=(80, 30), size=16),
                      panel("panel_score_award", (300, 80), (0, 0), children=[
                          text("text_needScore_%d" % i, "", (50 + (i - 1) * 100, 12), 14, "#cdd9e4",
                               anchor=(0.5, 0.5)) for i in (1, 2, 3)]),
                  ])
    # In the quest panel's place under the hero's head panel (as the other
    # activities' statistics stand), clear of its fight value and the HUD's
    # promotion arrow.
    doc = {"version": 1, "root": panel("root", (300, 250), (0, 240), children=[
        stats,
        panel("waitingPanel", (300, 80), (0, 170), visible=False, children=[
            text("downCount", "", (150, 40), 22, GOLD, anchor=(0.5, 0.5))]),
    ])}
    return doc


def rank_layout():
    return window((720, 520), [
        panel("bg", (720, 520), (0, 0), backgroundColor="#1b2433", backgroundOpacity=255),
        text("title", "大乱斗排行", (360, 494), 26, PALE, anchor=(0.5, 0.5)),
        text("h1", "排名", (60, 450), 20, PALE, anchor=(0.5, 0.5)),
        text("h2", "玩家", (200, 450), 20, PALE),
        text("h3", "积分", (440, 450), 20, PALE),
        text("h4", "生命", (580, 450), 20, PALE),
        {"kind": "ListView", "name": "listView", "size": [680, 400], "anchor": [0, 0], "position": [20, 30],
         "direction": "vertical", "itemsMargin": 4, "children": []},
        button("Button_break", "X", (696, 496), box=(44, 44)),
    ])


def rank_item():
    return {"version": 1, "root": panel("root", (680, 44), (0, 0), children=[
        panel("Panel_item", (680, 44), (0, 0), backgroundColor="#e6dcc4", backgroundOpacity=255, children=[
            image("Image_rank", "ui/common_/rank_1.png", (40, 22), scale=0.6),
            # The number lies on the medal of the first three: a near-black
            # ink with a pale outline reads on the bronze as on the parchment.
            text("Text_rank", "", (40, 22), 20, "#1a1c1e", anchor=(0.5, 0.5), outline={"color": "#f6ecd0", "size": 1}),
            text("Text_name", "", (180, 22), 20, INK),
            text("Text_score", "", (420, 22), 20, INK),
            text("Text_life", "", (560, 22), 20, INK),
        ])])}


def result_layout():
    doc = window((840, 540), [
        panel("bg", (840, 540), (0, 0), backgroundColor="#1b2433", backgroundOpacity=255),
        text("title", "大乱斗结算", (420, 512), 26, PALE, anchor=(0.5, 0.5)),
        *[text("h%d" % i, t, (x, 470), 20, PALE, anchor=(0.5, 0.5)) for i, (t, x) in
          enumerate([("排名", 60), ("玩家", 210), ("积分", 380), ("生命", 480), ("击杀", 580), ("最高连杀", 710)])],
        {"kind": "ListView", "name": "listView", "size": [800, 420], "anchor": [0, 0], "position": [20, 30],
         "direction": "vertical", "itemsMargin": 4, "children": []},
        # A touch anywhere closes the table, its rows included.
        text("hint", "点击任意处关闭", (420, 15), 16, "#8c98a8", anchor=(0.5, 0.5)),
    ])
    doc["root"]["children"].insert(0, panel("Panel_1", (1136, 640), (-148, -50), touchEnabled=True))
    return doc


def result_row():
    return {"version": 1, "root": panel("root", (800, 44), (0, 0), children=[
        panel("Panel_2", (800, 44), (0, 0), backgroundColor="#e6dcc4", backgroundOpacity=255, children=[
            image("Image_rank", "ui/common_/rank_1.png", (40, 22), scale=0.6),
            text("text_rank", "", (40, 22), 20, INK, anchor=(0.5, 0.5)),
            text("text_play_name", "", (190, 22), 20, INK, anchor=(0.5, 0.5)),
            text("text_score", "", (360, 22), 20, INK, anchor=(0.5, 0.5)),
            text("text_Life", "", (460, 22), 20, INK, anchor=(0.5, 0.5)),
            text("text_kill_count", "", (560, 22), 20, INK, anchor=(0.5, 0.5)),
            text("text_rongyu", "", (690, 22), 20, INK, anchor=(0.5, 0.5)),
        ])])}


def main():
    write(os.path.join(HERE, "luandouDataWin.json"), data_layout())
    write(os.path.join(HERE, "luandouRankWin.json"), rank_layout())
    write(os.path.join(HERE, "luandouResultWin.json"), result_layout())
    csd = os.path.join(HERE, "..", "csd", "luandou")
    write(os.path.join(csd, "rank_item.json"), rank_item())
    write(os.path.join(csd, "resultRankNode.json"), result_row())


if __name__ == "__main__":
    main()
