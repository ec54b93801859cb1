#!/usr/bin/env python3
"""Writes the advancement dungeons' layouts and pictures:

- csd/jinjiefuben/jinjieFubenWin.json: the dungeon list window (a horizontal
  list "listView", the close button, the hidden rules button);
- csd/jinjiefuben/Jinjiemodel.json: the list item "sysModel" (flag, vertical
  name, opening level, counts, award row, price badge, enter button);
- csd/jinjiefuben/jinjieResetWin.json and jinjieRewardWin.json: the reset
  question with its tick box, and the reset awards;
- csd/fuben/FubenResultWin.json: the dungeon summary node (the experience
  panel and the advancement panel);
- csd/fuben/fubenDataRecord.json: the experience dungeon's side record;
- ui/jinjiefuben/flag_1.png .. flag_7.png (one banner per growth line),
  ui/jinjiefuben/reset_mark.png, ui/jinjiefuben/btn_done.png (the dimmed
  done button), ui/jinjiefuben/price_bg.png, ui/jinjiefuben/tick.png,
  ui/common_/btn_blue.png, ui/fuben/record_bar.png and its track
  ui/fuben/record_bar_bg.png.

Plain shapes and the common buttons; needs only Python and writes the same
bytes on every run. Run from anywhere:

    python3 res/ui/jinjiefuben/make_jinjiefuben_ui.py
"""
import os
import sys

HERE = os.path.dirname(os.path.abspath(__file__))
UI = os.path.dirname(HERE)
sys.path.insert(0, UI)

import layoutart as L  # noqa: E402
import pngart as P  # noqa: E402

CSD = os.path.join(UI, "csd")
GOLD = "#ffe27a"
CREAM = "#fff1c4"
GREEN = "#4cc35e"
DARK = "#32373b"

# Banner colours of the seven growth lines: mount, divine weapon, pet, magic tool, wings, sword energy, shadow trace.
FLAG_COLOURS = [(196, 120, 52), (170, 176, 190), (92, 170, 96), (150, 96, 196), (90, 160, 220), (210, 190, 80),
                (90, 80, 120)]


def hexrgb(c):
    return tuple(int(c[i:i + 2], 16) for i in (1, 3, 5))


def flag(path, colour, n):
    """A hanging banner in the line's colour with n small marks (its index) near the foot."""
    w, h = 130, 150
    r, g, b = colour

    def px(x, y):
        # Pole across the top.
        if y < 8:
            return (120, 84, 40, 255) if 4 <= x < w - 4 else (0, 0, 0, 0)
        # Banner with a swallow-tail foot.
        left, right = 14, w - 14
        if x < left or x >= right:
            return (0, 0, 0, 0)
        mid = w / 2
        notch = (h - 8) - abs(x - mid) * 0.5
        if y > notch:
            return (0, 0, 0, 0)
        edge = x < left + 4 or x >= right - 4 or y < 12
        if edge:
            return (min(255, r + 50), min(255, g + 50), min(255, b + 50), 255)
        # The index marks: n dots in a row.
        row_y = h - 48
        if row_y - 5 <= y <= row_y + 5:
            span = 14 * n
            start = mid - span / 2
            k = (x - start) / 14
            if 0 <= k < n and abs((x - start) % 14 - 7) <= 4:
                return (255, 236, 170, 255)
        shade = 0.75 + 0.25 * (1 - y / h)
        return (int(r * shade), int(g * shade), int(b * shade), 255)

    P.write(path, w, h, px)


