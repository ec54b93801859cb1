#!/usr/bin/env python3
"""Writes the three-realms dungeon's rank window and in-dungeon data panel
(our own layouts), the board's trap mark "ui/common_/cross_sanjie.png" and
the best-player mark. Run from the repository root."""
import os
import sys

HERE = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, os.path.join(HERE, ".."))
from layoutart import button, image, panel, text, window, write  # noqa: E402
import pngart  # noqa: E402

W, H = 900, 560
INK = "#32373b"
GOLD = "#f6d600"
ROW_W, ROW_H = 820, 96


def member_block(j):
    x = 250 + (j - 1) * 190
    return panel("playerInfo_%d" % j, (180, 80), (x, 8), children=[
        image("headIcon", "icon/head/head_0_0.png", (40, 40)),
        text("playName", "", (84, 40), 20, INK),
        image("best", "ui/sanjie/best.png", (160, 62), visible=False),
    ])


def rich_row(name):
    return panel(name, (ROW_W, ROW_H), (0, 0), backgroundColor="#e6dcc4", backgroundOpacity=255, children=[
        image("rankNum", "ui/common_/rank_1.png", (60, ROW_H // 2)),
        text("passTime", "", (130, ROW_H // 2), 22, INK),
        *[member_block(j) for j in (1, 2, 3)],
    ])


def plain_row():
    children = [
        text("rankNum", "", (60, 24), 22, INK, anchor=(0.5, 0.5)),
        text("passTime", "", (130, 24), 22, INK),
    ]
    for j in (1, 2, 3):
        x = 250 + (j - 1) * 190
        children.append(text("name_%d" % j, "", (x, 24), 20, INK))
        children.append(image("best_%d" % j, "ui/sanjie/best.png", (x + 150, 24), visible=False))
    return panel("model_3", (ROW_W, 48), (0, 0), backgroundColor="#efe7d4", backgroundOpacity=255, children=children)


def rank_layout():
    templates = panel("templates", (ROW_W, ROW_H), (0, 0), visible=False,
                      children=[rich_row("model_1"), rich_row("model_2"), plain_row()])
    return window((W, H), [
        panel("bg", (W, H), (0, 0), backgroundColor="#1b2433", backgroundOpacity=235),
        text("title", "三界幻境排行", (W // 2, H - 30), 26, "#f0e0b0", anchor=(0.5, 0.5)),
        text("rankHead", "排名", (70, H - 72), 20, "#f0e0b0", anchor=(0.5, 0.5)),
        text("timeHead", "通关时间", (170, H - 72), 20, "#f0e0b0"),
        text("memberHead", "队伍成员", (300, H - 72), 20, "#f0e0b0"),
        {"kind": "ListView", "name": "listView", "size": [ROW_W, 380], "anchor": [0, 0], "position": [40, 80],
         "direction": "vertical", "itemsMargin": 6, "children": []},
        text("bestTimeHead", "我的最佳:", (60, 40), 20, "#cdd9e4"),
        text("bestTime", "", (160, 40), 20, GOLD),
        text("myRankHead", "我的排名:", (420, 40), 20, "#cdd9e4"),
        text("myRank", "", (520, 40), 20, GOLD),
        button("closeBtn", "X", (W - 24, H - 24), box=(48, 48)),
        templates,
    ])


def data_layout():
    rows = []
    for i in (1, 2, 3):
        y = 120 - (i - 1) * 30
        rows.append(text("Text_rank_%d" % i, "", (16, y), 18, "#ffffff"))
        rows.append(text("Text_rank_score%d" % i, "", (200, y), 18, GOLD))
    return window((300, 300), [
        panel("bg", (300, 300), (0, 0), backgroundColor="#101722", backgroundOpacity=190),
        text("useTimeHead", "用时:", (16, 280), 18, "#cdd9e4"),
        text("curUseTime", "00:00", (80, 280), 18, GOLD),
        panel("Panel_desc", (280, 120), (10, 145)),
        *rows,
    ])


def art():
    pngart.png(os.path.join(HERE, "..", "common_", "cross_sanjie.png"), 64, 64,
               lambda x, y, w, h: (220, 40, 40, 230) if abs(x - y) < 6 or abs(x + y - w + 1) < 6 else (0, 0, 0, 0))
    pngart.png(os.path.join(HERE, "best.png"), 36, 24, pngart.frame((150, 90, 20, 255), (246, 214, 0, 255), 2))


def main():
    write(os.path.join(HERE, "sanjieRankWin.json"), rank_layout())
    write(os.path.join(HERE, "sanjieDataWin.json"), data_layout())
    art()


if __name__ == "__main__":
    main()
