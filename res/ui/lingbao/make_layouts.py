#!/usr/bin/env python3
"""Writes the spirit treasure windows' layouts (res/ui/lingbao/LingBaoWin.json:
the two page tabs, the attack and defence pages of five treasures with their
names, stages, effect areas and press panels, six attribute lines, the
fight value and the class skill; LingBaoLevelUpWin.json: the closing
background, the treasure's effect area, name and stage, three attribute
lines with their gains, the fight value and gain, the progress bar and the
cost panel with its slot, or the max mark) and draws their plain pictures
(our own art: the small tab and the treasures' looping effects 1028 to 1037;
the class skills' icons come from res/icon/make_skill_icons.py). Run from
the repository root; it rewrites the same files on every run."""
import math
import os
import sys

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), ".."))
from growthart import GOLD, GREEN, INK, bar  # noqa: E402
from layoutart import button, image, panel, text, window, write  # noqa: E402
from pngart import png, rounded  # noqa: E402
from pngart import write as pngwrite  # noqa: E402

HERE = os.path.dirname(os.path.abspath(__file__))
UI = os.path.normpath(os.path.join(HERE, ".."))
RES = os.path.normpath(os.path.join(UI, ".."))
# Treasure colours by position: five warm attack ones, five cool defence ones.
COLOURS = [(240, 120, 80), (250, 170, 60), (230, 90, 140), (250, 210, 90), (220, 120, 200),
           (80, 170, 240), (90, 220, 200), (120, 140, 250), (150, 230, 120), (110, 200, 250)]


def glow(rgb):
    def pixel(x, y, w, h):
        d = math.hypot(x - w / 2 + 0.5, y - h / 2 + 0.5) / (w / 2)
        if d > 1:
            return (0, 0, 0, 0)
        a = int(255 * (1 - d) ** 0.6)
        core = d < 0.35
        return (255, 255, 240, 255) if core else rgb + (a,)
    return pixel


def pictures():
    pngwrite(os.path.join(UI, "common_", "tab_small_top1.png"), 40, 40,
             rounded(40, 40, (70, 60, 50, 255), (150, 120, 80, 255), 6))
    for k, rgb in enumerate(COLOURS, 1):
        eid = 1027 + k
        png(os.path.join(RES, "frame_res", "effect", "lingbao", "%d.png" % eid), 100, 100, glow(rgb))
        write(os.path.join(UI, "frame_res", "csb", "new_uieffect", str(eid), "act_all.json"), {
            "version": 1,
            "root": {"kind": "Node", "name": "effect_%d" % eid, "children": [
                {"kind": "Node", "name": "Node", "children": [
                    {"kind": "Sprite", "name": "Sprite_1", "image": "frame_res/effect/lingbao/%d.png" % eid,
                     "anchor": [0.5, 0.5]}]}]},
            "timeline": {"fps": 30, "animations": [{"name": "show_0", "start": 0, "end": 59, "loop": True}],
                         "tracks": [{"target": "Node/Sprite_1", "property": "scale",
                                     "keyframes": [{"frame": 0, "value": 1.6}, {"frame": 30, "value": 1.9},
                                                   {"frame": 59, "value": 1.6}]}]}}, indent=1)
    # The spirit skills' icons (780 to 785) come from res/icon/make_skill_icons.py.


def page(number):
    """A page of five treasures on a ring; the defence page's names carry '_'."""
    sep = "" if number == 1 else "_"
    kids = []
    for k in range(1, 6):
        a = math.radians(90 + 72 * (k - 1))
        # The ring sits so that the lowest treasures' stage lines stay on the page.
        x, y = 230 + 150 * math.cos(a), 205 + 130 * math.sin(a)
        kids += [panel("Panel_effect%s%d" % (sep, k), (100, 100), (x - 50, y - 50), []),
                 panel("Panel_lb%s%d" % (sep, k), (100, 100), (x - 50, y - 50), [], touchEnabled=True),
                 text("Text_name%s%d" % (sep, k), "", (x, y - 62), 18, GOLD, anchor=(0.5, 0.5)),
                 text("Text_stage%s%d" % (sep, k), "0阶", (x, y - 84), 16, INK, anchor=(0.5, 0.5))]
    return panel("Panel_%d" % number, (460, 400), (20, 70), kids, visible=number == 1)


