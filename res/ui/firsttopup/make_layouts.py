#!/usr/bin/env python3
"""Writes the daily first top-up window "firstTopUpWin", the promotional
bubble's layout (csd/tanchuang/tanchaung_win), the showcase animation
(scene_effect/csd/firsttopup) with its title glow (UI effect 42) and their
pictures: the showcase pictures by category (icon/bigitem/1 to 9), the
category and switch captions, the head images, the tab, the two digit
strips and the bubble's title images (our own art). Run from the
repository root."""
import math
import os
import sys

HERE = os.path.dirname(os.path.abspath(__file__))
UI = os.path.join(HERE, "..")
RES = os.path.join(UI, "..")
sys.path.insert(0, UI)
from font5x7 import FONT  # noqa: E402
from layoutart import button, image, panel, text, window, write  # noqa: E402
import objectart  # noqa: E402
import pngart  # noqa: E402
import cjktext  # noqa: E402

W, H = 900, 540
GOLD = "#ffd76a"
INK = "#f0e6d2"
CLEAR = (0, 0, 0, 0)

# Category colours of the showcase pictures.
CATEGORY = {1: (230, 140, 40), 2: (80, 170, 240), 3: (190, 90, 230), 4: (90, 210, 120), 5: (240, 90, 90),
            6: (240, 220, 90), 7: (120, 230, 230), 8: (250, 200, 60), 9: (200, 200, 200)}


# What each showcase category's picture shows (res/ui/objectart.py).
SHOWCASE = {1: "mount", 2: "weapon", 3: "wing", 4: "pet", 5: "treasure", 6: "aura", 7: "trail", 8: "weapon",
            9: "fashion"}


def figure():
    """The left showcase's hero, 160 x 240: a robed swordsman in violet."""
    body = objectart.art.figure(objectart.hexc("#8a6ac8"), objectart.hexc("#3a2466"), objectart.hexc("#f0c860"),
                                False, 6)
    img = objectart.Image(160, 240)
    objectart.paste(img, body.scaled(144, 240), 8, 0)
    return img


def banner(colour, w, h, word=None):
    """A plate with a gold rim, with its word when given."""
    def pixel(x, y, _w, _h):
        edge = y < 3 or y >= h - 3 or x < 3 or x >= w - 3
        if edge:
            return (250, 220, 120, 255)
        return colour + (235,)
    if word is None:
        return pixel
    return cjktext.over(pixel, w, h, word, h * 3 // 4 - 4, (255, 244, 210), stroke=(60, 30, 10), stroke_width=2,
                        spacing=2)


# The caption of each showcase category, the head images and switch
# captions, and the bubble's plates.
CATEGORY_WORDS = {1: "坐骑", 2: "神兵", 3: "仙羽", 4: "灵宠", 5: "法器", 6: "剑气", 7: "影迹", 8: "橙武", 9: "时装"}
HEAD_WORDS = {"title": "首充豪礼", "title_first": "每日累充", "word_2": "累充再送", "word_3": "首充即送",
              "word_4": "超值好礼"}
BUBBLE_WORDS = {1: "每日首充", 2: "百倍返利", 3: "投资计划"}


