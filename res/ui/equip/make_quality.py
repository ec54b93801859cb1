#!/usr/bin/env python3
"""Writes the layouts of the quality-up page, the stage-up page and the
material source window of the equipment window, and the plain images they
use (the attribute arrow, the item panel frame, the picker frame). Shapes
drawn here; needs only Python. Run from anywhere:

    python3 res/ui/equip/make_quality.py
"""
import os
import sys

HERE = os.path.dirname(os.path.abspath(__file__))
UI = os.path.normpath(os.path.join(HERE, ".."))
sys.path.insert(0, UI)
import layoutart  # noqa: E402
import pngart  # noqa: E402

PAGES = os.path.join(UI, "csd", "equip")
W, H = 930, 540  # the page area of the equipment window
LIST_W = 290  # the width of a list row


# ---- layout helpers (positions first, as the pages read best) ----

def panel(name, pos, size, children=(), anchor=(0.5, 0.5), **kw):
    return layoutart.panel(name, size, pos, children, anchor=list(anchor), **kw)


def text(name, pos, s="", size=20, color="#f0e6d2", anchor=(0.0, 0.5), **kw):
    return layoutart.text(name, s, pos, size, color, anchor, **kw)


def image(name, pos, path, size=None, **kw):
    if size:
        kw["size"] = list(size)
    return layoutart.image(name, path, pos, **kw)


def button(name, pos, size, title, normal="ui/common_/btn_yellow2.png", font=22, **kw):
    return layoutart.button(name, title, pos, normal, font, size, **kw)


def listview(name, pos, size, anchor=(0, 0), **kw):
    return {"kind": "ListView", "name": name, "position": list(pos), "size": list(size), "anchor": list(anchor),
            "direction": "vertical", **kw}


def write(path, doc):
    layoutart.write(path, doc, indent=1)


# ---- the two growth pages ----

def item_panel(name, x):
    return panel(name, (x, 420), (220, 170), [
        image("Image_frame", (110, 100), "ui/equip/quality_item_bg.png", (150, 130)),
        panel("Panel_slot", (110, 100), (100, 100)),
        text("equip_name", (110, 15), "", 20, "#ffffff", anchor=(0.5, 0.5)),
    ])


def attr_row(i, y):
    return panel("Panel_attr%d" % i, (310, y), (600, 30), [
        text("text_attr%d_key" % i, (0, 15), "", 19, "#d8c8a8"),
        text("text_attr%d_value" % i, (110, 15), "", 19, "#ffffff"),
        text("text_attr%d_result" % i, (330, 15), "", 19, "#ffffff"),
        image("up_arrow_%d" % i, (440, 15), "ui/equip/quality_up_arrow.png", (16, 20)),
        text("text_attr%d_add" % i, (455, 15), "", 19, "#31d843"),
    ], anchor=(0, 0.5))


def cost_panel():
    return panel("Panel_cost", (310, 60), (420, 80), [
        panel("Panel_cost_slot", (40, 40), (64, 64)),
        text("text_cost_name", (90, 55), "", 20, "#f0e6d2"),
        text("text_has_num", (90, 22), "", 20, "#ffffff"),
        text("text_cost_num", (150, 22), "", 20, "#31d843"),
    ], anchor=(0, 0.5))


def common_children(rows, tip):
    rows_y = [270 - 32 * k for k in range(rows)]
    children = [
        listview("listview_equip", (0, 0), (LIST_W, H), itemsMargin=4, backgroundColor="#2a2016",
                 backgroundOpacity=200),
        # Dark enough for the pure red of a mythic piece's name (4.7:1).
        panel("Image_detail", (615, 270), (630, 540), backgroundColor="#16100a", backgroundOpacity=255),
        item_panel("Panel_item1", 440),
        image("Image_arrow", (600, 430), "ui/common_/right_arrow.png", (48, 40)),
        item_panel("Panel_item2", 760),
    ]
    children += [attr_row(i, y) for i, y in enumerate(rows_y, start=1)]
    children += [
        cost_panel(),
        panel("Panel_tips", (560, 60), (420, 60), [tip], visible=False),
        button("btn_uplevel", (820, 50), (150, 56), "升品"),
    ]
    return children


