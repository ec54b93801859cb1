#!/usr/bin/env python3
"""Writes the infinite gloves window layout (res/ui/infiniteGloves/
InfiniteGlovesWin.json: the glove with its ring of six gem holes, the skill,
the attribute lists with their row templates, and the equip, activation and
star-up areas) and draws its plain pictures (our own art: the glove in its
three states, the gems, the add mark, the selection light, the two stars and
the fight digits). Run from the repository root; it rewrites the same files on
every run."""
import math
import os
import sys

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), ".."))
from layoutart import button, image, panel, text, write  # noqa: E402
from pngart import arrow_up, png  # noqa: E402

INK = "#f0e6d2"
GOLD = "#ffd76a"
GREEN = "#5ae35a"
CLEAR = (0, 0, 0, 0)
HOLES = 6


def hole(i):
    a = math.pi / 2 - (i - 1) * 2 * math.pi / HOLES
    x, y = 230 + 170 * math.cos(a), 260 + 170 * math.sin(a)
    return panel("Panel_hole_%d" % i, (90, 110), (x - 45, y - 55), [
        image("Image_light", "ui/infiniteGloves/light.png", (45, 65), visible=False),
        image("Image_bg", "ui/infiniteGloves/hole.png", (45, 65), touchEnabled=True),
        image("Image_icon", "ui/infiniteGloves/gem%d.png" % i, (45, 65), visible=False),
        image("Image_addFlag", "ui/infiniteGloves/add.png", (45, 65), visible=False),
        panel("Panel_efft", (60, 60), (15, 35), []),
        panel("Panel_stars", (120, 24), (-15, 0), [], visible=False),
    ])


def gloves():
    return panel("Panel_gloves", (200, 240), (130, 140), [
        image("Image_light", "ui/infiniteGloves/light.png", (100, 130), scale=1.8, visible=False),
        image("Image_bg", "ui/infiniteGloves/hole.png", (100, 130), scale=2.0, touchEnabled=True, opacity=0),
        image("Image_glovesIcon", "ui/infiniteGloves/glove_1.png", (100, 130)),
        panel("Panel_starGloves", (200, 30), (0, 0), [
            image("Image_star_%d" % k, "ui/infiniteGloves/star2.png", (22 + (k - 1) * 38, 15)) for k in range(1, 6)],
            visible=False),
    ])


def right_side():
    attr_model = panel("Panel_attrModel", (300, 30), (0, 0), [
        text("Text_type", "", (10, 15), 18, INK), text("Text_value", "", (130, 15), 18, "#ffffff")])
    attr_up_model = panel("Panel_attrUpModel", (300, 30), (0, 0), [
        text("Text_type", "", (10, 15), 18, INK), text("Text_value", "", (130, 15), 18, "#ffffff"),
        image("Image_arrow", "ui/infiniteGloves/up.png", (220, 15)),
        text("Text_upValue", "", (235, 15), 18, GREEN)])
    equ_act = panel("Panel_equAndAct", (320, 160), (0, 0), [
        panel("Panel_needGoods", (320, 160), (0, 0), [
            text("Text_needCap", "装备手套需要", (10, 140), 18, INK),
            panel("Panel_needEqu", (82, 82), (20, 40), []),
            text("Text_myNum", "0", (120, 80), 20, GREEN),
            text("Text_num", "/1", (150, 80), 20, INK),
            button("Button_use", "装备", (250, 60), box=(110, 48)),
        ]),
        panel("Panel_activeOption", (320, 160), (0, 0), [
            text("Text_activeCap", "镶嵌全部宝石后可激活手套", (10, 120), 18, INK),
            button("Button_active", "激活", (160, 60), box=(130, 50)),
        ], visible=False),
    ])
    up_star = panel("Panel_upStar", (320, 160), (0, 0), [
        panel("Panel_starLevel", (200, 30), (10, 125), []),
        panel("Panel_upSatrNeed", (320, 110), (0, 0), [
            panel("Panel_needUpStarEqu", (82, 82), (20, 10), []),
            text("Text_myUpSatrNum", "0", (120, 50), 20, GREEN),
            text("Text_UpSatrNum", "/0", (150, 50), 20, INK),
            button("Button_upStar", "升星", (250, 50), box=(110, 48)),
        ]),
        text("Text_maxStarDec", "已达到最高星级", (160, 60), 20, GOLD, anchor=(0.5, 0.5), visible=False),
    ], visible=False)
    return panel("Panel_right", (340, 520), (500, 20), [
        text("Text_goodsName", "", (10, 490), 22, GOLD),
        text("Text_fightCap", "战力", (10, 450), 20, GOLD),
        {"kind": "TextAtlas", "name": "AtlasLabel_fight", "anchor": [0, 0.5], "position": [70, 450], "text": "0",
         "charMap": "ui/common_/fabao_number.png", "itemWidth": 32, "itemHeight": 40, "startChar": "0",
         "scale": 0.6},
        {"kind": "ListView", "name": "ListView_attr", "size": [320, 220], "anchor": [0, 0], "position": [10, 200],
         "direction": "vertical", "children": []},
        {"kind": "ListView", "name": "ListView_starAttr", "size": [320, 220], "anchor": [0, 0],
         "position": [10, 200], "direction": "vertical", "children": []},
        attr_model, attr_up_model, equ_act, up_star,
    ])


