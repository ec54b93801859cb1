#!/usr/bin/env python3
"""Writes the dragon-cave treasure window "longkubaozangWin" (our own layout
and art): the board of 30 cells along a winding path (cell image and chest
button of each), the doubled-reward marker, the die panel and face, the roll
button with its caption, the counts, the auto-buy box, the log, the reset
strip, the chest preview and the side buttons; the cell and chest pictures
of the three chest kinds (ahead and passed), the six die faces, the rolling
die animation "scene_effect/csd/saizi" and the HUD icon of the event. Run
from the repository root."""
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
PICS = "ui/loginkubaozang/"
CHECK = {"kind": "CheckBox", "background": "ui/common_/checkbox_bg.png", "cross": "ui/fabaonew/check.png",
         "size": [30, 30], "anchor": [0.5, 0.5], "selected": False, "touchEnabled": True}

KINDS = {1: (70, 140, 200), 2: (170, 90, 210), 3: (230, 170, 40)}

# ---- pictures ----------------------------------------------------------------------------


def stone(colour, passed):
    r, g, b = colour

    def pixel(x, y, w, h):
        d = math.hypot(x - w / 2 + 0.5, y - h / 2 + 0.5) / (w / 2)
        if d > 1:
            return (0, 0, 0, 0)
        if d > 0.86:
            return (r, g, b, 255) if not passed else (90, 90, 90, 255)
        shade = 1 - 0.4 * d
        if passed:
            return (int(60 * shade), int(55 * shade), int(50 * shade), 255)
        return (int(r * 0.35 * shade), int(g * 0.35 * shade), int(b * 0.35 * shade), 255)
    return pixel


def chest(colour, opened):
    r, g, b = colour

    def pixel(x, y, w, h):
        if not (4 <= x < w - 4 and 8 <= y < h - 6):
            return (0, 0, 0, 0)
        lid = y < h * 0.45
        if opened and lid:
            # The lid thrown back: a thin bar at the top only.
            return (int(r * 0.6), int(g * 0.6), int(b * 0.6), 255) if y < 14 else (255, 240, 170, 200)
        band = abs(x - w / 2) < 3 or abs(y - h * 0.45) < 2
        if band:
            return (240, 210, 90, 255)
        k = 0.7 if lid else 1.0
        return (int(r * k), int(g * k), int(b * k), 255)
    return pixel


PIPS = {1: [(0, 0)], 2: [(-1, -1), (1, 1)], 3: [(-1, -1), (0, 0), (1, 1)],
        4: [(-1, -1), (1, -1), (-1, 1), (1, 1)], 5: [(-1, -1), (1, -1), (0, 0), (-1, 1), (1, 1)],
        6: [(-1, -1), (1, -1), (-1, 0), (1, 0), (-1, 1), (1, 1)]}


def face(n):
    def pixel(x, y, w, h):
        edge = min(x, y, w - 1 - x, h - 1 - y)
        if edge < 2:
            return (60, 60, 60, 255)
        for px, py in PIPS[n]:
            cx, cy = w / 2 + px * w * 0.27, h / 2 + py * h * 0.27
            if math.hypot(x - cx, y - cy) < w * 0.09:
                return (200, 30, 30, 255) if n == 1 else (30, 30, 30, 255)
        return (250, 250, 245, 255)
    return pixel


def blur_die(x, y, w, h):
    d = math.hypot(x - w / 2 + 0.5, y - h / 2 + 0.5)
    if d > w / 2:
        return (0, 0, 0, 0)
    return (250, 250, 240, int(255 * (1 - d / (w / 2)) ** 0.5))


def double_mark(x, y, w, h):
    """The red tag the 双倍 word sits on: rounded, with a pale rim."""
    return pngart.rounded(w, h, (220, 40, 40, 255), (255, 200, 160, 255), 6)(x, y)


def board_bg(x, y, w, h):
    n = 0.5 + 0.5 * math.sin(x / 37.0) * math.cos(y / 23.0)
    return (int(40 + 25 * n), int(30 + 18 * n), int(28 + 12 * n), 255)


def strip(x, y, w, h):
    edge = y < 2 or y >= h - 2
    return (214, 170, 80, 255) if edge else (60, 36, 30, 230)


def hud_icon(x, y, w, h):
    inner = chest(KINDS[3], False)(x - 8, y - 8, w - 16, h - 16) if 8 <= x < w - 8 and 8 <= y < h - 8 else None
    d = math.hypot(x - w / 2 + 0.5, y - h / 2 + 0.5)
    if d > w / 2 - 2:
        return (0, 0, 0, 0)
    if inner and inner[3]:
        return inner
    return (90, 40, 30, 255)


# ---- layout ------------------------------------------------------------------------------

W, H = 1000, 600
BOARD = (700, 420)


def cell_positions():
    """Three rows of ten: left to right, back, and left to right again."""
    out = []
    for row in range(3):
        y = 350 - row * 140
        xs = [45 + 68 * k for k in range(10)]
        if row == 1:
            xs.reverse()
        out += [(x, y) for x in xs]
    return out


