#!/usr/bin/env python3
"""Writes the windows of the linglong illusion (our own layouts and art):
the illusion board "linglonghuanjingWin" (66 cell anchors on three pages of
22 around a ring, the effects layer with the marker, the cell template, the
points bar and the draw buttons), the pavilion hunt "tiangeduobaoWin" (eight
slot anchors, the slot template with its selection, taken mark and reward
panel, the showcase strip, prices and buttons), the claimed-rewards window
"ShowRewardsWin" (the one-row panel 320 wide and the scrolling grid), the
landing effect 411 and the HUD icon of the event. Run from the repository
root."""
import math
import os
import sys

HERE = os.path.dirname(os.path.abspath(__file__))
UI = os.path.join(HERE, "..")
sys.path.insert(0, UI)
from layoutart import button, image, panel, text, window, write  # noqa: E402
import pngart  # noqa: E402

GOLD = "#f6d600"
PALE = "#cdd9e4"
TITLE = "#f0e0b0"
CHECK = {"kind": "CheckBox", "background": "ui/common_/checkbox_bg.png", "cross": "ui/fabaonew/check.png",
         "size": [30, 30], "anchor": [0.5, 0.5], "selected": False, "touchEnabled": True}

# ---- pictures ----------------------------------------------------------------------------


def cell_frame(x, y, w, h):
    edge = min(x, y, w - 1 - x, h - 1 - y)
    if edge < 3:
        return (150, 200, 230, 255)
    if edge < 5:
        return (40, 60, 90, 255)
    t = y / h
    return (int(40 + 30 * t), int(60 + 40 * t), int(110 + 50 * t), 235)


def marker(x, y, w, h):
    d = math.hypot(x - w / 2 + 0.5, y - h / 2 + 0.5)
    if w / 2 - 7 <= d <= w / 2 - 1:
        glow = 1 - abs(d - (w / 2 - 4)) / 3
        return (255, int(200 + 40 * glow), 60, int(255 * max(0.4, glow)))
    return (0, 0, 0, 0)


def board_bg(x, y, w, h):
    cx, cy = w / 2, h / 2
    d = math.hypot((x - cx) / w, (y - cy) / h)
    swirl = 0.5 + 0.5 * math.sin(10 * d + math.atan2(y - cy, x - cx) * 2)
    return (int(30 + 30 * swirl), int(24 + 20 * swirl), int(60 + 50 * swirl), 255)


def burst(x, y, w, h):
    dx, dy = x - w / 2 + 0.5, y - h / 2 + 0.5
    d = math.hypot(dx, dy)
    if d > w / 2:
        return (0, 0, 0, 0)
    rays = 0.5 + 0.5 * math.cos(8 * math.atan2(dy, dx))
    a = max(0.0, 1 - d / (w / 2)) * (0.4 + 0.6 * rays)
    return (255, int(220 + 30 * rays), 120, int(255 * a))


def taken(x, y, w, h):
    d = math.hypot(x - w / 2 + 0.5, y - h / 2 + 0.5)
    if w / 2 - 6 <= d <= w / 2 - 1:
        return (210, 40, 40, 230)
    if abs((x - w / 2) + (y - h / 2)) < 4 and d < w / 2 - 6:
        return (210, 40, 40, 230)
    return (0, 0, 0, 0)


def select_bg(x, y, w, h):
    edge = min(x, y, w - 1 - x, h - 1 - y)
    return (255, 220, 90, 255) if edge < 4 else (0, 0, 0, 0)


def hud_icon(x, y, w, h):
    d = math.hypot(x - w / 2 + 0.5, y - h / 2 + 0.5)
    if d > w / 2 - 2:
        return (0, 0, 0, 0)
    if d > w / 2 - 6:
        return (230, 200, 120, 255)
    # A little board ring of dots.
    ang = math.atan2(y - h / 2, x - w / 2)
    ring = abs(d - w / 4) < 4 and int((ang + math.pi) / (math.pi / 6)) % 2 == 0
    return (250, 230, 120, 255) if ring else (70, 50, 130, 255)


# ---- the board ---------------------------------------------------------------------------

BW, BH = 980, 600
PAGE = (700, 440)


def ring_positions():
    """22 places around a rectangle: 8 along the top, 3 down the right, 8
    back along the bottom and 3 up the left."""
    xs = [50 + 86 * k for k in range(8)]
    out = [(x, 390) for x in xs]
    out += [(xs[-1], 390 - 82 * k) for k in (1, 2, 3)]
    out += [(x, 62) for x in reversed(xs)]
    out += [(xs[0], 62 + 82 * k) for k in (1, 2, 3)]
    return out


