#!/usr/bin/env python3
"""Writes the layouts of the experience dungeon's entry window "fubenWin" and
its extra-experience window "expGetWin" (csd/fuben/). Plain panels, texts and
the common buttons; needs only Python and is deterministic. Run from anywhere:

    python3 res/ui/fuben/make_fuben_ui.py
"""
import os
import sys

HERE = os.path.dirname(os.path.abspath(__file__))
UI = os.path.dirname(HERE)
sys.path.insert(0, UI)

import layoutart as L  # noqa: E402

CSD = os.path.join(UI, "csd", "fuben")
GOLD = "#ffe27a"
CREAM = "#fff1c4"
# Light enough to read on the dark body.
GREEN = "#5ae35a"


def fuben_win():
    claim = L.panel("getExpPanel", (500, 90), (70, 120), [
        L.text("expBaseTip", "可领经验：", (20, 66), 18, CREAM),
        L.text("expBase", "0", (120, 66), 18, GREEN),
        L.button("halfBtn", "0.5倍", (160, 26)),
        L.button("doubleBtn", "2倍", (340, 26)),
    ], backgroundColor="#243048", backgroundOpacity=220)
    doc = L.window((640, 420), [
        L.text("title", "经验副本", (320, 396), 24, GOLD, anchor=(0.5, 0.5)),
        L.button("closeBtn", "X", (612, 392), box=(44, 44)),
        L.button("helpBtn", "?", (28, 392), box=(44, 44)),
        L.text("modeTip", "当前难度：", (70, 340), 20, CREAM),
        L.text("modeName", "", (180, 340), 20, GOLD),
        L.text("conditionTip", "进入等级：", (70, 300), 20, CREAM),
        L.text("conditionText", "", (180, 300), 20, GOLD),
        L.text("nextText", "", (180, 270), 18, GREEN),
        L.text("countTip", "今日次数：", (70, 230), 20, CREAM),
        L.text("leftCount", "", (180, 230), 20, GOLD),
        L.text("rewardText", "通关奖励：", (70, 165), 20, CREAM),
        L.panel("rewardSlot", (76, 76), (190, 127)),
        claim,
        L.button("enterBtn", "进入副本", (320, 50), box=(160, 56)),
    ])
    L.write(os.path.join(CSD, "fubenWin.json"), doc, indent=1)


def exp_get_win():
    doc = L.window((520, 320), [
        L.text("title", "领取经验", (260, 296), 24, GOLD, anchor=(0.5, 0.5)),
        L.text("tip", "上次通关的经验可以加倍领取", (260, 250), 18, CREAM, anchor=(0.5, 0.5)),
        L.text("halfExp", "", (130, 190), 20, GREEN, anchor=(0.5, 0.5)),
        L.text("doubleExp", "", (390, 190), 20, GREEN, anchor=(0.5, 0.5)),
        L.button("halfBtn", "0.5倍", (130, 140)),
        L.button("doubleBtn", "2倍", (390, 140)),
        L.button("enterBtn", "直接进入", (130, 50), box=(140, 56)),
        L.button("exitBtn", "关闭", (390, 50), box=(140, 56)),
    ])
    L.write(os.path.join(CSD, "expGetWin.json"), doc, indent=1)


if __name__ == "__main__":
    fuben_win()
    exp_get_win()