def pictures():
    for i, colour in enumerate(FLAG_COLOURS, start=1):
        flag(os.path.join(UI, "jinjiefuben", "flag_%d.png" % i), colour, i)
    P.write(os.path.join(UI, "common_", "btn_blue.png"), 120, 46, P.rounded(120, 46, (64, 132, 210, 255),
                                                                            (30, 70, 130, 255), 10))
    P.write(os.path.join(UI, "jinjiefuben", "btn_done.png"), 120, 46, P.rounded(120, 46, (118, 124, 132, 255),
                                                                               (70, 74, 80, 255), 10))
    P.png(os.path.join(UI, "jinjiefuben", "reset_mark.png"), 60, 60, P.disc((196, 40, 40, 230), (255, 220, 180, 255)))
    P.write(os.path.join(UI, "jinjiefuben", "price_bg.png"), 100, 24, P.rounded(100, 24, (40, 30, 20, 200),
                                                                             (200, 160, 80, 255), 8))
    P.png(os.path.join(UI, "jinjiefuben", "tick.png"), 28, 28, P.disc((60, 180, 80, 255)))
    P.write(os.path.join(UI, "fuben", "record_bar.png"), 200, 14, P.rounded(200, 14, (210, 80, 60, 255),
                                                                          (120, 40, 30, 255), 5))
    # The bar's track: a slate groove, lighter than the record's dark body.
    P.write(os.path.join(UI, "fuben", "record_bar_bg.png"), 200, 14, P.rounded(200, 14, (70, 72, 84, 255),
                                                                             (130, 120, 100, 255), 5))


def jinjie_win():
    doc = L.window((900, 520), [
        L.text("title", "进阶副本", (450, 494), 24, GOLD, anchor=(0.5, 0.5)),
        L.button("closeBtn", "X", (872, 490), box=(44, 44)),
        L.button("detailBtn", "?", (28, 490), box=(44, 44)),
        # Four whole cards of 200 at rest: the fifth waits wholly past the edge.
        {"kind": "ListView", "name": "listView", "position": [32, 40], "anchor": [0, 0], "size": [836, 400],
         "direction": "horizontal", "itemsMargin": 12, "touchEnabled": True},
    ])
    L.write(os.path.join(CSD, "jinjiefuben", "jinjieFubenWin.json"), doc, indent=1)


def item():
    badge = L.panel("priceBg", (100, 24), (50, 58), [
        L.text("priceTxt", "消耗20", (50, 12), 16, GOLD, anchor=(0.5, 0.5)),
    ], backgroundImage="ui/jinjiefuben/price_bg.png")
    model = L.panel("sysModel", (200, 400), (0, 0), [
        L.image("sysImage", "ui/jinjiefuben/flag_1.png", (112, 300)),
        L.text("sysName", "", (30, 300), 22, GOLD, anchor=(0.5, 0.5)),
        L.image("resetImage", "ui/jinjiefuben/reset_mark.png", (165, 360)),
        L.text("cond", "", (100, 196), 20, CREAM, anchor=(0.5, 0.5)),
        L.text("leftNumTxt", "剩余次数：", (22, 196), 18, CREAM),
        L.text("leftNumValue", "", (122, 196), 20, GREEN),
        L.text("awardTxt", "获得奖励", (100, 166), 16, CREAM, anchor=(0.5, 0.5)),
        L.panel("itemPanel", (200, 64), (0, 92)),
        badge,
        L.button("enterBtn", "挑战", (100, 30), normal="ui/common_/btn_yellow_normal.png", box=(150, 48)),
    ], backgroundColor="#2a3450", backgroundOpacity=255, touchEnabled=True)
    doc = {"version": 1, "root": {"kind": "Layout", "name": "root", "size": [200, 400], "anchor": [0, 0],
                                  "position": [0, 0], "children": [model]}}
    L.write(os.path.join(CSD, "jinjiefuben", "Jinjiemodel.json"), doc, indent=1)


def reset_win():
    doc = L.window((520, 300), [
        L.text("title", "重置副本", (260, 276), 24, GOLD, anchor=(0.5, 0.5)),
        L.text("content", "", (260, 190), 20, CREAM, anchor=(0.5, 0.5)),
        L.panel("selectBg_1", (30, 30), (150, 110), [
            L.image("autoAgree_1", "ui/jinjiefuben/tick.png", (15, 15)),
        ], backgroundColor="#0e1420", backgroundOpacity=255, touchEnabled=True),
        L.text("selectTxt", "本次登录不再提示", (190, 125), 18, CREAM),
        L.button("exitBtn", "取消", (150, 46), box=(140, 52)),
        L.button("okBtn", "确定", (370, 46), box=(140, 52)),
    ])
    L.write(os.path.join(CSD, "jinjiefuben", "jinjieResetWin.json"), doc, indent=1)


