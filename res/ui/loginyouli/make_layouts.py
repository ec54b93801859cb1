#!/usr/bin/env python3
"""Writes the login gift's layouts and pictures (our own): the page
csd/loginyouli/loginyouli with its dates, login days, time left and reward
list, its row csd/loginyouli/loginypuli_item, the stand-alone window
"loginYouliWin", and the page's gift picture, title band and row
backgrounds under async_ui/wonderfulActivity. Deterministic; run from
anywhere."""
import os
import sys

HERE = os.path.dirname(os.path.abspath(__file__))
UI = os.path.join(HERE, "..")
RES = os.path.join(UI, "..")
sys.path.insert(0, UI)
from layoutart import button, image, panel, text, window, write  # noqa: E402
import pngart  # noqa: E402

CSD = os.path.join(UI, "csd", "loginyouli")
ART = os.path.join(RES, "async_ui", "wonderfulActivity")
PAGE_W, PAGE_H = 880, 590
GOLD = "#f6d600"
LIGHT = "#f0e6d2"
INK = "#3a2a14"
GREEN = "#4cd064"
BTN = "ui/common_/btn_yellow2.png"


def listview(name, pos, size, margin=6):
    return {"kind": "ListView", "name": name, "position": list(pos), "size": list(size), "anchor": [0, 0],
            "direction": "vertical", "itemsMargin": margin, "touchEnabled": True}


def page():
    return {"version": 1, "root": panel("root", (PAGE_W, PAGE_H), (0, 0), [
        image("image_act_bg", "async_ui/wonderfulActivity/gift.png", (PAGE_W / 2, PAGE_H / 2)),
        image("image_title", "async_ui/wonderfulActivity/title_bg9.png", (PAGE_W / 2, 548)),
        text("Text_title", "登录有礼", (PAGE_W / 2, 550), 28, GOLD, anchor=(0.5, 0.5)),
        text("Text_huodongTime", "", (30, 500), 18, LIGHT),
        text("Text_RemainTime", "", (500, 500), 18, GREEN),
        text("Text_days_cap", "累计登录天数：", (30, 470), 18, LIGHT),
        text("Text_addDay", "", (160, 470), 18, GOLD),
        listview("ListView_reward", (20, 14), (840, 440)),
    ])}


def item():
    return {"version": 1, "root": panel("root", (840, 100), (0, 0), [panel("Panel_item", (840, 100), (0, 0), [
        image("image_item_bg", "async_ui/wonderfulActivity/awardBtnBg2.png", (420, 50)),
        image("Image_3", "async_ui/wonderfulActivity/awardBtnScale9.png", (90, 50)),
        text("Text_leiji", "", (90, 50), 20, INK, anchor=(0.5, 0.5)),
        panel("Panel_icons", (480, 84), (190, 8)),
        button("btn_lingqu", "领取", (740, 50), normal=BTN, box=(140, 50)),
    ])])}


def win():
    return window((1120, 630), [
        text("Text_title", "登录有礼", (110, 596), 30, GOLD, anchor=(0.5, 0.5)),
        panel("Panel_Item", (200, 514), (10, 56), backgroundColor="#101722", backgroundOpacity=200),
        panel("Panel_right", (PAGE_W, PAGE_H), (226, 16), backgroundColor="#2a2016", backgroundOpacity=255),
        button("btnClose", "X", (1094, 604), box=(48, 48)),
    ])


def rgba(h, a=255):
    h = h.lstrip("#")
    return (int(h[0:2], 16), int(h[2:4], 16), int(h[4:6], 16), a)


def art():
    def gift(x, y, w, h):
        t = y / h
        base = (int(70 + 40 * t), int(30 + 20 * t), int(50 + 30 * t), 255)
        # A ribboned box on the left.
        bx, by = x - 130, y - 300
        if abs(bx) < 80 and abs(by) < 70:
            if abs(bx) < 10 or abs(by) < 10:
                return rgba("#f6d600")
            return rgba("#d8403c")
        return base
    pngart.png(os.path.join(ART, "gift.png"), PAGE_W, PAGE_H, gift)
    pngart.write(os.path.join(ART, "title_bg9.png"), 420, 60, pngart.rounded(420, 60, rgba("#8a2c2c"), rgba("#f6d600"), 14))
    pngart.write(os.path.join(ART, "awardBtnBg2.png"), 840, 96, pngart.rounded(840, 96, rgba("#e8dcc0"), rgba("#b08a3c"), 10))
    pngart.write(os.path.join(ART, "awardBtnScale9.png"), 150, 70, pngart.rounded(150, 70, rgba("#f4e7b8"), rgba("#b08a3c"), 8))


def main():
    write(os.path.join(CSD, "loginyouli.json"), page(), indent=1)
    write(os.path.join(CSD, "loginypuli_item.json"), item(), indent=1)
    write(os.path.join(CSD, "loginYouliWin.json"), win(), indent=1)
    art()


if __name__ == "__main__":
    main()
