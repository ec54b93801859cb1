#!/usr/bin/env python3
"""Writes the fashion window's layout (clothesWin.json) and its list item
(csd/clothes/clothes_item.json). Run from the repository root."""
import json

FONT = "font0.ttf"
PALE = "#f0e0b0"
LIGHT = "#cdd9e4"
GOLD = "#f6d600"
GREEN = "#85f48a"


def text(name, s, pos, size=20, colour=LIGHT, anchor=(0, 0.5)):
    return {"kind": "Text", "name": name, "text": s, "fontName": FONT, "fontSize": size, "textColor": colour,
            "anchor": list(anchor), "position": list(pos)}


def word(name, s, pos, size, outline):
    """A word written over a mark, outlined so it reads on the mark's colours."""
    node = text(name, s, pos, size, "#fff6e0", (0.5, 0.5))
    node["outline"] = {"color": outline, "size": 2}
    return node


def image(name, path, pos, size=None, anchor=(0.5, 0.5), visible=True, children=None):
    node = {"kind": "ImageView", "name": name, "image": path, "anchor": list(anchor), "position": list(pos)}
    if size:
        node["scale9"] = True
        node["size"] = list(size)
    if not visible:
        node["visible"] = False
    if children:
        node["children"] = children
    return node


def panel(name, pos, size, anchor=(0, 0), children=None, colour=None, touch=False):
    node = {"kind": "Layout", "name": name, "size": list(size), "anchor": list(anchor), "position": list(pos)}
    if colour:
        node["backgroundColor"] = colour
        node["backgroundOpacity"] = 255
    if touch:
        node["touchEnabled"] = True
    if children:
        node["children"] = children
    return node


def button(name, title, pos, size=(150, 52), image_path="ui/common_/btn_yellow2.png", children=None):
    node = {"kind": "Button", "name": name, "normal": image_path, "title": title, "fontSize": 22,
            "titleColor": "#3a2408", "size": list(size), "anchor": [0.5, 0.5], "position": list(pos)}
    if children:
        node["children"] = children
    return node


attr_rows = []
for k in range(3):
    y = 420 - 40 * k
    attr_rows += [
        text(f"attr_text{k + 1}", "", (640, y)),
        text(f"attr_value{k + 1}", "", (700, y), colour="#ffffff"),
        # The rise: its arrow and the figure beside it, in a holder that takes both.
        dict(panel(f"up_arrow_{k + 1}", (780, y - 13), (110, 26), children=[
            image("Image_arrow", "ui/clothes/up_arrow.png", (0, 13), anchor=(0, 0.5)),
            text("up_value", "", (20, 13), colour=GREEN)]), visible=False),
    ]

window = {"version": 1, "root": panel("root", (568, 320), (960, 580), anchor=(0.5, 0.5), touch=True, children=[
    panel("Panel_bg", (0, 0), (960, 580), colour="#1c2433"),
    text("Text_title", "时装", (480, 552), size=28, colour=PALE, anchor=(0.5, 0.5)),
    {"kind": "ListView", "name": "listview", "size": [260, 510], "anchor": [0, 0], "position": [16, 20],
     "direction": "vertical", "itemsMargin": 6, "gravity": "centerHorizontal", "backgroundColor": "#101722",
     "backgroundOpacity": 200},
    image("Image_platform", "ui/common_/fight_bg.png", (450, 330), size=(300, 380)),
    panel("panel_hero", (300, 140), (300, 380)),
    # The combat power inside the platform's top edge, clear of its frame.
    text("text_fightlabel", "战力", (400, 496), size=22, colour=PALE, anchor=(1, 0.5)),
    text("text_fightvalue", "0", (410, 496), size=24, colour=GOLD),
    # The state stamp and the kind mark carry their words (the window writes them).
    image("Image_state", "ui/clothes/unget.png", (540, 440), visible=False,
          children=[word("Text_state", "", (48, 48), 22, "#401010")]),
    image("image_state", "ui/clothes/yongjiu.png", (340, 460),
          children=[word("Text_kind", "", (32, 14), 18, "#202020")]),
    panel("Panel_stars", (300, 100), (300, 40)),
    panel("Panel_success_effect", (300, 140), (300, 380)),
    button("btn_wear", "穿上", (390, 50)),
    button("btn_up_star", "升星", (530, 50), size=(120, 52), children=[
        image("Image_redpoint", "ui/common_/red_dot.png", (112, 46), visible=False)]),
    text("text_attr_title", "时装属性", (640, 470), size=22, colour=PALE),
    *attr_rows,
    text("text_left_time", "", (640, 290), colour=GOLD),
    text("text_desc_title", "获得途径", (640, 250), size=22, colour=PALE),
    text("text_desc", "", (640, 215)),
    button("Button_goto", "前往", (860, 215), size=(100, 44), image_path="ui/common_/btn_white.png"),
    text("text_suit_text", "集齐%d件时装", (640, 170), colour=PALE),
    text("text_suit_count", "", (790, 170), colour=GOLD),
    text("text_suit_label", "时装战力加成", (640, 135)),
    text("text_suit_add", "", (790, 135), colour=GREEN),
    {"kind": "Layout", "name": "Panel_material", "size": [260, 100], "anchor": [0, 0], "position": [640, 10],
     "visible": False, "children": [
        panel("Panel_m_item", (0, 9), (82, 82)),
        text("Text_m_num", "", (96, 50), colour="#ffffff")]},
    button("Button_break", "X", (930, 550), size=(44, 44), image_path="ui/common_/btn_white.png"),
    panel("Panel_break_touch", (860, 510), (200, 70), anchor=(0.5, 0.5), touch=True),
])}

item = {"version": 1, "root": panel("root", (0, 0), (250, 90), children=[
    {"kind": "Layout", "name": "panel_item", "size": [250, 90], "anchor": [0, 0], "position": [0, 0],
     "backgroundColor": "#263045", "backgroundOpacity": 255, "touchEnabled": True, "children": [
        image("icon_bg", "ui/clothes/item_bg.png", (45, 45), size=(72, 72)),
        image("text_icon", "icon/clothes/1000.png", (45, 45)),
        text("text_name", "", (92, 60), colour=PALE),
        # The stars only show the level: the whole row takes the tap that selects it.
        {"kind": "ScrollView", "name": "ScrollView_star", "size": [150, 28], "innerSize": [150, 28],
         "direction": "horizontal", "anchor": [0, 0.5], "position": [92, 24], "touchEnabled": False},
        image("Image_xianshi", "ui/clothes/badge_time.png", (230, 70), visible=False,
              children=[word("Text_xianshi", "限", (13, 27), 16, "#402008")]),
        image("Image_weared", "ui/clothes/badge_worn.png", (20, 70), visible=False,
              children=[word("Text_weared", "穿", (13, 27), 16, "#400808")]),
        image("Image_redpoint", "ui/common_/red_dot.png", (236, 78), visible=False),
    ]}])}

for path, doc in (("res/ui/clothes/clothesWin.json", window), ("res/ui/csd/clothes/clothes_item.json", item)):
    with open(path, "w", encoding="utf-8") as f:
        json.dump(doc, f, ensure_ascii=False, indent=1)
        f.write("\n")