def quality_page():
    children = common_children(3, text("Text_tips", (210, 30), "该装备已是红装，可前往升阶", 20, "#ffd98a",
                                       anchor=(0.5, 0.5)))
    children += [
        text("Text_fight1", (440, 312), "战力", 20, "#d8c8a8", anchor=(1.0, 0.5)),
        text("strong_cur_fvalue", (450, 312), "", 20, "#ffd98a"),
        text("Text_fight2", (760, 312), "战力", 20, "#d8c8a8", anchor=(1.0, 0.5)),
        text("next_strong_add_text_0", (770, 312), "", 20, "#ffd98a"),
        button("btn_getcost", (820, 120), (150, 56), "获取材料", normal="ui/common_/btn_white.png"),
    ]
    return {"version": 1, "root": panel("root", (0, 0), (W, H), children, anchor=(0, 0))}


def stage_page():
    children = common_children(6, text("Text_35", (210, 30), "", 20, "#ffd98a", anchor=(0.5, 0.5)))
    children += [
        # Kept in the layout like the quality page's; this page writes no fight value.
        text("strong_cur_fvalue", (450, 312), "", 20, "#ffd98a"),
        text("Text_pick", (865, 230), "选择材料", 18, "#d8c8a8", anchor=(0.5, 0.5)),
        button("selectBtn", (865, 165), (90, 90), "", normal="ui/equip/quality_pick_bg.png"),
        # The picker: a row template (three item slots 90 points apart) and
        # the list; the full-page panel under the list closes it.
        panel("model", (0, 0), (290, 92), anchor=(0, 0), visible=False, touchEnabled=True),
        panel("selectItemPanel", (0, 0), (W, H), anchor=(0, 0), touchEnabled=False, zOrder=20),
        listview("listView", (700, 215), (290, 280), anchor=(0.5, 0), itemsMargin=4, backgroundColor="#3a2c1c",
                 backgroundOpacity=240, visible=False, zOrder=21),
    ]
    return {"version": 1, "root": panel("root", (0, 0), (W, H), children, anchor=(0, 0))}


# ---- the material source window ----

def material_window():
    row = panel("Panel_row", (0, 0), (480, 100), [
        image("Image_rowBg", (240, 50), "ui/equip/quality_item_bg.png", (480, 100)),
        image("Image_icon", (55, 50), "", None),
        text("Text_name", (115, 68), "", 22, "#ffd98a"),
        text("Text_desc", (115, 32), "", 18, "#d8c8a8"),
        button("btn_go", (410, 50), (110, 48), "前往"),
    ], anchor=(0, 0), visible=False)
    children = [
        panel("Image_shade", (568, 320), (1136, 640), backgroundColor="#000000", backgroundOpacity=120,
              touchEnabled=True),
        panel("Image_bg", (568, 320), (540, 460), [
            text("Text_title", (270, 430), "获取途径", 24, "#ffd98a", anchor=(0.5, 0.5)),
            button("btn_close", (515, 435), (48, 48), "X", normal="ui/common_/btn_red(medium).png", titleColor="#ffffff"),
            listview("ListView_path", (30, 20), (480, 380)),
            row,
        ], backgroundColor="#2a2016", backgroundOpacity=255),
    ]
    return {"version": 1, "root": panel("root", (0, 0), (1136, 640), children, anchor=(0, 0))}


# ---- images ----

def up_arrow(x, y):
    # A green arrow 16 x 20 pointing up: a triangle over a stem.
    if y < 9:
        half = (y + 1) * 8 / 9
        return (49, 216, 67, 255) if abs(x - 7.5) <= half else (0, 0, 0, 0)
    return (49, 216, 67, 255) if 5 <= x <= 10 else (0, 0, 0, 0)


def main():
    write(os.path.join(PAGES, "equip_quality_layer.json"), quality_page())
    write(os.path.join(PAGES, "equip_up_stage_layer.json"), stage_page())
    write(os.path.join(PAGES, "getMaterialPathWin.json"), material_window())
    pngart.write(os.path.join(HERE, "quality_up_arrow.png"), 16, 20, up_arrow)
    pngart.png(os.path.join(HERE, "quality_item_bg.png"), 48, 48,
               pngart.frame((150, 112, 60, 255), (58, 44, 30, 230), edge=2))
    pngart.png(os.path.join(HERE, "quality_pick_bg.png"), 90, 90,
               pngart.frame((207, 158, 28, 255), (40, 32, 24, 240), edge=2))


if __name__ == "__main__":
    main()
