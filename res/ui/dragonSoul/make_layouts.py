#!/usr/bin/env python3
"""Writes the dragon-soul layouts: dragonSoulWin.json (the hero's window with
its part panel, material, rate and runes) and dragonSuitWatchWin.json
(another player's, read only); their pictures come from make_art.py. Run from
this folder; the output is committed."""
import json
import os

HERE = os.path.dirname(os.path.abspath(__file__))


def node(kind, name, pos, size=None, anchor=(0.5, 0.5), children=None, **props):
    n = {"kind": kind, "name": name, "position": list(pos), "anchor": list(anchor)}
    if size:
        n["size"] = list(size)
    n.update(props)
    if children is not None:
        n["children"] = children
    return n


def text(name, pos, s="", size=18, color="#ffffff", anchor=(0.5, 0.5), **props):
    return node("Text", name, pos, anchor=anchor, text=s, fontSize=size, textColor=color, **props)


def image(name, pos, path, size, **props):
    return node("ImageView", name, pos, size, image=path, **props)


def part(k):
    # Parts 1 to 5 down the left of the figure, 6 to 10 down the right.
    col, row = (k - 1) // 5, (k - 1) % 5
    x = 60 if col == 0 else 440
    y = 440 - row * 88
    return node("Layout", f"Panel_part{k}", (x, y), (80, 80), touchEnabled=True, children=[
        image(f"Image_frame{k}", (40, 40), "ui/dragonSoul/frame.png", (80, 80)),
        image(f"Image_icon{k}", (40, 40), f"ui/dragonSoul/part_{k}.png", (64, 64)),
        node("Layout", f"Panel_light{k}", (40, 40), (80, 80), visible=False, children=[]),
        image(f"Image_arrow{k}", (68, 66), "ui/dragonSoul/up.png", (20, 24), visible=False),
        image(f"Image_add{k}", (40, 40), "ui/dragonSoul/add.png", (28, 28), visible=False),
        text(f"Text_level{k}", (70, 12), "", 16, "#ffe27a", anchor=(1, 0.5), visible=False,
             outline={"color": "#2a1e10", "size": 1}),
    ])


def left_side():
    kids = [node("Layout", "Panel_figure", (250, 170), (200, 300), anchor=(0.5, 0), children=[])]
    kids += [part(k) for k in range(1, 11)]
    kids += [
        image("Image_skillAttack", (180, 40), "icon/skill/280.png", (64, 64), touchEnabled=True),
        text("Text_skillAttackLv", (180, 0), "", 16, "#ffe27a"),
        image("Image_skillDefence", (320, 40), "icon/skill/281.png", (64, 64), touchEnabled=True),
        text("Text_skillDefenceLv", (320, 0), "", 16, "#ffe27a"),
    ]
    return node("Layout", "Panel_left", (30, 30), (500, 490), anchor=(0, 0), children=kids)


def summary():
    return node("Layout", "Panel_summary", (0, 0), (360, 440), anchor=(0, 0), children=[
        node("ListView", "ListView_summary", (10, 60), (340, 370), anchor=(0, 0), direction="vertical", children=[]),
        text("Text_fightLabel", (120, 30), "战斗力", 20, "#ffe27a"),
        text("Text_fight", (180, 30), "0", 20, "#ffe27a", anchor=(0, 0.5)),
        text("Text_empty", (180, 250), "尚未激活任何龙魂部位", 18, "#b0b0b0"),
    ])


def part_panel():
    return node("Layout", "Panel_part", (0, 0), (360, 440), anchor=(0, 0), visible=False, children=[
        text("Text_partTitle", (180, 420), "", 22, "#ffb13d"),
        node("ListView", "ListView_attrs", (10, 240), (340, 160), anchor=(0, 0), direction="vertical", children=[]),
        node("Layout", "Panel_material", (20, 140), (82, 82), anchor=(0, 0), children=[]),
        text("Text_materialName", (115, 200), "", 18, "#ffffff", anchor=(0, 0.5)),
        text("Text_materialCount", (115, 170), "", 18, "#00ff00", anchor=(0, 0.5)),
        node("Layout", "Panel_activate", (0, 0), (360, 130), anchor=(0, 0), children=[
            node("Button", "Button_activate", (260, 50), (130, 50), title="激活", fontSize=20, normal="ui/common_/btn_yellow2.png"),
        ]),
        node("Layout", "Panel_up", (0, 0), (360, 130), anchor=(0, 0), visible=False, children=[
            text("Text_curLevel", (200, 215), "", 18, "#ffffff", anchor=(0, 0.5)),
            image("Image_levelArrow", (260, 215), "ui/dragonSoul/arrow.png", (24, 18)),
            text("Text_nextLevel", (280, 215), "", 18, "#00ff00", anchor=(0, 0.5)),
            text("Text_return", (20, 120), "", 15, "#b0b0b0", anchor=(0, 0.5)),
            text("Text_rateLabel", (20, 90), "成功率", 18, "#ffe27a", anchor=(0, 0.5)),
            text("Text_rate", (85, 90), "", 18, "#00ff00", anchor=(0, 0.5)),
            node("Layout", "Panel_rune", (170, 60), (70, 70), anchor=(0, 0), touchEnabled=True, children=[
                image("Image_runeIcon", (35, 35), "", (60, 60), visible=False),
                text("Text_runeHint", (35, 35), "放入符文", 14, "#b0b0b0"),
                text("Text_runeCount", (35, -10), "", 14, "#ffffff", visible=False),
                node("Button", "Button_runeRemove", (64, 64), (24, 24), title="×", fontSize=16, normal="ui/common_/btn_red(medium).png",
                     visible=False),
            ]),
            node("Button", "Button_up", (290, 40), (120, 50), title="突破", fontSize=20, normal="ui/common_/btn_yellow2.png"),
        ]),
        node("Button", "Button_get", (90, 40), (130, 50), title="获取龙魂", fontSize=20, normal="ui/common_/btn_yellow2.png"),
    ])


def rune_list():
    return node("Layout", "Panel_runeList", (0, 0), (360, 440), anchor=(0, 0), visible=False,
                backgroundColor="#1b1b28", children=[
                    text("Text_runeListTitle", (180, 415), "选择符文", 20, "#ffe27a"),
                    node("ListView", "ListView_runes", (20, 20), (320, 370), anchor=(0, 0), direction="vertical",
                         children=[]),
                ])


def window(title, own):
    right = [text("Text_header", (180, 465), "属性", 20, "#ffe27a"), summary()]
    if own:
        right += [part_panel(), rune_list()]
    frame = node("Layout", "Panel_frame", (568, 320), (940, 580), backgroundColor="#242433", children=[
        text("Text_title", (470, 556), title, 24, "#ffe27a"),
        node("Button", "Button_close", (910, 550), (44, 44), normal="ui/common_/btn_yellow2.png", scale9=True,
             title="X", fontSize=20, titleColor="#3a2a14"),
        left_side(),
        node("Layout", "Panel_right", (560, 30), (360, 490), anchor=(0, 0), backgroundColor="#1b1b28",
             children=right),
    ])
    root = node("Layout", "root", (0, 0), (1136, 640), anchor=(0, 0), touchEnabled=True, children=[frame])
    return {"version": 1, "root": root}


for name, title, own in (("dragonSoulWin", "龙魂套装", True), ("dragonSuitWatchWin", "龙魂套装", False)):
    with open(os.path.join(HERE, name + ".json"), "w", encoding="utf-8") as f:
        json.dump(window(title, own), f, ensure_ascii=False, indent=1)
        f.write("\n")
