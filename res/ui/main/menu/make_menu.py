#!/usr/bin/env python3
"""Writes the system menu's images (background, entry plates, round buttons,
lock, close button), the red dot every widget shows (res/ui/common_/red_dot.png)
and the menu's layout res/ui/main/menuItemWin.json.
Plain shapes drawn here with the drawing helpers of the login art script;
needs only Python. Run from anywhere:

    python3 res/ui/main/menu/make_menu.py
"""
import json
import math
import os
import sys

HERE = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, os.path.normpath(os.path.join(HERE, "..", "..", "login")))
from make_art import Image, button, hexc, png, vgrad, write  # noqa: E402

FOLDER = "ui/main/menu/"


def background():
    img = Image(96, 96)
    img.rounded_rect(0.5, 0.5, 95.5, 95.5, 16, vgrad(hexc("#18243a"), hexc("#0b121f"), 0, 96), 3,
                     hexc("#b8944e"))
    return img


def round_button(size, top, bottom, border):
    img = Image(size, size)
    c = size / 2
    img.disc(c, c, c - 1, lambda x, y, d: (border))
    img.disc(c, c, c - 4, lambda x, y, d: vgrad(top, bottom, 0, size)(x, y))
    img.disc(c, c * 0.7, c * 0.5, lambda x, y, d: (255, 255, 255, int(60 * (1 - d))))
    return img


def lock():
    img = Image(24, 30)
    gold = hexc("#e0c070")
    img.ring(12, 11, 8, 3, gold)
    img.rounded_rect(2, 12, 22, 29, 3, lambda x, y: hexc("#c89a3c"), 1, hexc("#5a3e12"))
    img.disc(12, 19, 2.5, lambda x, y, d: hexc("#3a2808"))
    return img


def close_button():
    img = Image(56, 56)
    img.disc(28, 28, 26, lambda x, y, d: hexc("#b8944e"))
    img.disc(28, 28, 23, lambda x, y, d: vgrad(hexc("#7a2a22"), hexc("#4a1410"), 0, 56)(x, y))
    for a, b in (((17, 17), (39, 39)), ((39, 17), (17, 39))):
        dx, dy = b[0] - a[0], b[1] - a[1]
        n = math.hypot(dx, dy)
        ox, oy = -dy / n * 2.5, dx / n * 2.5
        pts = [(a[0] + ox, a[1] + oy), (b[0] + ox, b[1] + oy), (b[0] - ox, b[1] - oy), (a[0] - ox, a[1] - oy)]
        img.polygon(pts, lambda x, y: hexc("#f4e6c8"))
    return img


def red_dot():
    img = Image(22, 22)
    img.disc(11, 11, 10, lambda x, y, d: hexc("#fff0e0"))
    img.disc(11, 11, 8, lambda x, y, d: hexc("#e02020"))
    return img


def images():
    png(FOLDER + "bg.png", background())
    png(FOLDER + "entry.png", button(190, 64, hexc("#5a4424"), hexc("#2e2010"), hexc("#d8b060")))
    png(FOLDER + "entry_disabled.png", button(190, 64, hexc("#4a4a4a"), hexc("#2a2a2a"), hexc("#808080")))
    png(FOLDER + "round.png", round_button(84, hexc("#3c6a78"), hexc("#1a3440"), hexc("#d8b060")))
    png(FOLDER + "round_disabled.png", round_button(84, hexc("#5a5a5a"), hexc("#2c2c2c"), hexc("#8a8a8a")))
    png(FOLDER + "lock.png", lock())
    png(FOLDER + "close.png", close_button())
    png("ui/common_/red_dot.png", red_dot())


# ---- the layout ------------------------------------------------------------------

LEFT = [("roleBtn", "角色"), ("skillBtn", "技能"), ("xiuweiBtn", "修为"), ("titleBtn", "神器"), ("suitBtn", "圣灵"),
        ("tujianBtn", "仙阶")]
RIGHT = [("jinjieBtn", "进阶"), ("fabaoBtn", "法宝"), ("duanzaoBtn", "锻造"), ("expBtn", "仙轮"), ("guildBtn", "仙宗"),
         ("bagBtn", "背包")]