def win():
    holes = panel("Panel_hole", (460, 520), (0, 0), [hole(i) for i in range(1, HOLES + 1)])
    skill = panel("Panel_glovesSkill", (300, 60), (20, 20), [
        image("Image_iconSkill", "icon/skill/403.png", (30, 30), scale=0.6),
        text("Text_nameSkill", "激活手套可获得技能", (70, 30), 18, GOLD),
    ], touchEnabled=True)
    return {"version": 1, "root": {"kind": "Layout", "name": "root", "size": [860, 580], "anchor": [0.5, 0.5],
                                   "position": [568, 320], "touchEnabled": True, "children": [
        panel("Panel_bg", (860, 580), (0, 0), backgroundColor="#1c2433", backgroundOpacity=255),
        text("Text_title", "无限手套", (430, 555), 26, GOLD, anchor=(0.5, 0.5)),
        button("Button_close", "X", (835, 555), normal="ui/common_/btn_red(medium).png", box=(44, 40),
               titleColor="#ffffff"),
        holes, gloves(), skill, right_side(),
    ]}}


# ---- pictures ----

def glove(state):
    colours = {1: (110, 110, 120), 2: (200, 160, 70), 3: (255, 210, 80)}

    def pixel(x, y, w, h):
        c = colours[state]
        palm = 30 <= x < 110 and 60 <= y < 150
        fingers = any(abs(x - fx) < 8 and 10 + abs(fx - 70) // 3 <= y < 70 for fx in (42, 60, 78, 96))
        thumb = abs((x - 30) - (y - 90) * 0.4) < 9 and 70 <= y < 120 and x < 40
        if palm or fingers or thumb:
            if state == 3 and (x + y) % 23 < 3:
                return (255, 250, 220, 255)
            return c + (255,)
        return CLEAR
    return pixel


def gem(i):
    hues = [(230, 60, 60), (60, 110, 230), (200, 60, 200), (240, 150, 40), (60, 200, 90), (240, 220, 60)]

    def pixel(x, y, w, h):
        d = abs(x - w / 2) / (w / 2) + abs(y - h / 2) / (h / 2)
        return hues[i - 1] + (255,) if d <= 1 else CLEAR
    return pixel


def ring(rgb, width):
    def pixel(x, y, w, h):
        d = ((x - w / 2) ** 2 + (y - h / 2) ** 2) ** 0.5
        return rgb + (255,) if w / 2 - width <= d <= w / 2 - 1 else CLEAR
    return pixel


def plus(x, y, w, h):
    c = w / 2
    return (90, 230, 90, 255) if (abs(x - c) < 4 and 8 <= y < h - 8) or (abs(y - c) < 4 and 8 <= x < w - 8) else CLEAR


def star(lit):
    def pixel(x, y, w, h):
        cx, cy = w / 2, h / 2
        a = math.atan2(y - cy, x - cx)
        r = ((x - cx) ** 2 + (y - cy) ** 2) ** 0.5
        limit = (w / 2 - 1) * (0.55 + 0.45 * abs(math.cos(2.5 * (a + math.pi / 2))))
        if r > limit:
            return CLEAR
        return (255, 215, 80, 255) if lit else (110, 110, 120, 255)
    return pixel




def pictures():
    out = "res/ui/infiniteGloves"
    for state in (1, 2, 3):
        png(os.path.join(out, "glove_%d.png" % state), 140, 160, glove(state))
    for i in range(1, HOLES + 1):
        png(os.path.join(out, "gem%d.png" % i), 44, 52, gem(i))
    png(os.path.join(out, "hole.png"), 70, 70, ring((150, 130, 90), 5))
    png(os.path.join(out, "light.png"), 84, 84, ring((255, 230, 120), 4))
    png(os.path.join(out, "add.png"), 44, 44, plus)
    png(os.path.join(out, "star1.png"), 33, 32, star(True))
    png(os.path.join(out, "star2.png"), 33, 32, star(False))
    png(os.path.join(out, "up.png"), 16, 20, arrow_up)


if __name__ == "__main__":
    write("res/ui/infiniteGloves/InfiniteGlovesWin.json", win(), indent=1)
    pictures()
