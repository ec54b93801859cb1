#!/usr/bin/env python3
"""Writes the sealed beast's ranking window "fengyinyaoshouWin" (the player
ranking list, the sect panel with its own row, the player's own row, the
rule text and the activity countdown) and the list's split line
"ui/common_/list_split.png". Our own layout. Run from the repository root."""
import os
import sys

HERE = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, os.path.join(HERE, ".."))
from layoutart import button, panel, text, window, write  # noqa: E402
import pngart  # noqa: E402

PALE = "#f0e0b0"
GOLD = "#f6d600"
INK = "#32373b"
W, H = 960, 580


def own_row(y, colour):
    return [text("Text_self_rank", "", (20, y), 20, colour),
            text("Text_self_guild", "", (80, y), 20, colour),
            text("Text_self_score", "", (300, y), 20, colour)]


def layout():
    guild_rows = []
    for i in (1, 2, 3):
        y = 200 - (i - 1) * 40
        guild_rows += [text("Text_guild%d" % i, "", (20, y), 20, INK), text("Text_score%d" % i, "", (300, y), 20, INK)]
    return window((W, H), [
        panel("bg", (W, H), (0, 0), backgroundColor="#1b2433", backgroundOpacity=255),
        text("title", "封印妖兽", (W // 2, H - 28), 26, PALE, anchor=(0.5, 0.5)),
        button("button_Close", "X", (W - 28, H - 28), box=(48, 48)),
        text("playerHead", "个人排行", (30, 516), 20, PALE),
        {"kind": "ListView", "name": "ListView_1", "size": [440, 400], "anchor": [0, 0], "position": [20, 100],
         "direction": "vertical", "itemsMargin": 0, "backgroundColor": "#e6dcc4", "backgroundOpacity": 255,
         "children": []},
        panel("Image_player_score", (440, 60), (20, 30), backgroundColor="#27324a", backgroundOpacity=255, children=[
            panel("Image_22", (440, 60), (0, 0), children=own_row(30, GOLD))]),
        panel("Image_guild_score", (440, 260), (490, 250), backgroundColor="#e6dcc4", backgroundOpacity=255,
              children=[text("guildHead", "仙盟排行", (20, 238), 20, "#7a4a10"), *guild_rows, *own_row(40, "#2669a8")]),
        text("ruleHead", "活动规则", (500, 222), 20, PALE),
        text("Text_desc", "", (500, 200), 16, "#cdd9e4", anchor=(0, 1)),
        text("Text_activity_time", "", (500, 50), 20, GOLD),
    ])


def main():
    write(os.path.join(HERE, "fengyinyaoshouWin.json"), layout())
    pngart.png(os.path.join(HERE, "..", "common_", "list_split.png"), 420, 2,
               lambda x, y, w, h: (150, 130, 100, 255))


if __name__ == "__main__":
    main()