BOTTOM = [("rankBtn", "排行"), ("tradeBtn", "交易"), ("teamBtn", "组队"), ("taskBtn", "图鉴"), ("friendBtn", "好友"),
          ("settingBtn", "设置")]
TOP = [("baguaBtn", "八卦"), ("bring_up_btn", "培养"), ("godEquipBtn", "神装"), ("shengqiBtn", "圣器"),
       ("jianqiaoBtn", "剑鞘"), ("godSpellBtn", "神咒")]


def side_entry(name, caption, y):
    return {
        "kind": "Button", "name": name, "normal": FOLDER + "entry.png", "disabled": FOLDER + "entry_disabled.png",
        "size": [190, 64], "anchor": [0.5, 0.5], "position": [95, y], "touchEnabled": True,
        "children": [
            {"kind": "ImageView", "name": "lockImage", "image": FOLDER + "lock.png", "anchor": [0.5, 0.5],
             "position": [34, 32], "visible": False},
            {"kind": "Text", "name": "sysName", "text": caption, "fontSize": 26, "textColor": "#e1e9de",
             "outline": {"color": "#28544d", "size": 1}, "anchor": [0.5, 0.5], "position": [105, 32]},
        ],
    }


def round_lock():
    # The lock a round button shows while its feature is closed: in its
    # upper right, clear of the caption in the middle.
    return {"kind": "ImageView", "name": "lockImage", "image": FOLDER + "lock.png", "anchor": [0.5, 0.5],
            "position": [66, 64], "visible": False}


def round_entry(name, caption, x):
    return {
        "kind": "Button", "name": name, "normal": FOLDER + "round.png", "disabled": FOLDER + "round_disabled.png",
        "title": caption, "fontSize": 22, "titleColor": "#f4ecd8", "titleOutline": {"color": "#1c2830", "size": 1},
        "size": [84, 84], "anchor": [0.5, 0.5], "position": [x, 46], "touchEnabled": True,
        "children": [round_lock()],
    }


def side_panel(name, x, entries):
    return {"kind": "Layout", "name": name, "size": [190, 520], "position": [x, 60],
            "children": [side_entry(n, c, 520 - 40 - i * 88) for i, (n, c) in enumerate(entries)]}


def row_panel(name, y, entries):
    return {"kind": "Layout", "name": name, "size": [600, 92], "position": [268, y],
            "children": [round_entry(n, c, 50 + i * 100) for i, (n, c) in enumerate(entries)]}


def layout():
    children = [
        {"kind": "Layout", "name": "Panel_1", "size": [1136, 640], "backgroundImage": FOLDER + "bg.png",
         "touchEnabled": True},
        {"kind": "Layout", "name": "touch_1", "size": [600, 120], "position": [268, 400], "touchEnabled": True},
        {"kind": "Layout", "name": "touch_2", "size": [600, 120], "position": [268, 140], "touchEnabled": True},
        {"kind": "Layout", "name": "closePanel", "size": [600, 140], "position": [268, 260], "touchEnabled": True},
        side_panel("leftPanel", 30, LEFT),
        side_panel("rightPanel", 1136 - 30 - 190, RIGHT),
        row_panel("bottomPanel", 24, BOTTOM),
        row_panel("topPanel", 640 - 24 - 92, TOP),
        {"kind": "Button", "name": "lingbaoBtn", "normal": FOLDER + "round.png",
         "disabled": FOLDER + "round_disabled.png", "title": "灵宝", "fontSize": 22, "titleColor": "#f4ecd8",
         "size": [84, 84], "anchor": [0.5, 0.5], "position": [568, 330], "touchEnabled": True,
         "children": [round_lock()]},
        {"kind": "Button", "name": "closeBtn", "normal": FOLDER + "close.png", "size": [56, 56],
         "anchor": [0.5, 0.5], "position": [1100, 604], "touchEnabled": True},
    ]
    doc = {"version": 1, "root": {"kind": "Layout", "name": "root", "size": [1136, 640], "children": children}}
    write("ui/main/menuItemWin.json", (json.dumps(doc, ensure_ascii=False, indent=1) + "\n").encode("utf-8"))


def main():
    images()
    layout()


if __name__ == "__main__":
    main()
