#!/usr/bin/env python3
"""Writes the shared draw-result window "ActRewardDisplayWin" (our own
layout): the bought item's place, the one-row reward panel 320 wide, the
scrolling grid, the again offer with its price and the OK button. Run from
the repository root."""
import os
import sys

HERE = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, os.path.join(HERE, ".."))
from layoutart import button, image, panel, text, window, write  # noqa: E402

W, H = 472, 470
GOLD = "#f6d600"


def layout():
    return window((W, H), [
        panel("panel_root", (W, H), (0, 0), children=[
            text("title", "获得奖励", (W // 2, H - 28), 26, "#f0e0b0", anchor=(0.5, 0.5)),
            text("text_item_name", "", (W // 2, 318), 20, GOLD, anchor=(0.5, 0.5)),
            text("rewardHead", "抽中奖励", (W // 2, 286), 18, "#cdd9e4", anchor=(0.5, 0.5)),
            panel("panel_reward", (320, 80), (76, 190), backgroundColor="#27324a", backgroundOpacity=200),
            {"kind": "ScrollView", "name": "scroll_reward", "size": [320, 170], "innerSize": [320, 170],
             "anchor": [0, 0], "position": [76, 100], "direction": "vertical", "visible": False,
             "backgroundColor": "#27324a", "backgroundOpacity": 200, "children": []},
            # The description from the left, the again price at the right of the same row.
            text("text_desc", "", (60, 84), 18, "#cdd9e4", anchor=(0, 0.5)),
            image("img_gold", "icon/money/s1.png", (340, 84)),
            text("text_gold_num", "", (356, 84), 20, GOLD),
            button("btn_ok", "确定", (140, 44), box=(150, 52)),
            button("btn_again", "", (332, 44), box=(150, 52), children=[
                text("text_again", "", (75, 26), 20, "#3a2a14", anchor=(0.5, 0.5))]),
        ]),
    ])


def main():
    write(os.path.join(HERE, "ActRewardDisplayWin.json"), layout())


if __name__ == "__main__":
    main()