def reward_win():
    doc = L.window((560, 300), [
        L.text("title", "重置奖励", (280, 276), 24, GOLD, anchor=(0.5, 0.5)),
        L.panel("rewardPanel", (500, 110), (30, 110)),
        L.button("okBtn", "确定", (280, 50), box=(140, 52)),
    ])
    L.write(os.path.join(CSD, "jinjiefuben", "jinjieRewardWin.json"), doc, indent=1)


def result_node():
    exp = L.panel("expPanel", (560, 250), (20, 20), [
        L.text("expTip", "获得经验：", (40, 210), 20, CREAM),
        L.text("expValue", "0", (150, 210), 20, GREEN),
        L.text("waveTip", "通关波数：", (40, 176), 20, CREAM),
        L.text("waveValue", "0", (150, 176), 20, GOLD),
        L.text("timeTip", "通关时间：", (40, 142), 20, CREAM),
        L.text("passTime", "", (150, 142), 20, GOLD),
        L.panel("awardPanel", (520, 90), (20, 20)),
    ])
    jinjie = L.panel("jinjiePanel", (560, 250), (20, 20), [
        L.text("jjTimeTip", "通关时间：", (40, 210), 20, CREAM),
        L.text("jjPassTime", "", (150, 210), 20, GOLD),
        L.panel("jjAwardPanel", (520, 90), (20, 90)),
        L.button("exitBtn", "退出", (160, 40), box=(140, 52)),
        L.button("continueBtn", "继续", (400, 40), box=(140, 52)),
    ])
    root = L.panel("bgPanel", (600, 290), (0, 0), [exp, jinjie], backgroundColor="#1c2433", backgroundOpacity=255)
    doc = {"version": 1, "root": {"kind": "Layout", "name": "root", "size": [600, 290], "anchor": [0, 0],
                                  "position": [0, 0], "children": [root]}}
    L.write(os.path.join(CSD, "fuben", "FubenResultWin.json"), doc, indent=1)


def data_record():
    record = L.panel("recordPanel", (268, 220), (0, 0), [
        L.text("waveText", "", (134, 196), 20, GOLD, anchor=(0.5, 0.5)),
        L.text("monsterText", "", (134, 164), 18, CREAM, anchor=(0.5, 0.5)),
        L.image("monsterBarTrack", "ui/fuben/record_bar_bg.png", (134, 140)),
        {"kind": "LoadingBar", "name": "monsterBar", "image": "ui/fuben/record_bar.png", "anchor": [0.5, 0.5],
         "position": [134, 140], "percent": 0},
        L.text("killTip", "击杀：", (24, 110), 18, CREAM),
        L.text("killText", "0", (100, 110), 18, GREEN),
        L.text("expTip", "经验：", (24, 80), 18, CREAM),
        L.text("expText", "0", (100, 80), 18, GREEN),
        L.text("timeText", "00:00", (134, 48), 20, GOLD, anchor=(0.5, 0.5)),
        L.button("exitBtn", "退出", (134, 16), box=(110, 30), size=16),
    ], backgroundColor="#1c2433", backgroundOpacity=255)
    arrow = L.button("arrowBtn", "<", (284, 110), box=(32, 80))
    doc = {"version": 1, "root": {"kind": "Layout", "name": "root", "size": [300, 220], "anchor": [0, 0.5],
                                  "position": [0, 380], "children": [record, arrow]}}
    L.write(os.path.join(CSD, "fuben", "fubenDataRecord.json"), doc, indent=1)


if __name__ == "__main__":
    pictures()
    jinjie_win()
    item()
    reset_win()
    reward_win()
    result_node()
    data_record()
