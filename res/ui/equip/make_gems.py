#!/usr/bin/env python3
"""Writes the layouts of the equipment window's gem page (the page, the hole
strip of its list rows, the hole widget) and of the suit bonus window, and
draws their plain pictures: the hole frames, the plus sign and the gem icons (one cut stone per
gem kind, brighter with the level). Our own shapes; needs only Python. Run
from the repository root; it rewrites the files."""
import os
import sys

HERE = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, os.path.join(HERE, ".."))
from layoutart import button, image, panel, text, window, write  # noqa: E402
from pngart import frame, png  # noqa: E402

CSD = "res/ui/csd/equip/"
GOLD = "#ffd98a"
CREAM = "#f0e6d2"
GREEN = "#52d866"

# The gem item ids by kind (attack, defence, life, prism) and their colours.
GEM_KINDS = [(40201, (214, 58, 48)), (40101, (62, 128, 222)), (40001, (70, 190, 88)), (40401, (196, 96, 222))]
GEM_LEVELS = 10


# ---- pictures ----

def gem_icon(colour, level):
    """A cut stone on a dark ground: a diamond with a light upper facet."""
    shade = min(1.0, 0.55 + level * 0.05)
    body = tuple(int(c * shade) for c in colour) + (255,)
    light = tuple(min(255, int(c * shade) + 70) for c in colour) + (255,)
    def pixel(x, y, w, h):
        cx, cy = w / 2, h / 2
        d = abs(x - cx) / (w * 0.36) + abs(y - cy) / (h * 0.42)
        if d <= 1.0:
            return light if y < cy - 4 and abs(x - cx) < w * 0.22 else body
        if d <= 1.08:
            return (250, 236, 190, 255)
        return (34, 28, 22, 255)
    return pixel


def plus(colour):
    def pixel(x, y, w, h):
        cx, cy = w // 2, h // 2
        if (abs(x - cx) <= 3 and 8 <= y < h - 8) or (abs(y - cy) <= 3 and 8 <= x < w - 8):
            return colour
        return (0, 0, 0, 0)
    return pixel


def pictures():
    png("res/ui/equip/gem_rect_normal.png", 96, 96, frame((122, 98, 62, 255), (40, 32, 24, 255), 3))
    png("res/ui/equip/gem_rect_select.png", 96, 96, frame((255, 214, 96, 255), (52, 42, 28, 255), 5))
    png("res/ui/equip/gem_rect_normal_1.png", 96, 96, frame((150, 96, 170, 255), (38, 28, 44, 255), 3))
    png("res/ui/equip/gem_rect_select_1.png", 96, 96, frame((236, 150, 255, 255), (50, 36, 58, 255), 5))
    png("res/ui/equip/gem_add.png", 48, 48, plus((120, 226, 120, 255)))
    # The gem tab's title is drawn with the other titles (make_strong.py).
    for first, colour in GEM_KINDS:
        for level in range(1, GEM_LEVELS + 1):
            png("res/icon/item/%d.png" % (first + level - 1), 64, 64, gem_icon(colour, level))


# ---- layouts ----

def page():
    """The gem page, the size of the equipment window's page area."""
    holes = []
    for i, pos in enumerate([(420, 330), (600, 330), (420, 170), (600, 170)], start=1):
        holes.append(panel("panel_gem%d" % i, (150, 140), (pos[0] - 75, pos[1] - 70)))
    children = [
        {"kind": "ListView", "name": "listview_equip", "position": [0, 0], "anchor": [0, 0], "size": [290, 540],
         "direction": "vertical", "itemsMargin": 4, "backgroundColor": "#2a2016", "backgroundOpacity": 200},
        # Dark enough for the pure red of a mythic piece's name (4.7:1).
        panel("panel_detail", (620, 540), (300, 0), backgroundColor="#16100a", backgroundOpacity=255),
        panel("panel_equip", (90, 90), (465, 430)),
        text("text_strong_level", "", (565, 475), 24, GREEN),
        text("text_gems_title", "可镶嵌宝石", (770, 505), 20, GOLD),
        {"kind": "ListView", "name": "listview_gems", "position": [750, 10], "anchor": [0, 0], "size": [160, 470],
         "direction": "vertical", "gravity": "centerHorizontal", "itemsMargin": 10, "backgroundColor": "#1a140e",
         "backgroundOpacity": 200},
    ] + holes
    return {"version": 1, "root": panel("root", (930, 540), (0, 0), children)}


