#!/usr/bin/env python3
"""Writes the layouts of the spirit-casting and refine pages of the equipment
window ("csd/equip/equip_zhuling", "csd/equip/equip_jinglianwin") and the
plain images they use (panel backgrounds, the failure banner, the refine row
background and the two tab titles). Shapes drawn here; needs only Python.
Run from anywhere:

    python3 res/ui/equip/make_zhuling.py
"""
import os
import sys
sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), ".."))
import pngart  # noqa: E402
import cjktext  # noqa: E402
from pagenodes import button, column_page, image, panel, text, write  # noqa: E402

HERE = os.path.dirname(os.path.abspath(__file__))
PAGES = os.path.join(HERE, "..", "csd", "equip")

W, H = 930, 540  # the window's page area; both pages are this size
UP = "ui/equip/zhuling_up.png"  # the gain of the next level
NEXT = "ui/equip/zhuling_next.png"  # from the current to the next slot


# ---- layout helpers (the rest come from pagenodes) ----

def page(children):
    return column_page(children, W, H)


# ---- the spirit-casting page (detail from x 290) ----

def zhuling():
    rows = []
    for i in range(1, 5):
        y = 300 - (i - 1) * 38
        rows.append(panel("Panel_attr%d" % i, (300, y), (620, 34), [
            text("Text_attrName%d" % i, (20, 17), "", 20),
            text("Text_attrValue%d" % i, (120, 17), "", 20, "#8fe08f"),
            image("Image_arrow%d" % i, (250, 17), UP, (20, 24)),
            text("Text_attrAdd%d" % i, (270, 17), "", 20, "#8fe08f"),
            text("Text_nextAttrName%d" % i, (400, 17), "", 20),
            text("Text_nextAttrValue%d" % i, (500, 17), "", 20, "#8fe08f"),
        ], anchor=(0, 0.5)))
    return page([
        image("Image_detailBg", (610, 270), "ui/equip/zhuling_bg.png", (640, 540)),
        text("Text_curTitle", (345, 500), "当前", 20, "#c8b48c"),
        panel("Panel_cur", (440, 430), (100, 100)),
        text("Text_curName", (440, 365), "", 20, anchor=(0.5, 0.5)),
        text("Text_curLevel", (440, 338), "", 20, "#ffd98a", anchor=(0.5, 0.5)),
        image("Image_toNext", (610, 430), NEXT, (48, 36)),
        text("Text_nextTitle", (670, 500), "下一级", 20, "#c8b48c"),
        panel("Panel_next", (780, 430), (100, 100)),
        text("Text_nextName", (780, 365), "", 20, anchor=(0.5, 0.5)),
        text("Text_nextLevel", (780, 338), "", 20, "#ffd98a", anchor=(0.5, 0.5)),
    ] + rows + [
        panel("Panel_fight", (300, 148), (620, 34), [
            text("Text_fightTitle", (20, 17), "战力", 20, "#c8b48c"),
            text("Text_fightValue", (120, 17), "", 20, "#ffd98a"),
            image("Image_fightArrow", (250, 17), UP, (20, 24)),
            text("Text_fightAdd", (270, 17), "", 20, "#8fe08f"),
            text("Text_nextFightTitle", (400, 17), "战力", 20, "#c8b48c"),
            text("Text_nextFightValue", (500, 17), "", 20, "#ffd98a"),
        ], anchor=(0, 0.5)),
        panel("Panel_cost", (300, 66), (420, 84), [
            text("Text_costTitle", (20, 62), "消耗：", 20, "#c8b48c"),
            text("Text_cost", (90, 62), "", 20),
            text("Text_rateTitle", (20, 24), "成功率：", 20, "#c8b48c"),
            text("Text_rate", (110, 24), "", 20, "#8fe08f"),
        ], anchor=(0, 0.5)),
        button("Button_zhuling", (820, 66), (160, 60), "铸灵"),
        image("Image_fail", (610, 250), "ui/equip/zhuling_fail.png", (260, 80)),
        panel("Panel_effect", (610, 430), (200, 200)),
    ])


# ---- the refine page ----

