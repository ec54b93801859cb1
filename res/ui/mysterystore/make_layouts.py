#!/usr/bin/env python3
"""Writes the window of the two mystery stores ("MysteryStore",
"MysteryLimitBuy": one layout), their preview window, the goods panels'
pictures (ordinary and rare backgrounds and masks, the sold-out mark, the
lowest-discount badges 1 to 10) and the HUD icons of both stores (our own
art). Run from the repository root."""
import math
import os
import sys

HERE = os.path.dirname(os.path.abspath(__file__))
UI = os.path.join(HERE, "..")
sys.path.insert(0, UI)
from font5x7 import FONT  # noqa: E402
from layoutart import button, image, panel, text, window, write  # noqa: E402
import pngart  # noqa: E402

W, H = 900, 560
GOLD = "#ffd76a"
INK = "#f0e6d2"


def box(fill, edge):
    return pngart.frame(edge, fill)


def sold_out(x, y, w, h):
    d = math.hypot(x - w / 2, y - h / 2)
    if w / 2 - 6 <= d <= w / 2 - 2:
        return (200, 40, 40, 255)
    if abs((x - w / 2) + (y - h / 2)) < 4 and d < w / 2 - 6:
        return (200, 40, 40, 255)
    return (0, 0, 0, 0)


def badge(n):
    glyph = "10" if n == 10 else str(n)

    def pixel(x, y, w, h):
        d = math.hypot(x - w / 2, y - h / 2)
        if d > w / 2 - 1:
            return (0, 0, 0, 0)
        scale = 3
        total = len(glyph) * 6 * scale
        gx = int(x - (w - total) / 2) // scale
        gy = int(y - (h - 7 * scale) / 2) // scale
        cell, col = divmod(gx, 6)
        if 0 <= gy < 7 and 0 <= cell < len(glyph) and col < 5 and FONT[glyph[cell]][gy][col] == "#":
            return (255, 240, 180, 255)
        return (200, 40, 50, 255)
    return pixel


def store_icon(colour):
    def pixel(x, y, w, h):
        d = math.hypot(x - w / 2, y - h / 2)
        if d > w / 2 - 2:
            return (0, 0, 0, 0)
        bag = abs(x - w / 2) < 16 and h / 2 - 8 < y < h / 2 + 18
        knot = abs(x - w / 2) < 6 and h / 2 - 16 < y <= h / 2 - 8
        return (250, 210, 90, 255) if bag or knot else colour
    return pixel


def goods_panel(i):
    x = 40 + ((i - 1) % 3) * 200
    y = 250 if i <= 3 else 40
    return panel("itemPanel_%d" % i, (180, 200), (x, y), children=[
        image("bg", "ui/mysterystore/goods_bg.png", (0, 0), anchor=(0, 0)),
        text("discount", "", (136, 150), 18, "#ffffff", anchor=(0.5, 0.5)),
        text("originalPrice", "", (90, 72), 14, "#a0a0a0", anchor=(0.5, 0.5)),
        text("realPrice", "", (90, 52), 16, GOLD, anchor=(0.5, 0.5)),
        button("btn_buy", "购买", (90, 20), box=(100, 36), size=16),
        image("soldOut", "ui/mysterystore/soldout.png", (90, 120), visible=False),
        image("mask", "ui/mysterystore/mask.png", (0, 0), anchor=(0, 0), visible=False),
    ])


def store_layout():
    return window((W, H), [
        text("title", "神秘商店", (W // 2, H - 26), 26, GOLD, anchor=(0.5, 0.5)),
        image("discountBadge", "ui/mysterystore/discount_1.png", (90, H - 40)),
        text("hideTimeHead", "活动剩余：", (200, H - 64), 18, "#cdd9e4"),
        text("hideTimeTxt", "", (290, H - 64), 18, GOLD),
        text("hideTimeAfter", "后结束", (380, H - 64), 18, "#cdd9e4"),
        *[goods_panel(i) for i in range(1, 7)],
        text("refreshHead", "下次刷新：", (660, 200), 16, "#cdd9e4"),
        text("refreshTimeTxt", "", (740, 200), 16, GOLD),
        text("costTxt", "", (760, 160), 16, INK, anchor=(0.5, 0.5)),
        button("btn_refresh", "刷新", (760, 110), box=(150, 50)),
        button("btn_preview", "奖励预览", (760, 50), box=(150, 50)),
        panel("wingPanel", (200, 160), (660, 280), children=[]),
        text("wingProgress", "", (760, 460), 16, INK, anchor=(0.5, 0.5)),
        button("btn_close", "X", (W - 24, H - 24), box=(44, 44)),
    ])


def preview_layout():
    return window((460, 420), [
        text("title", "奖励预览", (230, 394), 22, GOLD, anchor=(0.5, 0.5)),
        {"kind": "ListView", "name": "awardList", "size": [400, 300], "anchor": [0, 0], "position": [30, 60],
         "direction": "vertical", "itemsMargin": 4, "children": []},
        text("hintTxt", "神秘商店有机会刷新出以上物品", (230, 34), 16, INK, anchor=(0.5, 0.5)),
        button("btn_close", "X", (436, 396), box=(40, 40)),
    ])


def main():
    out = lambda *p: os.path.join(UI, "mysterystore", *p)
    pngart.png(out("goods_bg.png"), 180, 200, box((50, 36, 50, 240), (170, 140, 90, 255)))
    pngart.png(out("goods_rare.png"), 180, 200, box((90, 30, 40, 240), (250, 200, 80, 255)))
    pngart.png(out("mask.png"), 180, 200, lambda x, y, w, h: (0, 0, 0, 150))
    pngart.png(out("mask_rare.png"), 180, 200, lambda x, y, w, h: (40, 0, 0, 150))
    pngart.png(out("soldout.png"), 90, 90, sold_out)
    for n in range(1, 11):
        pngart.png(out("discount_%d.png" % n), 60, 60, badge(n))
    pngart.png(os.path.join(UI, "mainpanel", "icon", "mysterystore.png"), 70, 70, store_icon((70, 40, 120, 255)))
    pngart.png(os.path.join(UI, "mainpanel", "icon", "mysterylimit.png"), 70, 70, store_icon((150, 30, 50, 255)))
    write(out("MysteryStore.json"), store_layout())
    write(out("MysteryAwardWin.json"), preview_layout())


if __name__ == "__main__":
    main()