def hole(name, prism):
    """One hole: the icon area with its frame, the lock, the add sign, the two
    texts, and the upgrade arrow."""
    rect = "ui/equip/gem_rect_normal_1.png" if prism else "ui/equip/gem_rect_normal.png"
    arrow = panel("Image_uplevel", (30, 36), (104, 60), [image("Image_up_arrow", "ui/common_/up.png", (15, 18))],
                  touchEnabled=True)
    # From the top down the icon, the name and the attribute, each inside the hole.
    return panel(name, (150, 140), (0, 0), [
        panel("Panel_icon", (96, 96), (27, 44), [image("Image_rect", rect, (48, 48))]),
        image("Image_add", "ui/equip/gem_add.png", (75, 92)),
        image("Image_lock", "ui/common_/lock.png", (75, 92)),
        text("Text_name", "", (75, 32), 18, CREAM, anchor=(0.5, 0.5)),
        text("Text_attr", "", (75, 10), 16, GREEN, anchor=(0.5, 0.5)),
        arrow,
    ], touchEnabled=True)


def slot():
    return {"version": 1, "root": panel("root", (150, 140), (0, 0), [hole("item_panel", False),
                                                                     hole("item_panel_new", True)])}


def row_holes():
    """The strip of hole icons a list row of the gem page carries, under the
    piece's name."""
    children = []
    for i in range(1, 5):
        x = 122 + (i - 1) * 42
        # A small box per hole: the background and the icon (which the page
        # scales up by 1.2 in it) drawn at 0.45 of their size.
        children.append(panel("baoshi_box%d" % i, (0, 0), (x, 26), [
            image("baoshi_bg%d" % i, "ui/icon_color/rect_white.png", (0, 0)),
            image("baoshi%d" % i, "", (0, 0)),
        ], scale=0.45))
    return {"version": 1, "root": panel("root", (290, 96), (0, 0), [panel("gem_holes", (290, 96), (0, 0), children)])}


def attr_row(i):
    y = 222 - (i - 1) * 44
    return panel("Panel_attr%d" % i, (600, 40), (20, y), [
        text("text_attr_text", "", (10, 20), 20, CREAM),
        text("text_attr_value", "", (100, 20), 20, CREAM),
        text("text_next_atrr_value", "", (330, 20), 20, CREAM),
        text("text_add_attr_value", "", (500, 20), 20, GREEN),
    ])


def suit_window():
    w, h = 640, 460
    children = [
        text("text_title", "", (w / 2, h - 30), 28, GOLD, anchor=(0.5, 0.5)),
        button("Button_close", "X", (w - 30, h - 30), normal="ui/common_/btn_white.png", box=(48, 48)),
        text("text_cur_label", "当前:", (30, 370), 22, GOLD),
        text("text_cur", "", (100, 370), 22, CREAM),
        text("text_fightvalue", "", (30, 330), 22, GREEN),
        text("text_next_label", "下级:", (340, 370), 22, GOLD),
        text("text_next", "", (410, 370), 22, CREAM),
        text("text_next_fightvalue", "", (340, 330), 22, GREEN),
        text("text_add_label", "提升:", (30, 296), 20, GOLD),
        text("text_add_fightvalue", "", (100, 296), 20, GREEN),
        text("text_next_tips", "", (30, 100), 20, CREAM),
        text("text_cur_value", "", (260, 100), 20, GREEN),
        text("text_taget_value", "", (300, 100), 20, CREAM),
        button("Button_1", "", (w / 2, 44), box=(160, 56), size=24),
    ] + [attr_row(i) for i in range(1, 4)]
    return window((w, h), children)


def main():
    pictures()
    write(CSD + "equip_gemstone.json", page(), indent=1)
    write(CSD + "gemstone_slot.json", slot(), indent=1)
    write(CSD + "gem_item.json", row_holes(), indent=1)
    write(CSD + "equipSuitWin.json", suit_window(), indent=1)


if __name__ == "__main__":
    main()
