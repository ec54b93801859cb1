#!/usr/bin/env python3
"""Writes the ranking window's layout (our own): the menu panel on the left,
six ranking rows with their medals and head-title icons, the page buttons,
the hero's own rank, the look panel of the selected player and the row's
pop-up menu. Run from the repository root."""
import os
import sys

HERE = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, os.path.join(HERE, ".."))
from layoutart import button, image, panel, text, window, write  # noqa: E402
import pngart  # noqa: E402

W, H = 1000, 580
GREY = "#32373b"


def rank_row(i):
    y = 440 - (i - 1) * 62
    return panel("Panel_rank%d" % i, (520, 56), (230, y), backgroundColor="#e6dcc4", backgroundOpacity=255,
                 children=[
                     image("Image_rank", "ui/rank/medal_%d.png" % min(i, 3), (34, 28), visible=i <= 3),
                     text("Text_rank", str(i), (34, 28), 22, GREY, anchor=(0.5, 0.5)),
                     text("Text_name", "", (80, 28), 20, GREY),
                     image("Image_chenghao", "ui/common_/1.png", (230, 28), visible=False),
                     text("Text_guild", "", (270, 28), 20, GREY),
                     text("Text_fightValue", "", (440, 28), 20, GREY),
                 ])


def layout():
    rows = [rank_row(i) for i in range(1, 7)]
    children = [
        panel("Panel_menu", (200, 514), (16, 40), backgroundColor="#101722", backgroundOpacity=200),
        text("Text_gang", "玩家名称", (310, 520), 20, "#f0e0b0"),
        text("Text_intimacy", "所属仙宗", (500, 520), 20, "#f0e0b0"),
        text("Text_operation", "战力", (670, 520), 20, "#f0e0b0"),
        image("Image_selectBg", "ui/rank/select.png", (490, 468), visible=False),
        *rows,
        button("btn_pre_page", "上一页", (330, 40), box=(110, 44)),
        text("Text_page", "1/1", (490, 40), 22, "#ffffff", anchor=(0.5, 0.5)),
        button("btn_next_page", "下一页", (650, 40), box=(110, 44)),
        text("Text_my_rank_title", "我的排名:", (770, 90), 20, "#cdd9e4"),
        text("Text_my_rank", "", (870, 90), 20, "#f6d600"),
        text("Text_arrt", "战力", (770, 60), 20, "#cdd9e4"),
        text("Text_my_fightValue", "", (870, 60), 20, "#f6d600"),
        panel("panel_hero", (220, 340), (765, 160), backgroundColor="#101722", backgroundOpacity=200, children=[
            text("Text_pname", "", (110, 320), 22, "#ffffff", anchor=(0.5, 0.5)),
            text("Text_showAttrText", "", (20, 20), 20, "#cdd9e4"),
            text("text_fightvalue", "", (110, 20), 20, "#f6d600"),
        ]),
        button("Button_break", "X", (W - 24, H - 24), box=(48, 48)),
        button("Button_quiestion", "?", (W - 80, H - 24), box=(48, 48)),
        panel("Panel_submenu_bottom", (W, H), (0, 0), visible=False, touchEnabled=True, children=[
            panel("Panel_submenu", (160, 120), (600, 300), backgroundColor="#27324a", backgroundOpacity=240,
                  children=[
                      button("Button_see", "查看", (80, 88), box=(130, 44)),
                      button("Button_delect", "加好友", (80, 32), box=(130, 44)),
                  ]),
        ]),
    ]
    return window((W, H), children)


MEDALS = {1: (236, 190, 60), 2: (200, 205, 215), 3: (205, 130, 70)}


def art():
    """The medals of ranks 1 to 3 and the highlight of the selected row."""
    for rank, colour in MEDALS.items():
        pngart.png(os.path.join(HERE, "medal_%d.png" % rank), 40, 40, pngart.disc(colour + (255,), (90, 60, 20, 255)))
    pngart.png(os.path.join(HERE, "select.png"), 524, 60, pngart.frame((255, 214, 90, 255), (0, 0, 0, 0)))


def main():
    write(os.path.join(HERE, "rankWin.json"), layout())
    art()


if __name__ == "__main__":
    main()
