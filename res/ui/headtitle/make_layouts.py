#!/usr/bin/env python3
"""Writes the head-title window's layout and plain images (our own): the
window with the current and next level sides, the conditions and the
buttons; the level badges "ui/common_/<n>.png" (one per three levels, with the
realm's name), the
hint arrow and the light streak that sweeps the head marks. Run from the
repository root."""
import json
import os
import sys

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), ".."))
import cjktext  # noqa: E402
import pngart  # noqa: E402

FONT = "font0.ttf"


def png(path, w, h, pixel):
    pngart.write(path, w, h, lambda x, y: pixel(x, y, w, h))


def badge(fill):
    # A rounded plate with a lighter rim.
    def pixel(x, y, w, h):
        r = 8
        cx = min(max(x, r), w - 1 - r)
        cy = min(max(y, r), h - 1 - r)
        d = ((x - cx) ** 2 + (y - cy) ** 2) ** 0.5
        if d > r:
            return (0, 0, 0, 0)
        if d > r - 2 or x < 2 or y < 2 or x > w - 3 or y > h - 3:
            return (250, 236, 180, 255)
        return fill
    return pixel


def arrow(x, y, w, h):
    # Points right; the window turns it round.
    inside = x >= w * 0.2 and abs(y - h / 2) <= (w - x) * 0.5 and x <= w - 2
    return (246, 214, 0, 255) if inside else (0, 0, 0, 0)


def streak(x, y, w, h):
    a = max(0, 200 - abs(x - w / 2) * 400 // w)
    return (255, 255, 240, int(a))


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


def button(name, title, x, y, w=160, h=52, **more):
    return node("Button", name, title=title, fontSize=22, titleColor="#3a2a14", normal="ui/common_/btn_yellow2.png",
                scale9=True, size=[w, h], anchor=[0.5, 0.5], position=[x, y], touchEnabled=True, **more)


def rows(prefix_txt, prefix_value):
    out = []
    for n in range(1, 6):
        y = 200 - 40 * (n - 1)
        out.append(text("%s%d" % (prefix_txt, n), "", 30, y, 20, "#cdd9e4", anchor=(0, 0.5)))
        out.append(text("%s%d" % (prefix_value, n), "", 130, y, 20, "#85f48a", anchor=(0, 0.5)))
    return out


def window():
    return {"version": 1, "root": node("Layout", "root", size=[900, 560], anchor=[0.5, 0.5], position=[568, 320],
                                       touchEnabled=True, children=[
        node("Layout", "Panel_bg", size=[900, 560], anchor=[0, 0], position=[0, 0],
             backgroundColor="#1c2433", backgroundOpacity=255),
        text("Text_title", "修为", 450, 530, 28, "#f0e0b0"),
        text("Text_1_0_0", "当前修为", 200, 480, 22, "#f0e0b0"),
        node("ImageView", "titleCurImage", image="ui/common_/1.png", anchor=[0.5, 0.5], position=[200, 430]),
        text("textTitleCur", "", 200, 390, 24, "#f6d600"),
        node("Layout", "propSubPanel", size=[320, 230], anchor=[0, 0], position=[40, 130],
             children=rows("cur_txt_", "cur_value_")),
        node("Layout", "arrowPanel", size=[80, 60], anchor=[0.5, 0.5], position=[430, 400], children=[
            node("ImageView", "Image_arrow", image="ui/common_/right_arrow.png", anchor=[0.5, 0.5], position=[40, 30])]),
        text("Text_next", "下一修为", 660, 480, 22, "#f0e0b0"),
        node("ImageView", "titleNextImage", image="ui/common_/1.png", anchor=[0.5, 0.5], position=[660, 430]),
        text("textTitleNext", "", 660, 390, 24, "#f6d600"),
        node("Layout", "nextPropPanel", size=[320, 230], anchor=[0, 0], position=[500, 130],
             children=rows("next_txt_", "next_value_")),
        node("Layout", "condPanel", size=[860, 110], anchor=[0, 0], position=[20, 20], children=[
            text("Text_fight", "战力:", 30, 85, 20, "#cdd9e4", anchor=(0, 0.5)),
            text("fightValue", "0", 90, 85, 20, "#ffffff", anchor=(0, 0.5)),
            text("totalValue", "/0", 150, 85, 20, "#ffffff", anchor=(0, 0.5)),
            text("itemName", "", 30, 45, 20, "#cdd9e4", anchor=(0, 0.5)),
            text("zhululingValue", "0/0", 170, 45, 20, "#ffffff", anchor=(0, 0.5)),
            text("zhululingTotalValue", "", 200, 45, 20, "#ffffff", anchor=(0, 0.5)),
            node("Layout", "itemContain", size=[82, 82], anchor=[0, 0], position=[260, 14]),
        ]),
        button("upgradeBtn", "晋升", 640, 70, 180, 56),
        button("linkBtn", "提升战力", 460, 70, 140, 48),
        button("questionBtn", "?", 810, 532, 44, 44),
        node("Button", "closeBtn", title="X", fontSize=26, titleColor="#3a2a14", normal="ui/common_/btn_yellow2.png", scale9=True, size=[48, 48],
             anchor=[0.5, 0.5], position=[872, 532], touchEnabled=True),
    ])}


def save(path, data):
    with open(path, "w", encoding="utf-8") as f:
        json.dump(data, f, ensure_ascii=False, indent=1)
        f.write("\n")


save("res/ui/headtitle/headTitleWin.json", window())
# The badge of each icon of the head-title table: its realm's name (three
# cultivation levels share one icon).
for n, (fill, word) in enumerate([((70, 130, 200, 255), "炼气"), ((150, 80, 200, 255), "筑基"),
                                  ((220, 140, 40, 255), "金丹")], start=1):
    png("res/ui/common_/%d.png" % n, 66, 28, cjktext.over(badge(fill), 66, 28, word, 20, (255, 250, 230),
                                                           stroke=(40, 20, 30), stroke_width=1, spacing=2))
png("res/ui/common_/guild_arrow.png", 40, 32, arrow)
png("res/ui/headtitle/moveLight.png", 24, 28, streak)