def board_layout():
    places = ring_positions()
    pages = []
    for page in range(3):
        anchors = []
        for k, (x, y) in enumerate(places):
            cell = page * 22 + k + 1
            anchors.append(panel("node_%d" % cell, (0, 0), (x, y)))
        pages.append(panel("showItemPanel_%d" % (page + 1), PAGE, (20, 60), children=anchors,
                           visible=page == 0))
    template = panel("itemModel", (76, 76), (0, 0), anchor=[0.5, 0.5], visible=False, children=[
        image("cellBg", "ui/linglonghuanjing/cell.png", (38, 38)),
        panel("rewardPanel", (76, 76), (0, 0))])
    effects = panel("showItemPanel_4", PAGE, (20, 60), children=[
        image("currentPoint", "ui/linglonghuanjing/marker.png", (0, 0), visible=False)])
    x0 = 730
    return window((BW, BH), [
        image("boardBg", "ui/linglonghuanjing/board_bg.png", (370, 280)),
        text("title", "玲珑幻境", (370, BH - 34), 28, TITLE, anchor=(0.5, 0.5)),
        text("centerHint", "投掷骰子，沿幻境前行", (370, 280), 20, PALE, anchor=(0.5, 0.5)),
        *pages, template, effects,
        # The countdown runs under the close button's corner, never into it.
        text("timeHead", "活动倒计时:", (x0, BH - 66), 18, PALE),
        text("text_time", "", (x0 + 104, BH - 66), 18, GOLD),
        text("jifenText", "当前积分:0", (x0, BH - 100), 20, GOLD),
        image("barGroove", "ui/linglonghuanjing/groove.png", (x0, BH - 130), anchor=(0, 0.5)),
        {"kind": "LoadingBar", "name": "progerssBar", "image": "ui/linglonghuanjing/bar.png", "size": [160, 16],
         "anchor": [0, 0.5], "position": [x0 + 2, BH - 130], "percent": 0, "scale9": True},
        text("currentBarShowNum", "0/100", (x0 + 174, BH - 130), 18, "#ffffff"),
        button("freeBtn", "免费抽奖", (x0 + 110, 400), box=(200, 56)),
        panel("layout_free_time", (220, 30), (x0, 352), visible=False, children=[
            text("freeHead", "免费倒计时:", (0, 15), 16, PALE),
            text("text_free_remain_time", "", (96, 15), 16, GOLD)]),
        button("oneBtn", "抽一次", (x0 + 110, 300), box=(200, 56)),
        image("gold1", "icon/money/s1.png", (x0 + 86, 258)),
        text("oneNeedText", "", (x0 + 104, 258), 18, GOLD),
        button("tenBtn", "抽十次", (x0 + 110, 200), box=(200, 56)),
        image("gold2", "icon/money/s1.png", (x0 + 86, 158)),
        text("tenNeedText", "", (x0 + 104, 158), 18, GOLD),
        dict(CHECK, name="CheckBox_auto", position=[x0 + 20, 114]),
        text("autoText", "跳过动画", (x0 + 44, 114), 18, PALE),
        button("duobaoBtn1", "天阁夺宝", (x0 + 110, 56), box=(200, 56)),
        button("detailBtn", "?", (34, BH - 34), box=(44, 44)),
        button("closeBtn", "X", (BW - 24, BH - 24), box=(44, 44)),
    ])


# ---- the pavilion hunt -------------------------------------------------------------------

HW, HH = 900, 560


