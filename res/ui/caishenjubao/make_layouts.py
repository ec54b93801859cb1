#!/usr/bin/env python3
"""Writes the gold return window "caiShenJuBao", its day item
(csd/caishenjubao/caishenitem), their pictures (async_ui/caishenjubao, the
shared claimed mark ui/common_/new_got.png), the HUD icon of the event and
the event's table caishenjubaoConf (our own art and data). Run from the
repository root."""
import math
import os
import sys

HERE = os.path.dirname(os.path.abspath(__file__))
UI = os.path.join(HERE, "..")
RES = os.path.join(UI, "..")
sys.path.insert(0, UI)
from layoutart import button, image, panel, text, window, write  # noqa: E402
import cjktext  # noqa: E402
import objectart  # noqa: E402
import pngart  # noqa: E402

W, H = 880, 540
GOLD = "#ffd76a"
INK = "#f0e6d2"


card = pngart.frame((230, 190, 90, 255), (120, 30, 30, 240))


def banner(colour):
    return pngart.frame((250, 220, 120, 255), colour)


def stamp(x, y, w, h):
    """The claimed mark: a red ring round its word."""
    d = math.hypot(x - w / 2, y - h / 2)
    if w / 2 - 6 <= d <= w / 2 - 2:
        return (220, 40, 40, 255)
    return (0, 0, 0, 0)


def title_plate(words, colour):
    """The window's title, 420 x 70: gold words on a plate of the colour with
    a knot at each end."""
    img = objectart.Image(420, 70)
    img.rounded_rect(0.5, 0.5, 419.5, 69.5, 12, objectart.vgrad(objectart.shade(colour, 0.2), objectart.shade(colour, -0.35),
                                                                0, 70), 3, (250, 220, 120, 255))
    for cx in (34, 386):
        objectart.paste(img, objectart.coin(40, (250, 200, 60, 255)), cx - 20, 15)
    objectart.word(img, words, 42, (255, 236, 160), 210, 35, stroke=(80, 20, 10), width=3)
    return img


def hud_icon():
    """The event's HUD icon: an ingot over a coin on a red disc in gold."""
    img = objectart.Image(70, 70)
    img.disc(35, 35, 33, lambda x, y, d: (250, 210, 90, 255))
    img.disc(35, 35, 29, lambda x, y, d: objectart.mix((210, 50, 50, 255), (130, 20, 30, 255), d))
    objectart.paste(img, objectart.coin(30, (250, 200, 60, 255)), 20, 8)
    objectart.paste(img, objectart.ingot(48, 32), 11, 30)
    return img


def coin(x, y, w, h):
    d = math.hypot(x - w / 2, y - h / 2)
    if d > w / 2 - 2:
        return (0, 0, 0, 0)
    return (250, 200, 60, 255) if d > w / 2 - 7 or abs(x - w / 2) < 4 else (200, 140, 30, 255)


def item_layout():
    return {"version": 1, "root": {"kind": "Layout", "name": "root", "size": [140, 190], "anchor": [0, 0],
                                   "position": [0, 0], "children": [
        panel("Panel_1", (140, 190), (0, 0), children=[
            image("Image_get", "async_ui/caishenjubao/itemBg.png", (70, 95)),
            text("Text_money", "", (70, 120), 20, GOLD, anchor=(0.5, 0.5)),
            text("Text_day", "", (70, 40), 16, INK, anchor=(0.5, 0.5)),
            image("Image_brack", "async_ui/caishenjubao/brack.png", (70, 95), visible=False),
            image("Image_state", "async_ui/caishenjubao/can_get.png", (100, 160)),
        ])]}}


def main_layout():
    digits = [text("money%d" % i, "0", (300 + i * 46, 400), 40, GOLD, anchor=(0.5, 0.5)) for i in range(1, 7)]
    return window((W, H), [
        image("Image_title", "async_ui/caishenjubao/sign.png", (W // 2, H - 50)),
        text("totalHead", "聚宝总额", (200, 400), 22, INK, anchor=(0.5, 0.5)),
        *digits,
        text("Text_time_des", "投入倒计时:", (560, 350), 18, "#cdd9e4"),
        text("Text_time", "", (680, 350), 18, GOLD),
        panel("Text_activity_des", (270, 80), (30, 300)),
        {"kind": "ListView", "name": "ListView_item", "size": [720, 200], "anchor": [0, 0], "position": [30, 80],
         "direction": "horizontal", "itemsMargin": 10, "children": []},
        button("Button_right", ">", (800, 180), box=(50, 80)),
        button("Button_goumai", "我要聚宝", (W // 2, 40), box=(200, 56)),
        button("Button_close", "X", (W - 24, H - 24), box=(44, 44)),
    ])


def table():
    rows = {}
    for variant, percents in ((1, [0, 15, 15, 20, 20, 25, 29, 40]), (2, [0, 10, 10, 15, 15, 20, 20, 30])):
        rows[str(variant)] = {"des": "活动第一天充值的元宝计入聚宝总额，之后每天可领取总额的一定比例作为返利。",
                              "conf": [{"percent": p} for p in percents]}
    path = os.path.join(RES, "data", "config", "yunying", "caishenjubaoConf.json")
    write(path, rows, indent=1)


def main():
    a = os.path.join(RES, "async_ui", "caishenjubao")
    pngart.png(os.path.join(a, "itemBg.png"), 130, 180, card)
    pngart.png(os.path.join(a, "brack.png"), 130, 180, lambda x, y, w, h: (0, 0, 0, 120))
    objectart.save("async_ui/caishenjubao/can_get.png", objectart.coin(40, (250, 200, 60, 255)))
    # The title of the first day (the gathering: 财神聚宝) and of the days of return (每日返利).
    objectart.save("async_ui/caishenjubao/sign.png", title_plate("财神聚宝", (150, 40, 30, 240)))
    objectart.save("async_ui/caishenjubao/guanggao1.png", title_plate("每日返利", (170, 90, 20, 240)))
    pngart.png(os.path.join(UI, "common_", "new_got.png"), 64, 64,
               cjktext.over(stamp, 64, 64, "已领", 20, (220, 40, 40), stroke=(255, 240, 230), stroke_width=1))
    objectart.save("ui/mainpanel/icon/caishenjubao.png", hud_icon())
    write(os.path.join(UI, "csd", "caishenjubao", "caishenitem.json"), item_layout())
    write(os.path.join(HERE, "caiShenJuBao.json"), main_layout())
    table()


if __name__ == "__main__":
    main()