def digits(cell_w, cell_h, colour):
    """A strip of the glyphs 0 to 9, one cell each."""
    scale = max(1, min(cell_w // 6, cell_h // 8))

    def pixel(x, y, w, h):
        cell = int(x) // cell_w
        gx = (int(x) - cell * cell_w - (cell_w - 5 * scale) // 2) // scale
        gy = (int(y) - (cell_h - 7 * scale) // 2) // scale
        if 0 <= gx < 5 and 0 <= gy < 7 and FONT[str(cell)][gy][gx] == '#':
            return colour
        return CLEAR
    return pixel


def glow(x, y, w, h):
    d = math.hypot(x - w / 2, y - h / 2) / (w / 2)
    if d > 1:
        return CLEAR
    return (255, 230, 140, int(160 * (1 - d)))


def tab(x, y, w, h):
    edge = y < 3 or y >= h - 3 or x < 3 or x >= w - 3
    return (214, 170, 80, 255) if edge else (120, 40, 40, 240)


def window_layout():
    reward_panel = lambda name: panel(name, (370, 210), (150, 90), backgroundColor="#2a1c24",
                                      backgroundOpacity=180)
    layout = window((W, H), [
        image("headTitle", "ui/firsttopup/title.png", (W // 2, H - 40)),
        text("Text_2", "", (W // 2, H - 92), 22, GOLD, anchor=(0.5, 0.5)),
        panel("Panel_5", (140, 200), (10, 260)),
        reward_panel("panelFirst"),
        reward_panel("panelAdd"),
        panel("Panel_man", (200, 260), (540, 150), children=[
            image("manPic", "ui/firsttopup/man.png", (100, 130))]),
        panel("AddAwardleft", (200, 260), (540, 150), children=[
            image("Image_leftIcon", "icon/bigitem/1.png", (100, 130))]),
        image("Sprite_2", "ui/firsttopup/glow.png", (800, 280)),
        image("Image_rightIcon", "icon/bigitem/1.png", (800, 280)),
        image("Image_zhuangbei", "ui/firsttopup/zhuangbei_01.png", (800, 170)),
        image("switchPic", "ui/firsttopup/word_2.png", (335, 330)),
        text("fightHead", "战力", (700, 120), 20, GOLD),
        panel("Image_Fight", (140, 24), (750, 108)),
        button("btnCharge", "", (335, 50), box=(200, 60)),
        button("btnTopUp", "", (335, 50), box=(200, 60)),
        text("textCharge", "", (335, 50), 22, "#3a2a14", anchor=(0.5, 0.5)),
        button("btnClose", "X", (W - 24, H - 24), box=(44, 44)),
    ])
    # The window's loop: the glow behind the reward's picture breathes.
    layout["timeline"] = {"fps": 30, "animations": [{"name": "animation0", "start": 0, "end": 59, "loop": True}],
                          "tracks": [{"target": "Sprite_2", "property": "opacity",
                                      "keyframes": [{"frame": 0, "value": 150}, {"frame": 30, "value": 255},
                                                    {"frame": 59, "value": 150}]}]}
    return layout


def bubble_layout():
    kids = [
        button("Button", "", (95, 140), normal="ui/danchuang/bubble_bg.png", box=(190, 280)),
        image("Image_title1", "ui/danchuang/guangao1.png", (95, 240)),
        text("Text_rule_des", "", (95, 196), 16, INK, anchor=(0.5, 0.5)),
        image("Image_6", "ui/danchuang/fight_tag.png", (40, 160)),
        image("Image_fight", "ui/danchuang/fight_bg.png", (115, 160)),
        image("Image_zhanli3", "ui/danchuang/ten_times.png", (95, 160)),
        image("Image_Reward1", "ui/danchuang/reward.png", (95, 100)),
        image("Image_Reward2", "ui/danchuang/reward.png", (95, 100)),
        image("Image_Reward3", "ui/danchuang/reward.png", (95, 100)),
        button("btnGet", "", (95, 36), box=(130, 44), children=[
            text("Text_des", "", (65, 22), 18, "#3a2a14", anchor=(0.5, 0.5))]),
        button("Button_close", "X", (172, 262), box=(32, 32), size=16),
    ]
    return {"version": 1, "root": {"kind": "Layout", "name": "root", "size": [190, 280], "anchor": [0, 0],
                                   "position": [0, 0], "children": [
        panel("Panel_tanchuang", (190, 280), (0, 0), touchEnabled=True, children=kids)]}}


def showcase_animation():
    return {"version": 1, "root": {"kind": "Node", "name": "firsttopup", "children": [
        {"kind": "Node", "name": "Node", "children": [
            {"kind": "Sprite", "name": "Sprite_glow", "image": "ui/firsttopup/glow.png", "anchor": [0.5, 0.5],
             "blend": "additive"},
            {"kind": "Sprite", "name": "Sprite_item", "image": "icon/bigitem/8.png", "anchor": [0.5, 0.5]}]}]},
        "timeline": {"fps": 60, "animations": [{"name": "act_1", "start": 0, "end": 59, "loop": True}],
                     "tracks": [{"target": "Node/Sprite_glow", "property": "opacity", "keyframes": [
                         {"frame": 0, "value": 90}, {"frame": 30, "value": 230}, {"frame": 59, "value": 90}]}]}}


def title_effect():
    return {"version": 1, "root": {"kind": "Node", "name": "uieffect_42", "children": [
        {"kind": "Node", "name": "Node", "children": [
            {"kind": "Sprite", "name": "Sprite_1", "image": "frame_res/uieffect/42/shine.png", "anchor": [0.5, 0.5],
             "blend": "additive"}]}]},
        "timeline": {"fps": 60, "animations": [{"name": "uieffect_42", "start": 0, "end": 59, "loop": True}],
                     "tracks": [{"target": "Node/Sprite_1", "property": "opacity", "keyframes": [
                         {"frame": 0, "value": 60}, {"frame": 30, "value": 200}, {"frame": 59, "value": 60}]}]}}


def main():
    out = lambda *p: os.path.join(UI, *p)
    for c, colour in CATEGORY.items():
        objectart.save("icon/bigitem/%d.png" % c, objectart.showcase(SHOWCASE[c], 150, colour + (255,)))
        pngart.png(out("firsttopup", "zhuangbei_0%d.png" % c), 120, 34, banner(tuple(v // 3 for v in colour), 120, 34,
                                                                                   CATEGORY_WORDS[c]))
    for name, colour in (("title", (150, 40, 30)), ("title_first", (40, 70, 150)), ("word_2", (120, 60, 20)),
                         ("word_3", (40, 100, 60)), ("word_4", (100, 40, 100))):
        w, h = (420, 60) if name.startswith("title") else (260, 40)
        pngart.png(out("firsttopup", name + ".png"), w, h, banner(colour, w, h, HEAD_WORDS[name]))
    pngart.png(out("firsttopup", "tab.png"), 120, 70, tab)
    pngart.png(out("firsttopup", "glow.png"), 200, 200, glow)
    objectart.save("ui/firsttopup/man.png", figure())
    pngart.png(out("common_", "firsttopupNum.png"), 140, 19, digits(14, 19, (255, 215, 90, 255)))
    pngart.png(out("number", "danchaungNum.png"), 180, 30, digits(18, 30, (255, 240, 120, 255)))
    for k, colour in ((1, (170, 50, 30)), (2, (50, 90, 170)), (3, (40, 130, 70))):
        pngart.png(out("danchuang", "guangao%d.png" % k), 170, 44, banner(colour, 170, 44, BUBBLE_WORDS[k]))
    pngart.write(out("danchuang", "bubble_bg.png"), 40, 40, pngart.rounded(40, 40, (40, 26, 30, 235), (220, 180, 90, 255)))
    pngart.png(out("danchuang", "fight_bg.png"), 110, 34, banner((70, 30, 30), 110, 34))
    pngart.png(out("danchuang", "fight_tag.png"), 50, 30, banner((120, 80, 20), 50, 30, "战"))
    pngart.png(out("danchuang", "ten_times.png"), 150, 34, banner((130, 100, 20), 150, 34, "十倍返还"))
    reward = objectart.Image(100, 70)
    objectart.paste(reward, objectart.gem(70, (230, 150, 60, 255)), 15, 0)
    objectart.save("ui/danchuang/reward.png", reward)
    pngart.png(os.path.join(RES, "frame_res", "uieffect", "42", "shine.png"), 180, 60, glow)
    write(out("frame_res", "csd", "uieffect", "uieffect_42.json"), title_effect())
    write(out("scene_effect", "csd", "firsttopup.json"), showcase_animation())
    write(out("csd", "tanchuang", "tanchaung_win.json"), bubble_layout())
    write(out("firsttopup", "firstTopUpWin.json"), window_layout())


if __name__ == "__main__":
    main()