def main_win():
    attrs = []
    for k in range(1, 7):
        y = 420 - (k - 1) * 34
        attrs += [text("Text_attr%d" % k, "", (560, y), 18, INK), text("Text_attrValue%d" % k, "", (680, y), 18)]
    kids = [
        text("Text_title", "灵宝", (480, 545), 26, GOLD, anchor=(0.5, 0.5)),
        button("closeBtn", "X", (935, 545), box=(50, 50), size=22),
        button("Button_1", "攻之灵", (90, 500), normal="ui/common_/tab_small_top2.png", box=(130, 46),
               titleColor="#7b2600"),
        button("Button_2", "防之灵", (230, 500), normal="ui/common_/tab_small_top1.png", box=(130, 46),
               titleColor="#f7f0dd"),
        page(1), page(2),
        text("Text_attr_cap", "属性", (560, 460), 20, GOLD),
    ] + attrs + [
        text("Text_fight_cap", "战力", (560, 200), 20, GOLD),
        text("fightValue", "0", (620, 200), 22, GOLD),
        button("Button_skill", "", (620, 110), normal="icon/skill/780.png", box=(92, 92)),
        text("Text_skillLv", "Lv 0", (620, 50), 18, GOLD, anchor=(0.5, 0.5)),
        text("Text_skill", "", (690, 110), 18, INK),
    ]
    return window((960, 580), kids)


def level_up_win():
    attrs = []
    for k in range(1, 4):
        y = 300 - (k - 1) * 34
        attrs += [text("Text_attr%d" % k, "", (300, y), 18, INK), text("Text_value%d" % k, "", (400, y), 18),
                  image("Image_up%d" % k, "ui/common_/up.png", (490, y), visible=False),
                  text("Text_up%d" % k, "", (505, y), 18, GREEN, visible=False)]
    body = [
        panel("Panel_effect", (100, 100), (80, 250), []),
        text("Text_name", "", (130, 230), 22, GOLD, anchor=(0.5, 0.5)),
        text("Text_stage", "0阶", (130, 200), 18, INK, anchor=(0.5, 0.5)),
        text("Text_fight_cap", "战力", (300, 350), 20, GOLD),
        text("fightValue", "0", (360, 350), 22, GOLD),
        image("Image_fightUp", "ui/common_/up.png", (470, 350), visible=False),
        text("Text_fightUp", "", (485, 350), 18, GREEN, visible=False),
    ] + attrs + [
        # The bar's track, the fill inside its frame.
        image("Image_barBg", "ui/common_/fight_bg.png", (300, 170), anchor=(0, 0.5), scale9=True, size=[300, 22]),
        bar("LoadingBar", (294, 16), (303, 170)),
        text("Text_progress", "0/0", (450, 170), 16, anchor=(0.5, 0.5)),
        panel("panel_consume", (320, 100), (60, 40), [
            panel("Panel_material", (82, 82), (0, 10), []),
            text("Text_need_count_0", "", (100, 70), 18, GOLD),
            text("Text_need_count", "0/0", (100, 35), 18),
        ]),
        text("showMax", "已满阶", (220, 90), 24, GOLD, anchor=(0.5, 0.5), visible=False),
        button("xiulian", "修炼", (500, 80), box=(140, 52)),
    ]
    kids = [panel("Panel_1", (1136, 640), (-258, -140), [], touchEnabled=True),
            panel("Panel_body", (620, 420), (170, 80), body, backgroundColor="#232c3d", backgroundOpacity=255,
                  touchEnabled=True),
            text("Text_title", "灵宝修炼", (480, 470), 24, GOLD, anchor=(0.5, 0.5))]
    return window((960, 580), kids)


def main():
    pictures()
    write(os.path.join(HERE, "LingBaoWin.json"), main_win(), indent=1)
    write(os.path.join(HERE, "LingBaoLevelUpWin.json"), level_up_win(), indent=1)


if __name__ == "__main__":
    main()
