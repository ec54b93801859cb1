#!/usr/bin/env python3
"""Writes the recharge gift tiers window "chongzhihaoli" with its three tier
cards, their pictures (async_ui/chongzhilb), the HUD icon of the event and
the event's table RechargeGiftConf (our own art and data). Run from the
repository root."""
import math
import os
import sys

HERE = os.path.dirname(os.path.abspath(__file__))
UI = os.path.join(HERE, "..")
RES = os.path.join(UI, "..")
sys.path.insert(0, UI)
from layoutart import button, image, panel, text, window, write  # noqa: E402
import pngart  # noqa: E402

W, H = 880, 540
GOLD = "#ffd76a"
INK = "#f0e6d2"


def card(colour):
    return pngart.frame((230, 190, 90, 255), colour)


def gift(x, y, w, h):
    d = math.hypot(x - w / 2, y - h / 2)
    if d > w / 2 - 2:
        return (0, 0, 0, 0)
    ribbon = abs(x - w / 2) < 5 or abs(y - h / 2) < 5
    return (250, 220, 80, 255) if ribbon else (200, 40, 60, 255)


def tier_card(i, x):
    return image("Image_reward%d" % i, "async_ui/chongzhilb/card.png", (x, 250), children=[
        text("Text_money%d" % i, "", (120, 250), 24, GOLD, anchor=(0.5, 0.5)),
        panel("Image_icon%d" % i, (170, 90), (35, 60)),
    ])


def main_layout():
    return window((W, H), [
        text("title", "充值大礼", (W // 2, H - 26), 26, GOLD, anchor=(0.5, 0.5)),
        text("timeHead", "活动倒计时：", (30, H - 64), 18, "#cdd9e4"),
        text("Text_time", "", (140, H - 64), 18, GOLD),
        tier_card(1, 160), tier_card(2, 440), tier_card(3, 720),
        image("Image_des_bg", "async_ui/chongzhilb/des_bg.png", (160, 410), children=[
            text("desText", "首次", (60, 20), 18, "#3a2a14", anchor=(0.5, 0.5))]),
        text("addHead", "最高返利", (620, 90), 20, INK),
        text("Text_add_money", "", (720, 90), 24, GOLD),
        button("Button_chongzhi", "立即充值", (W // 2, 40), box=(200, 56)),
        button("Button_close", "X", (W - 24, H - 24), box=(44, 44)),
    ])


def table():
    rows = {
        "1": {"GiftConf": [{"rechargeRange": [100, 999], "returnYB": [50, 10]},
                           {"rechargeRange": [1000, 4999], "returnYB": [15]},
                           {"rechargeRange": [5000, 9999], "returnYB": [20]}]},
        "2": {"GiftConf": [{"rechargeRange": [60, 499], "returnYB": [40, 8]},
                           {"rechargeRange": [500, 2999], "returnYB": [12]},
                           {"rechargeRange": [3000, 9999], "returnYB": [18]}]},
    }
    path = os.path.join(RES, "data", "config", "yunying", "RechargeGiftConf.json")
    write(path, rows, indent=1)


def main():
    a = os.path.join(RES, "async_ui", "chongzhilb")
    pngart.png(os.path.join(a, "card.png"), 240, 300, card((90, 30, 60, 240)))
    pngart.png(os.path.join(a, "bg.png"), 240, 300, card((150, 60, 30, 240)))
    pngart.png(os.path.join(a, "des_bg.png"), 120, 40, card((250, 210, 120, 255)))
    pngart.png(os.path.join(UI, "mainpanel", "icon", "chongzhihaoli.png"), 70, 70, gift)
    write(os.path.join(HERE, "chongZhiHaoLi.json"), main_layout())
    table()


if __name__ == "__main__":
    main()
