#!/usr/bin/env python3
"""Writes the winter contest's window "QiuwangzhengbaWin" (the skiing
distance and its bar, the current pool and the next stage reward, the free,
ten and fifty draws with the skip box, the two rank lists with the rank
rewards and their row templates, the event countdown) and its pictures (the
snow background strip, the bar, the bar's skier marker, the tab faces). Our
own art. Run from the repository root."""
import math
import os
import sys

HERE = os.path.dirname(os.path.abspath(__file__))
UI = os.path.join(HERE, "..")
sys.path.insert(0, UI)
from layoutart import button, image, panel, text, window, write  # noqa: E402
import pngart  # noqa: E402

W, H = 1060, 600
ICE = "#dff4ff"
GOLD = "#f6d600"
BAR_X, BAR_Y, BAR_W = 40, 440, 622


def snow(x, y, w, h):
    k = y / h
    base = (int(40 + 60 * k), int(80 + 90 * k), int(130 + 100 * k), 255)
    if (x * 7 + y * 13) % 97 == 0:
        return (255, 255, 255, 255)
    return base


def bar_fill(x, y, w, h):
    return (90, 200, 255, 255) if 2 <= y < h - 2 else (220, 240, 255, 255)


def bar_bg(x, y, w, h):
    return (30, 50, 80, 255) if 1 <= y < h - 1 and 1 <= x < w - 1 else (200, 220, 240, 255)


def skier(x, y, w, h):
    cx = w / 2
    if math.hypot(x - cx, y - h * 0.78) < w * 0.16:
        return (255, 220, 180, 255)
    if abs(x - cx) < w * 0.14 and h * 0.35 < y < h * 0.65:
        return (220, 60, 60, 255)
    if abs(y - h * 0.12 - (x - cx) * 0.2) < 2.5 and abs(x - cx) < w * 0.45:
        return (60, 60, 70, 255)
    return (0, 0, 0, 0)


def tab(fill):
    return pngart.frame((214, 170, 80, 255), fill, 3)


def rank_row():
    return panel("rankItemModel", (300, 56), (0, 0), backgroundColor="#1f3550", backgroundOpacity=255, children=[
        image("headImg", "icon/head/icon_head_0_0.png", (80, 28), scale=0.5),
        image("rankImg", "ui/common_/rank_1.png", (30, 28), scale=0.7),
        text("rankIndexText", "", (30, 28), 20, GOLD, anchor=(0.5, 0.5)),
        text("nameText", "", (120, 28), 18, ICE)])


def reward_row():
    # The band's caption over its row of slots, clear of them.
    return panel("rankRewardModel", (300, 70), (0, 0), backgroundColor="#1f3550", backgroundOpacity=255, children=[
        text("indexText", "", (10, 56), 16, GOLD),
        panel("reawardItemPanel", (290, 40), (6, 2))])


