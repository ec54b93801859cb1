#!/usr/bin/env python3
"""Writes the recharge window's layouts (the window and its tier cell) and
draws its plain images: the six tier pictures (a pile of gold ingots that
grows with the tier), the price currency images, the bonus and limit badges,
the VIP bar and the VIP level icons (our own art). Run from the repository
root; it rewrites the files."""
import os
import sys

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), ".."))
import objectart  # noqa: E402
from layoutart import button, image, panel, text, write  # noqa: E402
from pngart import frame, png  # noqa: E402
from font5x7 import FONT  # noqa: E402


def lit(word, x, y, scale):
    if x < 0 or y < 0:
        return False
    col, row = x // scale, y // scale
    letter, cell = col // 6, col % 6
    if letter >= len(word) or cell == 5 or row >= 7:
        return False
    return FONT[word[letter]][row][cell] == "#"


def window():
    vip = panel("Panel_vip", (860, 96), (20, 440), [
        image("Image_vipIcon", "icon/vip/vip0.png", (50, 48)),
        image("Image_vipBarBg", "ui/recharge/vip_bar_bg.png", (310, 60), size=[424, 26], scale9=True),
        {"kind": "LoadingBar", "name": "LoadingBar_vip", "image": "ui/recharge/vip_bar.png", "scale9": True,
         "size": [420, 22], "anchor": [0, 0.5], "position": [100, 60], "percent": 0},
        # On the bar: outlined to read on its gold fill and its dark track alike;
        # white melts into the gold, so the rim is wide enough to draw the digits.
        text("Text_vipExp", "0/0", (310, 60), 18, "#ffffff", anchor=(0.5, 0.5), outline={"color": "#3a2a14", "size": 2}),
        image("Image_nextVipIcon", "icon/vip/vip1.png", (560, 60)),
        text("Text_vipHint", "", (100, 24), 18, "#f6d600"),
        button("Button_vip", "至尊特权", (700, 48), normal="ui/common_/btn_yellow2.png", box=(130, 50), size=20,
               noticePos=[126, 46]),
        button("Button_help", "?", (815, 48), normal="ui/common_/btn_white.png", box=(44, 44), size=24),
    ], backgroundColor="#2a3446", backgroundOpacity=255)
    children = [
        text("Text_title", "充值", (450, 560), 26, "#f6d600", anchor=(0.5, 0.5)),
        button("Button_close", "X", (870, 560), normal="ui/common_/btn_red(medium).png", box=(44, 40),
               titleColor="#ffffff"),
        vip,
        {"kind": "ListView", "name": "ListView_tiers", "size": [860, 410], "anchor": [0, 0], "position": [20, 20],
         "direction": "vertical", "itemsMargin": 0, "gravity": "centerHorizontal", "bounce": True},
    ]
    return {"version": 1, "root": {"kind": "Layout", "name": "root", "size": [900, 590], "anchor": [0.5, 0.5],
                                   "position": [568, 320], "touchEnabled": True,
                                   "children": [panel("Panel_bg", (900, 590), (0, 0), backgroundColor="#1c2433",
                                                      backgroundOpacity=255)] + children}}


def item():
    bonus = image("Image_bonus", "ui/recharge/bonus.png", (225, 172), visible=False)
    bonus["children"] = [text("Text_bonus", "0", (46, 16), 16, "#ffffff", anchor=(0.5, 0.5))]
    price = panel("Panel_price", (160, 36), (57, 14), [
        image("Image_priceIcon", "ui/recharge/rmb.png", (20, 18)),
        text("Text_price", "0", (40, 18), 20, "#ffffff"),
    ], backgroundColor="#7a2a20", backgroundOpacity=255)
    cell = panel("Panel_item", (275, 190), (0, 0), [
        text("Text_amount", "", (137, 160), 22, "#f6d600", anchor=(0.5, 0.5)),
        image("Image_tier", "ui/recharge/yuanbao_1.png", (137, 96)),
        price,
        bonus,
        image("Image_limit", "ui/recharge/limit.png", (34, 170), visible=False),
    ], backgroundImage="ui/recharge/item_bg.png", backgroundScale9=True, touchEnabled=True)
    return {"version": 1, "root": {"kind": "Layout", "name": "root", "size": [275, 190], "anchor": [0, 0],
                                   "position": [0, 0], "children": [cell]}}


