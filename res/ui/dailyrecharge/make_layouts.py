#!/usr/bin/env python3
"""Writes the daily cumulative recharge window "DailyRechargeWin" with its
tier-tab template, its pictures (async_ui/dailyrecharge: the background,
the advertisement and the figure) and the HUD icon of the event (our own
art). Run from the repository root."""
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

W, H = 880, 540
GOLD = "#ffd76a"
INK = "#f0e6d2"


def backdrop(x, y, w, h):
    t = y / h
    return (int(60 + 40 * t), int(24 + 20 * t), int(40 + 30 * t), 255)


def advert():
    """The event's banner, 520 x 120: a heap of ingots and its call, 每日充值,
    over 累充越多 奖励越丰 on a red plate in a gold frame."""
    w, h = 520, 120
    img = objectart.Image(w, h)
    img.rounded_rect(0.5, 0.5, w - 0.5, h - 0.5, 10,
                     objectart.vgrad((196, 52, 40, 255), (110, 20, 24, 255), 0, h), 4, (240, 200, 100, 255))
    for k, (x0, y0) in enumerate(((18, 46), (64, 52), (40, 24))):
        objectart.paste(img, objectart.ingot(72, 48), x0, y0)
    objectart.word(img, "每日充值", 48, (255, 236, 160), 300, 46, stroke=(90, 20, 10), width=3)
    objectart.word(img, "累充越多  奖励越丰", 22, (255, 246, 220), 300, 92, stroke=(90, 20, 10), width=2)
    return img


def figure():
    """A robed immortal standing, 160 x 300, beside the banner."""
    body = objectart.art.figure(objectart.hexc("#c83a3a"), objectart.hexc("#5a1418"), objectart.hexc("#f0c860"),
                                True, 4)
    img = objectart.Image(160, 300)
    objectart.paste(img, body.scaled(180, 300), -10, 0)
    return img


def hud_icon(x, y, w, h):
    d = math.hypot(x - w / 2, y - h / 2)
    if d > w / 2 - 2:
        return (0, 0, 0, 0)
    if d > w / 2 - 6:
        return (250, 210, 90, 255)
    ingot = abs(x - w / 2) < 18 - abs(y - h / 2 - 4) * 0.8 and h / 2 - 10 < y < h / 2 + 14
    return (255, 220, 60, 255) if ingot else (180, 30, 40, 255)


def tab_template():
    return panel("btnModel", (220, 64), (0, 0), children=[
        # The tab's caption rides on its button.
        button("btn", "", (110, 32), normal="ui/dailyrecharge/tab.png", box=(216, 60), children=[
            text("showText", "", (108, 30), 20, INK, anchor=(0.5, 0.5))]),
    ])


def main_layout():
    return window((W, H), [
        image("bg", "async_ui/dailyrecharge/bg.png", (W // 2, H // 2)),
        image("adImg", "async_ui/dailyrecharge/ad.png", (560, 420)),
        image("role", "async_ui/dailyrecharge/rolePic.png", (780, 300)),
        text("title", "每日充值", (W // 2, H - 26), 26, GOLD, anchor=(0.5, 0.5)),
        text("activtyTime", "", (260, 340), 18, "#cdd9e4"),
        {"kind": "ListView", "name": "btnList", "size": [224, 420], "anchor": [0, 0], "position": [20, 40],
         "direction": "vertical", "itemsMargin": 8, "children": []},
        tab_template(),
        panel("rewardsView", (560, 150), (260, 150), backgroundColor="#2a1c24", backgroundOpacity=160),
        text("chargeHead", "今日已充值：", (260, 120), 18, INK),
        text("allChargeText", "0", (370, 120), 18, GOLD),
        button("btn_get", "不可领取", (540, 70), box=(180, 56)),
        button("btn_close", "X", (W - 24, H - 24), box=(44, 44)),
    ])


def main():
    pngart.png(os.path.join(RES, "async_ui", "dailyrecharge", "bg.png"), W, H, backdrop)
    objectart.save("async_ui/dailyrecharge/ad.png", advert())
    objectart.save("async_ui/dailyrecharge/rolePic.png", figure())
    pngart.png(os.path.join(UI, "dailyrecharge", "tab.png"), 60, 40,
               pngart.frame((214, 170, 80, 255), (110, 40, 40, 240)))
    pngart.png(os.path.join(UI, "mainpanel", "icon", "dailyrecharge.png"), 70, 70, hud_icon)
    write(os.path.join(HERE, "DailyRechargeWin.json"), main_layout())


if __name__ == "__main__":
    main()
