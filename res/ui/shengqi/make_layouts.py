#!/usr/bin/env python3
"""Writes the holy artifact window layout (res/ui/shengqi/ShengqiWin.json:
the tab list with its template, the artifact panel and the soul-binding
panel) and draws its plain pictures (our own art: the four totems lit and
dim, the star elements' glows, the max mark, the up arrow and the level
digits ui/up_step/0.png to 9.png). Run from the repository root; it rewrites
the same files on every run."""
import os
import sys

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), ".."))
from layoutart import button, image, panel, text, write  # noqa: E402
from pngart import arrow_up, png  # noqa: E402
from font5x7 import FONT  # noqa: E402
import objectart  # noqa: E402

INK = "#f0e6d2"
GOLD = "#ffd76a"
GREEN = "#5ae35a"
CLEAR = (0, 0, 0, 0)


def rows(prefix_name, prefix_value, prefix_next, prefix_flag, x, y0):
    kids = []
    for i in range(1, 5):
        y = y0 - (i - 1) * 30
        kids += [text("%s%d" % (prefix_name, i), "", (x, y), 18, INK),
                 text("%s%d" % (prefix_value, i), "", (x + 80, y), 18, "#ffffff"),
                 image("%s%d" % (prefix_flag, i), "ui/shengqi/up.png", (x + 190, y)),
                 text("%s%d" % (prefix_next, i), "", (x + 205, y), 18, GREEN)]
    return kids


def artifact_panel():
    kids = [panel("shengqiModelPanel1", (200, 200), (20, 250), [])]
    for i in range(1, 5):
        kids.append(image("tuteng%d" % i, "ui/shengqi/tuteng%d_gray.png" % i, (40 + (i - 1) * 60, 220)))
    kids += rows("attName", "attValue", "nextValue", "upFlag_", 300, 420)
    kids += [
        text("Text_fight", "战力", (300, 290), 20, GOLD),
        text("shengqiFightValue", "0", (360, 290), 20, GOLD),
        image("shengqiUpFlag", "ui/shengqi/up.png", (470, 290)),
        text("shengqiAddValue", "0", (485, 290), 18, GREEN),
        text("Text_skill", "技能", (300, 240), 18, GOLD),
        button("shengqiSkillBtn", "", (380, 240), normal="icon/skill/751.png", box=(56, 56)),
        text("jihuoText", "圣器激活", (300, 160), 22, GOLD),
        panel("needPanel", (200, 90), (300, 60), [panel("jihuoNeedBg", (82, 82), (0, 0), [])]),
        image("maxImg", "ui/shengqi/max.png", (400, 100), visible=False),
        button("jihuoBtn", "激活", (520, 60), box=(130, 50)),
    ]
    return panel("shengqiPanel", (660, 470), (180, 20), kids)


def fuhun_panel():
    kids = [panel("shengqiModelPanel2", (200, 200), (20, 250), [])]
    for i in range(1, 6):
        kids.append(image("fuhun%d" % i, "ui/shengqi/yuansu.png", (40 + (i - 1) * 50, 200), children=[
            image("fuhunLvEffect%d" % i, "ui/shengqi/yuansuEffect2.png", (30, 30))]))
    kids += [text("Text_level", "附魂等级", (20, 140), 18, GOLD)]
    for i in range(1, 4):
        kids.append(image("image_age_%d" % i, "ui/up_step/0.png", (120 + (i - 1) * 24, 140)))
    kids += rows("fuhunAttName", "fuhunAttValue", "fuhunNextValue", "fuhunUpFlag_", 300, 420)
    kids += [
        text("specialAttText", "", (300, 290), 18, "#ff9a3c"),
        text("specialAttNextText", "", (420, 290), 18, GREEN),
        text("conditionText", "", (300, 260), 16, INK),
        text("Text_fight", "战力", (300, 220), 20, GOLD),
        text("fumoFightValue", "0", (360, 220), 20, GOLD),
        image("fumoUpFlag", "ui/shengqi/up.png", (470, 220)),
        text("fumoAddValue", "0", (485, 220), 18, GREEN),
        panel("fuhunNeedPanel", (200, 90), (300, 60), [panel("fuhunNeedBg", (82, 82), (0, 0), [])]),
        image("fuhunMaxImg", "ui/shengqi/max.png", (400, 100), visible=False),
        button("fuhunBtn", "附魂", (520, 60), box=(130, 50)),
    ]
    return panel("fuhunPanel", (660, 470), (180, 20), kids)


