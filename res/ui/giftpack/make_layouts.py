#!/usr/bin/env python3
"""Writes the gift-pack windows: the list offers' window (one layout for the
weekly picks "BenzhoujingxuanWin" and the selected express "JingxuansudiWin",
with its hidden row template), the god-equipment gift window "GodBigGiftWin"
and its award window "GiftAwardWin"; the rows' pictures (async_ui/giftpack),
the god-equipment gift table (godEquipmentGiftConf) and the HUD icons of the
three offers (our own art and data). Run from the repository root."""
import json
import math
import os
import sys

HERE = os.path.dirname(os.path.abspath(__file__))
UI = os.path.join(HERE, "..")
RES = os.path.join(UI, "..")
sys.path.insert(0, UI)
from layoutart import button, image, panel, text, window, write  # noqa: E402
import objectart  # noqa: E402
import pngart  # noqa: E402

W, H = 860, 540
GOLD = "#ffd76a"
INK = "#f0e6d2"


def box(fill, edge):
    return pngart.frame(edge, fill)


def icon(colour):
    def pixel(x, y, w, h):
        d = math.hypot(x - w / 2, y - h / 2)
        if d > w / 2 - 2:
            return (0, 0, 0, 0)
        giftbox = abs(x - w / 2) < 18 and abs(y - h / 2 - 4) < 14
        ribbon = abs(x - w / 2) < 4 or abs(y - h / 2 - 4) < 3
        if giftbox:
            return (250, 220, 100, 255) if ribbon else (220, 60, 70, 255)
        return colour
    return pixel


def row_template():
    return panel("item", (780, 110), (0, 0), children=[
        image("itemBg", "async_ui/giftpack/itemBg.png", (0, 0), anchor=(0, 0)),
        # The title bar beside the award slot, above the count.
        image("titleImg", "async_ui/giftpack/itemText1.png", (200, 85)),
        panel("slotHolder", (90, 90), (30, 10)),
        text("countTxt", "", (130, 30), 16, INK),
        text("leftTxt", "", (260, 55), 18, INK),
        image("goldIcon", "icon/money/s1.png", (480, 70)),
        text("newPriceTxt", "", (500, 70), 20, GOLD),
        text("oldPriceTxt", "", (470, 35), 16, "#a0a0a0"),
        button("btn_buy", "购买", (690, 55), box=(120, 50)),
    ])


def list_layout():
    return window((W, H), [
        text("title", "本周精选", (W // 2, H - 26), 26, GOLD, anchor=(0.5, 0.5)),
        text("timeHead", "剩余时间：", (30, H - 64), 18, "#cdd9e4"),
        text("Text_time", "", (120, H - 64), 18, GOLD),
        {"kind": "ListView", "name": "listView", "size": [800, 430], "anchor": [0, 0], "position": [30, 20],
         "direction": "vertical", "itemsMargin": 1, "children": []},
        row_template(),
        button("btn_close", "X", (W - 24, H - 24), box=(44, 44)),
    ])


def gift_layout():
    return window((W, H), [
        text("title", "神装大礼", (W // 2, H - 26), 26, GOLD, anchor=(0.5, 0.5)),
        text("timeHead", "活动剩余：", (30, H - 64), 18, "#cdd9e4"),
        text("Text_time", "", (120, H - 64), 18, GOLD),
        panel("gridPanel", (500, 260), (180, 150)),
        image("costIcon", "icon/money/s1.png", (380, 100)),
        text("costTxt", "", (400, 100), 22, GOLD),
        button("btn_buy", "购买", (W // 2, 50), box=(180, 56)),
        button("btn_close", "X", (W - 24, H - 24), box=(44, 44)),
    ])


def award_layout():
    return window((560, 380), [
        text("title", "恭喜获得", (280, 352), 24, GOLD, anchor=(0.5, 0.5)),
        panel("gridPanel", (500, 260), (30, 70)),
        button("btn_ok", "确定", (280, 36), box=(150, 50)),
    ])


def table():
    rewards = [{"type": 0, "id": i, "count": 1, "bind": 1} for i in (10100, 11000, 12000, 13000, 11500)]
    rewards += [{"type": 0, "id": 50000, "count": 100, "bind": 1}, {"type": 0, "id": 50031, "count": 5, "bind": 1}]
    doc = [{"conf": [{"rewards": rewards, "consumeCount": 1888, "consumeType": 3}]}]
    folder = os.path.join(RES, "data", "config", "yunying", "godequipmentgift")
    os.makedirs(folder, exist_ok=True)
    with open(os.path.join(folder, "godEquipmentGiftConf.json"), "w", encoding="utf-8") as f:
        json.dump(doc, f, ensure_ascii=False, indent=1)
        f.write("\n")


def main():
    a = os.path.join(RES, "async_ui", "giftpack")
    pngart.png(os.path.join(a, "itemBg.png"), 780, 110, box((40, 50, 70, 235), (150, 170, 220, 255)))
    pngart.png(os.path.join(a, "itemBg2.png"), 780, 110, box((70, 40, 50, 235), (220, 170, 120, 255)))
    # Each row's name plate: the express picks' (itemText) and the weekly picks' (cellText).
    for n in range(1, 9):
        for prefix, colour, name in (("itemText", (60, 90, 160, 240), "速递好礼"), ("cellText", (160, 70, 50, 240), "精选好礼")):
            objectart.save("async_ui/giftpack/%s%d.png" % (prefix, n),
                           objectart.seal(name + "一二三四五六七八"[n - 1], 140, 30, colour))
    for name, colour in (("benzhoujingxuan", (60, 40, 110, 255)), ("jingxuansudi", (30, 80, 120, 255)),
                         ("godbiggift", (120, 60, 20, 255))):
        pngart.png(os.path.join(UI, "mainpanel", "icon", name + ".png"), 70, 70, icon(colour))
    write(os.path.join(HERE, "ListOfferWin.json"), list_layout())
    write(os.path.join(HERE, "GodBigGiftWin.json"), gift_layout())
    write(os.path.join(HERE, "GiftAwardWin.json"), award_layout())
    table()


if __name__ == "__main__":
    main()