def hunt_layout():
    anchors = []
    for i in range(8):
        x = 80 + 140 * (i % 4)
        y = 270 if i < 4 else 100
        anchors.append(panel("node_%d" % (i + 1), (0, 0), (x, y)))
    template = panel("itemModel", (100, 100), (0, 0), anchor=[0.5, 0.5], visible=False, children=[
        image("cellFrame", "ui/linglonghuanjing/slot.png", (50, 50)),
        image("itemSelectBg", "ui/linglonghuanjing/select.png", (50, 50), visible=False),
        panel("rewardPanel", (100, 100), (0, 0)),
        image("haveGetImg", "ui/linglonghuanjing/taken.png", (50, 50), visible=False)])
    x0 = 620
    return window((HW, HH), [
        text("title", "天阁夺宝", (HW // 2, HH - 30), 28, TITLE, anchor=(0.5, 0.5)),
        panel("itemLayer", (560, 360), (20, 130), backgroundColor="#2a2340", backgroundOpacity=220,
              children=anchors),
        template,
        text("specHead", "珍稀奖励", (30, 112), 18, GOLD),
        panel("specRewardPanel", (560, 90), (20, 16), backgroundColor="#3a2c24", backgroundOpacity=220),
        text("timeHead", "活动倒计时:", (x0, HH - 80), 18, PALE),
        text("text_time", "", (x0 + 104, HH - 80), 18, GOLD),
        text("jifenHead", "我的积分:", (x0, HH - 130), 20, PALE),
        text("jifenText", "0", (x0 + 96, HH - 130), 20, GOLD),
        text("needHead", "本次消耗:", (x0, 300), 18, PALE),
        image("goldNeed", "icon/money/s1.png", (x0 + 104, 300)),
        text("needYuanbaoText", "", (x0 + 122, 300), 18, GOLD),
        text("needJifenText", "", (x0 + 90, 268), 18, GOLD),
        button("duobaoBtn", "夺宝", (x0 + 130, 190), box=(200, 60)),
        button("flushBtn", "刷新奖励", (x0 + 130, 100), box=(200, 60)),
        button("closeBtn", "X", (HW - 24, HH - 24), box=(44, 44)),
    ])


# ---- the claimed rewards -----------------------------------------------------------------

RW, RH = 472, 380


def rewards_layout():
    return window((RW, RH), [
        text("title", "获得奖励", (RW // 2, RH - 30), 26, TITLE, anchor=(0.5, 0.5)),
        panel("panel_reward", (320, 80), (76, 170), backgroundColor="#27324a", backgroundOpacity=200),
        {"kind": "ScrollView", "name": "scroll_reward", "size": [320, 190], "innerSize": [320, 190],
         "anchor": [0, 0], "position": [76, 90], "direction": "vertical", "visible": False,
         "backgroundColor": "#27324a", "backgroundOpacity": 200, "children": []},
        button("btn_ok", "确定", (RW // 2, 44), box=(150, 52)),
        button("closeBtn", "X", (RW - 24, RH - 24), box=(44, 44)),
    ])


def landing_effect():
    """The new-style UI effect 411: a burst that swells and fades once."""
    pngart.png(os.path.join(UI, "..", "frame_res", "uieffect", "411", "burst.png"), 120, 120, burst)
    doc = {"version": 1, "root": {"kind": "Node", "name": "effect_411", "children": [
        {"kind": "Node", "name": "Node", "children": [
            {"kind": "Sprite", "name": "Sprite_1", "image": "frame_res/uieffect/411/burst.png",
             "anchor": [0.5, 0.5], "blend": "additive"}]}]},
        "timeline": {"fps": 30, "animations": [{"name": "show_0", "start": 0, "end": 14, "loop": False}],
                     "tracks": [{"target": "Node/Sprite_1", "property": "opacity",
                                 "keyframes": [{"frame": 0, "value": 255}, {"frame": 14, "value": 0}]},
                                {"target": "Node/Sprite_1", "property": "scale",
                                 "keyframes": [{"frame": 0, "value": 0.5}, {"frame": 14, "value": 1.3}]}]}}
    write(os.path.join(UI, "frame_res", "csb", "new_uieffect", "411", "act_all.json"), doc, indent=1)


def main():
    pics = os.path.join(UI, "linglonghuanjing")
    pngart.png(os.path.join(pics, "cell.png"), 76, 76, cell_frame)
    pngart.png(os.path.join(pics, "slot.png"), 100, 100, cell_frame)
    pngart.png(os.path.join(pics, "marker.png"), 92, 92, marker)
    pngart.png(os.path.join(pics, "board_bg.png"), 700, 460, board_bg)
    pngart.png(os.path.join(pics, "taken.png"), 70, 70, taken)
    pngart.png(os.path.join(pics, "select.png"), 104, 104, select_bg)
    pngart.png(os.path.join(pics, "bar.png"), 32, 16, lambda x, y, w, h: (240, 190, 60, 255))
    # The bar's groove: a warm grey lighter than the board's dark panel, so an
    # unfilled part reads as such.
    pngart.png(os.path.join(pics, "groove.png"), 164, 20, pngart.frame((120, 100, 70, 255), (78, 68, 60, 255), 2))
    pngart.png(os.path.join(UI, "mainpanel", "icon", "36.png"), 70, 70, hud_icon)
    landing_effect()
    write(os.path.join(HERE, "linglonghuanjingWin.json"), board_layout())
    write(os.path.join(HERE, "tiangeduobaoWin.json"), hunt_layout())
    write(os.path.join(HERE, "ShowRewardsWin.json"), rewards_layout())


if __name__ == "__main__":
    main()
