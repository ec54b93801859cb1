#!/usr/bin/env python3
"""Writes the titles window's layouts (our own): the window with its tab bar,
six tab panels each holding a list, the combat-power figure and the close
button, and the row of one title. Run from the repository root."""
import json

FONT = "font0.ttf"


def node(kind, name, **props):
    n = {"kind": kind, "name": name}
    children = props.pop("children", None)
    n.update(props)
    if children:
        n["children"] = children
    return n


def text(name, value, x, y, size=20, colour="#ffffff", anchor=(0.5, 0.5), **more):
    return node("Text", name, text=value, fontName=FONT, fontSize=size, textColor=colour,
                anchor=list(anchor), position=[x, y], **more)


def window():
    panels = []
    for i in range(1, 7):
        panels.append(node("Layout", "Panel_%d" % i, size=[860, 430], anchor=[0, 0], position=[20, 50],
                           visible=(i == 1), children=[
                               node("ListView", "ListView_1", size=[860, 430], anchor=[0, 0], position=[0, 0],
                                    direction="vertical", itemsMargin=6, gravity="centerHorizontal",
                                    backgroundColor="#101722", backgroundOpacity=200)]))
    return {"version": 1, "root": node("Layout", "root", size=[900, 560], anchor=[0.5, 0.5], position=[568, 320],
                                       touchEnabled=True, children=[
        node("Layout", "Panel_bg", size=[900, 560], anchor=[0, 0], position=[0, 0],
             backgroundColor="#1c2433", backgroundOpacity=255),
        node("Layout", "Panel_1_0", size=[900, 60], anchor=[0, 0], position=[0, 490]),
        *panels,
        text("Text_fight", "战力", 60, 25, 22, "#f0e0b0"),
        text("Text_fightvalue", "0", 100, 25, 22, "#f6d600", anchor=(0, 0.5)),
        node("Button", "button_Close", title="X", fontSize=26, titleColor="#3a2a14", normal="ui/common_/btn_yellow2.png", scale9=True, size=[48, 48],
             anchor=[0.5, 0.5], position=[872, 532], touchEnabled=True),
    ])}


def row():
    return {"version": 1, "root": node("Layout", "root", size=[840, 110], anchor=[0, 0], position=[0, 0], children=[
        node("Layout", "Panel_1", size=[840, 110], anchor=[0, 0], position=[0, 0],
             backgroundColor="#27324a", backgroundOpacity=255, children=[
            node("ImageView", "Image_10", image="ui/common_/black_alpha.png", scale9=True, size=[220, 90],
                 anchor=[0.5, 0.5], position=[120, 55]),
            node("Layout", "Panel_11", size=[600, 110], anchor=[0, 0], position=[240, 0], children=[
                text("Text_value2", "", 10, 85, 20, "#f0e0b0", anchor=(0, 0.5)),
                text("Text_value1", "", 10, 55, 20, "#85f48a", anchor=(0, 0.5)),
                text("Text_3", "剩余时间:", 10, 25, 18, "#cdd9e4", anchor=(0, 0.5)),
                text("Text_value3", "", 100, 25, 18, "#f6d600", anchor=(0, 0.5)),
                node("Button", "Button_25", title="激活", fontSize=22, titleColor="#3a2a14",
                     normal="ui/common_/btn_yellow2.png", scale9=True, size=[120, 48], anchor=[0.5, 0.5],
                     position=[520, 55], touchEnabled=True, children=[
                         node("ImageView", "Image_dot", image="ui/common_/new_notice.png", anchor=[0.5, 0.5],
                              position=[112, 42], visible=False)]),
                node("ImageView", "Image_12", image="ui/common_/lock.png", anchor=[0.5, 0.5], position=[520, 55], visible=False),
            ]),
        ]),
    ])}


def save(path, data):
    with open(path, "w", encoding="utf-8") as f:
        json.dump(data, f, ensure_ascii=False, indent=1)
        f.write("\n")


save("res/ui/chenghao/chenghaoWin.json", window())
save("res/ui/csd/chenghao/listviewitem.json", row())
