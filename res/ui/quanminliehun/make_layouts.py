#!/usr/bin/env python3
"""Writes the all-server hunt's windows: the data panel with its slide-away
part, the exchange window of three rows and the help window. Our own
layouts. Run from the repository root."""
import os
import sys

HERE = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, os.path.join(HERE, ".."))
from layoutart import button, image, panel, text, window, write  # noqa: E402

PALE = "#f0e0b0"
GOLD = "#f6d600"


def data_layout():
    return {"version": 1, "root": panel("root", (320, 180), (0, 300), children=[
        panel("Panel_1", (280, 180), (0, 0), backgroundColor="#101722", backgroundOpacity=200, children=[
            text("title", "全民猎魂", (140, 160), 22, PALE, anchor=(0.5, 0.5)),
            text("expHead", "猎魂经验:", (12, 124), 18, "#cdd9e4"),
            text("hasExp", "0", (110, 124), 18, GOLD),
            text("slash", "/", (178, 124), 18, "#cdd9e4"),
            text("totalExp", "", (190, 124), 18, "#cdd9e4"),
            text("redHead", "赤魂晶:", (12, 92), 18, "#ff7a6a"),
            text("curRed", "0", (90, 92), 18, "#ffffff"),
            text("blueHead", "蓝魂晶:", (140, 92), 18, "#7ab8ff"),
            text("curBlue", "0", (218, 92), 18, "#ffffff"),
            button("exchangeBtn", "兑换", (80, 40), box=(110, 40)),
            button("Button_2", "说明", (200, 40), box=(110, 40)),
            button("arrow", "<", (296, 90), box=(32, 60)),
        ])])}


def exchange_layout():
    rows = []
    for i in (1, 2, 3):
        y = 330 - (i - 1) * 130
        rows.append(panel("itemPanel_%d" % i, (700, 120), (30, y), backgroundColor="#27324a", backgroundOpacity=255,
                          children=[
                              panel("item_1", (90, 90), (20, 15)),
                              text("plus", "+", (125, 60), 30, PALE, anchor=(0.5, 0.5)),
                              panel("item_2", (90, 90), (160, 15)),
                              text("arrowTo", "=", (285, 60), 30, PALE, anchor=(0.5, 0.5)),
                              panel("item_3", (90, 90), (320, 15)),
                              text("Text_count", "", (450, 60), 18, "#cdd9e4", anchor=(0, 0.5)),
                              button("exchangeBtn", "兑换", (620, 60), normal="ui/common_/btn_yellow_normal.png",
                                     box=(120, 48)),
                          ]))
    return window((760, 500), [
        panel("bg", (760, 500), (0, 0), backgroundColor="#1b2433", backgroundOpacity=255),
        text("title", "魂晶兑换", (380, 474), 26, PALE, anchor=(0.5, 0.5)),
        button("closeBtn", "X", (736, 476), box=(44, 44)),
        *rows,
    ])


def desc_layout():
    return window((600, 360), [
        panel("bg", (600, 360), (0, 0), backgroundColor="#1b2433", backgroundOpacity=255),
        text("title", "全民猎魂说明", (300, 334), 24, PALE, anchor=(0.5, 0.5)),
        button("closeBtn", "X", (576, 336), box=(44, 44)),
        text("desc", "1.活动期间击杀场景内的魂兽可获得猎魂经验，经验达到上限后不再增加\n"
                     "2.魂兽会掉落赤魂晶与蓝魂晶，可在兑换界面换取奖励，每项有兑换次数上限\n"
                     "3.活动结束后未使用的魂晶仍可在下次活动中使用",
             (30, 290), 18, "#cdd9e4", anchor=(0, 1), areaSize=[540, 240]),
    ])


def main():
    write(os.path.join(HERE, "quanminDataWin.json"), data_layout())
    write(os.path.join(HERE, "quanminExchangeWin.json"), exchange_layout())
    write(os.path.join(HERE, "quanminDescWin.json"), desc_layout())


if __name__ == "__main__":
    main()