def ingots(count):
    """A pile of `count` gold ingots (ellipses) on a 120 x 80 picture."""
    spots = [(60, 56), (38, 56), (82, 56), (49, 38), (71, 38), (60, 20)][:count]

    def pixel(x, y, w, h):
        for cx, cy in spots:
            if ((x - cx) / 20.0) ** 2 + ((y - cy) / 11.0) ** 2 <= 1:
                shade = 255 - int(abs(x - cx) * 3)
                return (shade, int(shade * 0.78), 40, 255)
        return (0, 0, 0, 0)
    return pixel


def currency(word, colour):
    def pixel(x, y, w, h):
        d = ((x - w / 2 + 0.5) ** 2 + (y - h / 2 + 0.5) ** 2) ** 0.5
        if d > w / 2 - 1:
            return (0, 0, 0, 0)
        if lit(word, x - (w - 6 * len(word) * 2 + 2) // 2, y - 9, 2):
            return (255, 255, 255, 255)
        return colour
    return pixel


def vip_icon(level):
    word = "V" + str(level)

    def pixel(x, y, w, h):
        if lit(word, x - (w - 6 * len(word) * 3 + 3) // 2, y - 14, 3):
            return (255, 240, 160, 255)
        inside = 3 <= x < w - 3 and 3 <= y < h - 3
        if inside:
            return (150, 60, 170, 255)
        return (240, 190, 70, 255) if 0 <= x < w and 0 <= y < h else (0, 0, 0, 0)
    return pixel


def badge(word, colour, w, h, left=None):
    """A framed badge with the word centred, or starting `left` pixels in
    (the bonus badge keeps its middle for the amount drawn over it)."""
    def pixel(x, y, w_, h_):
        start = (w - 6 * len(word) * 2 + 2) // 2 if left is None else left
        if lit(word, x - start, y - (h - 14) // 2, 2):
            return (255, 255, 255, 255)
        edge = x < 2 or y < 2 or x >= w - 2 or y >= h - 2
        return (255, 230, 160, 255) if edge else colour
    return pixel


if __name__ == "__main__":
    write("res/ui/recharge/rechargeWin.json", window(), indent=1)
    write("res/ui/csd/recharge/RechargeItem.json", item(), indent=1)
    for k in (1, 2, 3, 4, 6):  # position 5 shows picture 4
        png("res/ui/recharge/yuanbao_%d.png" % k, 120, 80, ingots(k))
    objectart.save("ui/recharge/rmb.png", objectart.yuan_sign(32))
    png("res/ui/recharge/money1.png", 32, 32, currency("S", (40, 120, 200, 255)))
    png("res/ui/recharge/money2.png", 32, 32, currency("D", (40, 150, 80, 255)))
    png("res/ui/recharge/bonus.png", 80, 32, badge("+", (200, 40, 30, 255), 80, 32, left=6))
    objectart.save("ui/recharge/limit.png", objectart.seal("限购", 56, 28, (220, 120, 20, 255)))
    png("res/ui/recharge/item_bg.png", 48, 48, frame((176, 140, 70, 255), (52, 40, 60, 255), 3))
    png("res/ui/recharge/vip_bar.png", 32, 22, frame((120, 90, 30, 255), (240, 190, 60, 255), 2))
    png("res/ui/recharge/vip_bar_bg.png", 32, 26, frame((120, 90, 30, 255), (20, 24, 32, 255), 2))
    for level in range(0, 11):
        png("res/icon/vip/vip%d.png" % level, 64, 48, vip_icon(level))