def win():
    tab = panel("tabModel", (150, 60), (0, 0), [
        # The tab's caption rides on its button.
        button("tabBtn", "", (75, 30), normal="ui/common_/side_btn_normal.png", box=(146, 56), children=[
            text("nameText", "", (73, 28), 18, INK, anchor=(0.5, 0.5))]),
    ])
    return {"version": 1, "root": {"kind": "Layout", "name": "root", "size": [860, 560], "anchor": [0.5, 0.5],
                                   "position": [568, 320], "touchEnabled": True, "children": [
        panel("Panel_bg", (860, 560), (0, 0), backgroundColor="#1c2433", backgroundOpacity=255),
        text("Text_title", "圣器", (430, 535), 26, GOLD, anchor=(0.5, 0.5)),
        button("button_Close", "X", (835, 535), normal="ui/common_/btn_red(medium).png", box=(44, 40),
               titleColor="#ffffff"),
        {"kind": "ListView", "name": "tabList", "size": [160, 470], "anchor": [0, 0], "position": [10, 20],
         "direction": "vertical", "itemsMargin": 6, "children": []},
        tab,
        button("changeBtn", "", (780, 470), box=(90, 44), visible=False, children=[
            text("changeText", "附魂", (45, 22), 18, "#3a2a14", anchor=(0.5, 0.5))]),
        artifact_panel(),
        fuhun_panel(),
    ]}}


# ---- pictures ----

def totem(lit, k):
    hue = ((220, 80, 60), (80, 160, 230), (90, 200, 100), (230, 200, 80))[k - 1]

    def pixel(x, y, w, h):
        cx = w / 2
        inside = abs(x - cx) <= (w / 2) * (1 - y / h * 0.5) and 4 <= y < h - 2
        if not inside:
            return CLEAR
        c = hue if lit else (90, 90, 96)
        return c + (255,)
    return pixel


def glow(lit):
    def pixel(x, y, w, h):
        d = ((x - w / 2) ** 2 + (y - h / 2) ** 2) ** 0.5 / (w / 2)
        if d > 1:
            return CLEAR
        a = int(230 * (1 - d))
        return (255, 220, 120, a) if lit else (120, 120, 130, a // 2)
    return pixel


def element(x, y, w, h):
    d = ((x - w / 2) ** 2 + (y - h / 2) ** 2) ** 0.5
    return (200, 150, 255, 255) if d < w / 2 - 6 else CLEAR




def digit(ch):
    def pixel(x, y, w, h):
        gx, gy = x // 3, y // 3
        if gx < 5 and gy < 7 and FONT[ch][gy][gx] == "#":
            return (255, 225, 120, 255)
        return CLEAR
    return pixel


def pictures():
    for k in range(1, 5):
        png("res/ui/shengqi/tuteng%d.png" % k, 48, 60, totem(True, k))
        png("res/ui/shengqi/tuteng%d_gray.png" % k, 48, 60, totem(False, k))
    png("res/ui/shengqi/yuansuEffect1.png", 60, 60, glow(True))
    png("res/ui/shengqi/yuansuEffect2.png", 60, 60, glow(False))
    png("res/ui/shengqi/yuansu.png", 50, 50, element)
    # The mark that takes the cost's place once nothing more can be raised.
    objectart.save("ui/shengqi/max.png", objectart.seal("已满级", 90, 40, (150, 40, 36, 255), px=20))
    png("res/ui/shengqi/up.png", 16, 20, arrow_up)
    for d in range(10):
        png("res/ui/up_step/%d.png" % d, 15, 21, digit(str(d)))


if __name__ == "__main__":
    write("res/ui/shengqi/ShengqiWin.json", win(), indent=1)
    pictures()