def layout():
    cells = []
    for n, (x, y) in enumerate(cell_positions(), 1):
        kind = 3 if n == 30 else 2 if n % 5 == 0 else 1
        cells.append(image("Image_reward_%d" % n, PICS + ("image%s_state1.png" % ("" if kind == 1 else kind)),
                           (x, y)))
        cells.append(button("Button_%d" % n, "", (x, y), normal=PICS + "reward%d_2.png" % kind))
        cells.append(text("num_%d" % n, str(n), (x, y - 40), 14, PALE, anchor=(0.5, 0.5)))
    cells.append(image("Image_double", PICS + "double.png", (0, 0), visible=False, children=[
        text("doubleText", "双倍", (22, 12), 14, "#ffffff", anchor=(0.5, 0.5))]))
    x0 = 740
    preview = panel("Panel_3", (W, H), (0, 0), visible=False, touchEnabled=True, children=[
        panel("previewBox", (560, 260), (220, 170), backgroundColor="#2b2230", backgroundOpacity=250, children=[
            text("previewTitle", "宝箱奖励", (280, 230), 22, TITLE, anchor=(0.5, 0.5)),
            image("Image_the_reward_bg2", PICS + "strip.png", (280, 130)),
            button("Button_reward_confirm", "确定", (180, 40), box=(140, 48)),
            button("Button_closewin", "关闭", (380, 40), box=(140, 48)),
            button("Button_reward_close", "X", (536, 236), box=(40, 40))])])
    return window((W, H), [
        text("title", "龙窟宝藏", (370, H - 32), 28, TITLE, anchor=(0.5, 0.5)),
        panel("board", BOARD, (20, 110), children=[
            image("boardBg", PICS + "board_bg.png", (350, 210)), *cells]),
        panel("Panel_2", (700, 86), (20, 16), children=[
            text("resetHead", "重置奖励", (10, 43), 18, GOLD),
            image("Image2_bg", PICS + "strip.png", (400, 43))]),
        button("Button_duihuan", "兑换", (x0 + 20, H - 40), box=(84, 44), size=18),
        button("Button_shengpin", "升品", (x0 + 112, H - 40), box=(84, 44), size=18),
        button("Button_question", "?", (x0 + 186, H - 40), box=(44, 44)),
        text("jingpoHead", "精魄:", (x0, H - 90), 18, PALE),
        text("Text_yongyou", "0", (x0 + 50, H - 90), 18, GOLD),
        text("goldHead", "元宝:", (x0 + 120, H - 90), 18, PALE),
        text("Text_yuanbao", "0", (x0 + 170, H - 90), 18, GOLD),
        panel("Panel_1", (160, 130), (x0 + 40, 330), backgroundColor="#201a18", backgroundOpacity=200),
        image("Image_sizi", PICS + "s1.png", (x0 + 120, 395), visible=False),
        button("Button_choujiang", "", (x0 + 120, 280), box=(200, 64), children=[
            text("Text_choujiang_des", "免费摇", (100, 32), 22, "#3a2a14", anchor=(0.5, 0.5))]),
        text("Text_shengyu_des", "剩余次数:", (x0 + 30, 228), 18, PALE),
        text("Text_shengyu", "0", (x0 + 130, 228), 18, GOLD),
        # The label beside its box (shown and hidden with it).
        dict(CHECK, name="CheckBox_auto_1", position=[x0 + 40, 194]),
        text("autoBuyText", "秘卷不足时自动购买", (x0 + 63, 194), 16, PALE),
        text("logHead", "寻宝记录", (x0, 162), 18, GOLD),
        {"kind": "ListView", "name": "ListView_1", "size": [240, 130], "anchor": [0, 0], "position": [x0, 20],
         "direction": "vertical", "itemsMargin": 4, "children": []},
        button("Button_break", "X", (W - 24, H - 24), box=(44, 44)),
        preview,
    ])


def die_animation():
    doc = {"version": 1, "root": {"kind": "Node", "name": "saizi", "children": [
        {"kind": "Node", "name": "Node", "position": [80, 65], "children": [
            {"kind": "Sprite", "name": "Sprite_1", "image": PICS + "s3.png", "anchor": [0.5, 0.5]},
            {"kind": "Sprite", "name": "Sprite_2", "image": PICS + "blur.png", "anchor": [0.5, 0.5]}]}]},
        "timeline": {"fps": 30, "animations": [{"name": "animation1", "start": 0, "end": 11, "loop": True}],
                     "tracks": [{"target": "Node/Sprite_1", "property": "rotation",
                                 "keyframes": [{"frame": 0, "value": 0}, {"frame": 11, "value": 330}]},
                                {"target": "Node/Sprite_2", "property": "opacity",
                                 "keyframes": [{"frame": 0, "value": 200}, {"frame": 6, "value": 60},
                                               {"frame": 11, "value": 200}]}]}}
    write(os.path.join(UI, "scene_effect", "csd", "saizi.json"), doc, indent=1)


def main():
    pics = os.path.join(UI, "loginkubaozang")
    for kind, colour in KINDS.items():
        stem = "image_state" if kind == 1 else "image%d_state" % kind
        pngart.png(os.path.join(pics, stem + "1.png"), 60, 60, stone(colour, False))
        pngart.png(os.path.join(pics, stem + "2.png"), 60, 60, stone(colour, True))
        pngart.png(os.path.join(pics, "reward%d_2.png" % kind), 44, 40, chest(colour, False))
        pngart.png(os.path.join(pics, "reward%d_1.png" % kind), 44, 40, chest(colour, True))
    for n in range(1, 7):
        pngart.png(os.path.join(pics, "s%d.png" % n), 64, 64, face(n))
    pngart.png(os.path.join(pics, "blur.png"), 90, 90, blur_die)
    pngart.png(os.path.join(pics, "double.png"), 44, 24, double_mark)
    pngart.png(os.path.join(pics, "board_bg.png"), 700, 420, board_bg)
    pngart.png(os.path.join(pics, "strip.png"), 520, 80, strip)
    pngart.png(os.path.join(UI, "mainpanel", "icon", "28.png"), 70, 70, hud_icon)
    die_animation()
    write(os.path.join(HERE, "longkubaozangWin.json"), layout())


if __name__ == "__main__":
    main()