def main_window():
    # One caption on the dark face of a tab and on the pale one of the chosen
    # tab: white, edged in the night's blue.
    rim = {"titleColor": "#ffffff", "titleOutline": {"color": "#1a2a44", "size": 2}}
    ranks = [
        button("tabBtn1", "冬日排行", (760, 540), normal="ui/qiuwangzhengba/tab_normal.png",
               pressed="ui/qiuwangzhengba/tab_select.png", disabled="ui/qiuwangzhengba/tab_select.png", **rim),
        button("tabBtn2", "全部排名", (900, 540), normal="ui/qiuwangzhengba/tab_normal.png",
               pressed="ui/qiuwangzhengba/tab_select.png", disabled="ui/qiuwangzhengba/tab_select.png", **rim),
        panel("rankPanel1", (320, 490), (700, 20), children=[
            {"kind": "ListView", "name": "firstRankList", "size": [310, 220], "anchor": [0, 0], "position": [5, 260],
             "direction": "vertical", "itemsMargin": 4, "children": []},
            text("bandHead", "排名奖励", (10, 245), 18, GOLD),
            {"kind": "ListView", "name": "rewardList", "size": [310, 220], "anchor": [0, 0], "position": [5, 10],
             "direction": "vertical", "itemsMargin": 4, "children": []}]),
        panel("rankPanel2", (320, 490), (700, 20), children=[
            {"kind": "ListView", "name": "allRankList", "size": [310, 430], "anchor": [0, 0], "position": [5, 50],
             "direction": "vertical", "itemsMargin": 4, "children": []},
            text("myRankText", "我的排名:未上榜", (10, 25), 18, GOLD)]),
    ]
    doc = window((W, H), [
        image("bg", "ui/qiuwangzhengba/snow.png", (345, 300)),
        text("title", "冬日奇缘", (345, H - 26), 28, "#ffffff", anchor=(0.5, 0.5)),
        text("remainHead", "活动倒计时:", (20, H - 26), 18, ICE),
        text("text_remain_time", "", (125, H - 26), 18, GOLD),
        text("currentPointText", "当前滑雪距离:0", (BAR_X, 522), 20, "#ffffff"),
        text("needPointText", "", (BAR_X + 330, 522), 18, ICE),
        panel("barArea", (BAR_W, 20), (BAR_X, BAR_Y), children=[
            image("barBg", "ui/qiuwangzhengba/bar_bg.png", (0, 10), anchor=(0, 0.5)),
            {"kind": "LoadingBar", "name": "currentBar", "image": "ui/qiuwangzhengba/bar_fill.png",
             "anchor": [0, 0.5], "position": [0, 10], "percent": 0},
            image("currentBarPoint", "ui/qiuwangzhengba/skier.png", (0, 22), anchor=(0.5, 0))]),
        # The headings lie on the blue sky: a black edge stands out from it.
        text("poolHead", "当前奖池", (BAR_X, 400), 18, GOLD, outline={"color": "#000000", "size": 2}),
        panel("currentRewardPool", (480, 150), (BAR_X, 240)),
        # The stage slots end 14 short of the snowy half's right edge, clear of the pool.
        text("stageHead", "下阶段奖励", (BAR_X + 440, 400), 18, GOLD, outline={"color": "#000000", "size": 2}),
        panel("nextSpecRewardPool", (225, 80), (BAR_X + 425, 300)),
        # The countdown lies on the sky's bright part: an edge of the night's blue carries it.
        panel("layout_free_time", (200, 28), (60, 178), children=[
            text("freeHead", "免费倒计时", (0, 14), 16, ICE, outline={"color": "#1a2a44", "size": 1}),
            text("text_free_remain_time", "00:00:00", (90, 14), 16, GOLD, outline={"color": "#1a2a44", "size": 1})]),
        button("btn_free", "免费抽取", (130, 130), box=(160, 60)),
        button("btn_ten", "", (345, 130), box=(170, 72), size=16),
        button("btn_fifty", "", (560, 130), box=(170, 72), size=16),
        image("gold1", "icon/money/s1.png", (325, 80)),
        text("text_need_gold_1", "", (342, 80), 18, GOLD, outline={"color": "#1a2a44", "size": 2}),
        image("gold2", "icon/money/s1.png", (540, 80)),
        text("text_need_gold_2", "", (557, 80), 18, GOLD, outline={"color": "#1a2a44", "size": 2}),
        {"kind": "CheckBox", "name": "btn_skip", "background": "ui/common_/checkbox_bg.png",
         "cross": "ui/common_/check_box.png", "size": [32, 32], "anchor": [0.5, 0.5], "position": [80, 40],
         "selected": False, "touchEnabled": True},
        text("skipText", "跳过动画", (102, 40), 16, ICE, outline={"color": "#1a2a44", "size": 1}),
        *ranks,
        rank_row(), reward_row(),
        button("btn_close", "X", (W - 24, H - 24), box=(40, 40)),
    ])
    write(os.path.join(HERE, "QiuwangzhengbaWin.json"), doc)


HUD_ICON = 70


def snowflake(x, y, cx, cy, d):
    """The event's HUD icon's face: a six-armed snowflake on an ice-blue disc."""
    w = HUD_ICON
    a = math.atan2(y - cy, x - cx)
    arm = min(abs(math.sin(a - k * math.pi / 3)) for k in range(3)) * d  # distance to the nearest arm
    branch = d > 12 and d < 24 and min(abs(math.sin(a - k * math.pi / 3 - 0.5)) for k in range(6)) * d < 2.2 and d % 8 < 5
    if d < 26 and (arm < 2.4 or branch) or d < 5:
        return (255, 255, 255, 255)
    t = d / (w / 2)
    return (int(90 - 40 * t), int(160 - 50 * t), int(230 - 40 * t), 255)


def main():
    hud_icon = pngart.rimmed_face((235, 245, 255, 255), snowflake)
    pngart.png(os.path.join(UI, "mainpanel", "icon", "qiuwangzhengba.png"), HUD_ICON, HUD_ICON, hud_icon)
    pngart.png(os.path.join(HERE, "snow.png"), 690, 600, snow)
    pngart.png(os.path.join(HERE, "bar_fill.png"), BAR_W, 18, bar_fill)
    pngart.png(os.path.join(HERE, "bar_bg.png"), BAR_W, 18, bar_bg)
    pngart.png(os.path.join(HERE, "skier.png"), 36, 44, skier)
    pngart.png(os.path.join(HERE, "tab_normal.png"), 130, 44, tab((40, 70, 110, 255)))
    pngart.png(os.path.join(HERE, "tab_select.png"), 130, 44, tab((120, 190, 240, 255)))
    main_window()


if __name__ == "__main__":
    main()