def jinglian():
    rows = []
    for i, caption in enumerate(["生命", "攻击", "防御"], start=1):
        y = 318 - (i - 1) * 92
        rows.append(panel("Panel_row%d" % i, (300, y), (620, 86), [
            image("Image_rowBg%d" % i, (310, 43), "ui/equip/jinglian_row.png", (620, 86)),
            panel("Panel_stone%d" % i, (50, 43), (82, 82)),
            text("Text_stone%d" % i, (100, 16), "", 18, "#8fe08f"),
            text("Text_attrName%d" % i, (170, 62), caption, 20, "#c8b48c"),
            text("Text_total%d" % i, (240, 62), "", 20),
            text("Text_add%d" % i, (300, 62), "", 20, "#8fe08f"),
            text("Text_progressTitle%d" % i, (170, 26), "精炼次数", 18, "#c8b48c"),
            text("Text_progress%d" % i, (260, 26), "", 18),
            text("Text_capped%d" % i, (170, 26), "已达上限", 18, "#e06050", visible=False),
            text("Text_cappedHint%d" % i, (260, 26), "提升装备阶数可继续精炼", 18, "#c8b48c", visible=False),
        ], anchor=(0, 0.5)))
    return page([
        image("Image_detailBg", (610, 270), "ui/equip/zhuling_bg.png", (640, 540)),
        panel("Panel_equip", (420, 450), (110, 110)),
        text("Text_equipName", (420, 380), "", 22, anchor=(0.5, 0.5)),
        text("Text_fightTitle", (620, 450), "战力", 22, "#c8b48c"),
        text("Text_fight", (680, 450), "0", 22, "#ffd98a"),
    ] + rows + [
        button("Button_jinglian", (540, 50), (160, 60), "精炼"),
        button("Button_onekey", (780, 50), (160, 60), "一键精炼"),
    ])


# ---- images ----

def png(name, w, h, pixel):
    pngart.write(os.path.join(HERE, name), w, h, pixel)


def cross_banner(w, h):
    """A red banner with a pale cross on its left: the failed cast."""
    base = pngart.rounded(w, h, (150, 36, 30, 230), (255, 190, 120, 255), 14)
    cx, cy, r = h / 2.0 + 6, h / 2.0, h * 0.28

    def pixel(x, y):
        p = base(x, y)
        if p[3] == 0:
            return p
        dx, dy = x - cx, y - cy
        if max(abs(dx), abs(dy)) <= r and (abs(dx - dy) < 4 or abs(dx + dy) < 4):
            return (255, 236, 200, 255)
        return p
    return pixel


def title(w, h, fill, edge, word):
    """A title plate with the page's name on it and a diamond on each side."""
    base = pngart.rounded(w, h, fill, edge, 12)

    def pixel(x, y):
        for cx in (22, w - 23):
            if abs(x - cx) + abs(y - h / 2.0) <= 9:
                return edge
        return base(x, y)
    return cjktext.over(lambda x, y, _w, _h: pixel(x, y), w, h, word, 28, (255, 246, 220),
                        stroke=tuple(v // 3 for v in fill[:3]), stroke_width=2, spacing=4)


def up_arrow(w, h, colour):
    """An arrow pointing up: a triangle over a stem."""
    def pixel(x, y):
        head = h * 0.5
        if y < head:
            half = (y + 1) / head * (w / 2.0)
            return colour if abs(x + 0.5 - w / 2.0) <= half else (0, 0, 0, 0)
        return colour if abs(x + 0.5 - w / 2.0) <= w * 0.2 else (0, 0, 0, 0)
    return pixel


def right_arrow(w, h, colour):
    """An arrow pointing right: a stem and a triangle."""
    def pixel(x, y):
        start = w * 0.55
        if x >= start:
            half = (w - x) / (w - start) * (h / 2.0)
            return colour if abs(y + 0.5 - h / 2.0) <= half else (0, 0, 0, 0)
        return colour if abs(y + 0.5 - h / 2.0) <= h * 0.18 else (0, 0, 0, 0)
    return pixel


def images():
    png("zhuling_bg.png", 640, 540, pngart.rounded(640, 540, (40, 32, 24, 235), (110, 86, 56, 255), 16))
    png("zhuling_up.png", 20, 24, up_arrow(20, 24, (90, 220, 100, 255)))
    png("zhuling_next.png", 48, 36, right_arrow(48, 36, (240, 200, 90, 255)))
    png("zhuling_fail.png", 260, 80, cross_banner(260, 80))
    png("jinglian_row.png", 620, 86, pngart.rounded(620, 86, (56, 44, 32, 230), (120, 96, 64, 255), 10))
    png("zhuling.png", 200, 50, title(200, 50, (90, 40, 120, 255), (230, 190, 255, 255), "铸灵"))
    png("jinglian.png", 200, 50, title(200, 50, (40, 80, 120, 255), (190, 225, 255, 255), "精炼"))


def main():
    os.makedirs(PAGES, exist_ok=True)
    write(os.path.join(PAGES, "equip_zhuling.json"), zhuling())
    write(os.path.join(PAGES, "equip_jinglianwin.json"), jinglian())
    images()


if __name__ == "__main__":
    main()
