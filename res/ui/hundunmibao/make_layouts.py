#!/usr/bin/env python3
"""Writes the chaos treasure window "HunDunMiBaoWin" (showcase, draw board,
histories, tear exchange), its two row layouts (csd/hundunmibao/
history_item and exchange_item), its pictures (showcase titles, the tab
faces, the slot placeholders, the board's glow) and the two UI effects it
plays: the selection frame (new-style effect 2) and the glow of the
exchange button (classic effect 51), and the showcase's spirit pet (show
model 1102). Our own art. Run from the repository
root."""
import math
import os
import sys

HERE = os.path.dirname(os.path.abspath(__file__))
UI = os.path.join(HERE, "..")
RES = os.path.join(UI, "..")
sys.path.insert(0, UI)
from layoutart import button, image, panel, text, window, write  # noqa: E402
import pngart  # noqa: E402

W, H = 1000, 600
GOLD = "#f6d600"
INK = "#32373b"
PALE = "#cdd9e4"


def banner(colour):
    def pixel(x, y, w, h):
        if y < 3 or y >= h - 3:
            return (214, 170, 80, 255)
        wave = math.sin(x / 9.0) * 3
        return colour if abs(y - h / 2 + wave) < h / 2 - 6 else (colour[0] // 2, colour[1] // 2, colour[2] // 2, 200)
    return pixel


def tab(fill):
    return pngart.frame((214, 170, 80, 255), fill, 3)


def placeholder(x, y, w, h):
    d = math.hypot(x - w / 2 + 0.5, y - h / 2 + 0.5)
    if d > w / 2 - 1:
        return (0, 0, 0, 0)
    return (230, 190, 90, 255) if d > w / 2 - 5 else (60, 30, 90, 200)


def glow(x, y, w, h):
    d = math.hypot(x - w / 2 + 0.5, y - h / 2 + 0.5) / (w / 2)
    a = max(0.0, 1 - d)
    return (255, 220, 120, int(200 * a * a))


def select_frame(x, y, w, h):
    edge = min(x, y, w - 1 - x, h - 1 - y)
    if edge < 5:
        return (255, 226, 90, 255 - edge * 30)
    return (0, 0, 0, 0)


def spirit(x, y, w, h):
    """The showcase's spirit pet: a round glowing creature with two ears and eyes."""
    cx, cy = w / 2, h * 0.55
    for ex in (-0.22, 0.22):
        ax, ay = cx + ex * w, h * 0.22
        if abs(x - ax) + abs(y - ay) * 0.6 < w * 0.09:
            return (150, 90, 210, 255)
    for ex in (-0.12, 0.12):
        if math.hypot(x - (cx + ex * w), y - h * 0.42) < w * 0.045:
            return (255, 250, 220, 255)
    d = math.hypot((x - cx) / (w * 0.36), (y - cy) / (h * 0.36))
    if d <= 1:
        k = 1 - d
        return (int(110 + 100 * k), int(60 + 80 * k), int(180 + 60 * k), 255)
    if d <= 1.35:
        return (200, 160, 255, int(120 * (1.35 - d) / 0.35))
    return (0, 0, 0, 0)


def pet_show():
    pngart.png(os.path.join(RES, "frame_res", "uishow", "pet", "1102", "0.png"), 160, 160, spirit)
    show = {"version": 1, "root": {"kind": "Node", "name": "uishow_pet_1102", "children": [
        {"kind": "Node", "name": "Node", "children": [
            {"kind": "Sprite", "name": "Sprite_1", "image": "frame_res/uishow/pet/1102/0.png", "anchor": [0.5, 0]}]}]},
        "timeline": {"fps": 30, "animations": [{"name": "show_0", "start": 0, "end": 59, "loop": True}],
                     "tracks": [{"target": "Node/Sprite_1", "property": "position",
                                 "keyframes": [{"frame": 0, "value": [0, 0], "ease": "sineInOut"},
                                               {"frame": 30, "value": [0, 8], "ease": "sineInOut"},
                                               {"frame": 59, "value": [0, 0], "ease": "sineInOut"}]}]}}
    write(os.path.join(UI, "frame_res", "csb", "uishow", "pet", "1102", "act_all.json"), show)


def history_row():
    return {"version": 1, "root": {"kind": "Layout", "name": "root", "size": [230, 26], "anchor": [0, 0],
                                   "position": [0, 0], "children": [
        panel("Panel_1", (230, 26), (0, 0), children=[text("text_content", "", (4, 13), 15, PALE)])]}}


def exchange_half(name, x):
    return panel(name, (340, 112), (x, 0), backgroundColor="#e6dcc4", backgroundOpacity=255, children=[
        text("text_name", "", (104, 80), 18, INK),
        image("tear", "icon/money/11.png", (114, 36), scale=0.5),
        text("text_num", "", (134, 36), 18, "#c41c1c"),
        button("btn_exchange", "兑换", (282, 40), box=(90, 44), size=18),
    ])


def exchange_row():
    return {"version": 1, "root": {"kind": "Layout", "name": "file", "size": [700, 112], "anchor": [0, 0],
                                   "position": [0, 0], "children": [
        panel("root", (700, 112), (0, 0), children=[exchange_half("Panel_1", 0), exchange_half("Panel_2", 356)])]}}


def main_layout():
    draw = panel("panel_mibao", (700, 530), (280, 30), children=[
        panel("ph_item_pos_start", (0, 0), (60, 460)),
        image("bg_slot_1", "ui/hundunmibao/bg_slot.png", (210, 340)),
        image("bg_slot_2", "ui/hundunmibao/bg_slot.png", (310, 340)),
        image("board_glow", "ui/hundunmibao/glow.png", (260, 340)),
        panel("layout_free_time", (200, 28), (0, 112), children=[
            text("freeHead", "免费倒计时", (4, 14), 16, PALE),
            text("text_free_remain_time", "00:00:00", (96, 14), 16, GOLD)]),
        button("btn_get_free", "免费抽取", (90, 70), box=(150, 56)),
        button("btn_get_1", "", (260, 70), box=(150, 72), size=16),
        button("btn_get_10", "", (430, 70), box=(150, 72), size=16),
        image("gold1", "icon/money/s1.png", (240, 18)),
        text("text_need_gold_1", "", (256, 18), 18, GOLD),
        image("gold10", "icon/money/s1.png", (410, 18)),
        text("text_need_gold_10", "", (426, 18), 18, GOLD),
        text("allHead", "全服记录", (520, 505), 18, GOLD),
        {"kind": "ListView", "name": "list_all_history", "size": [230, 220], "anchor": [0, 0],
         "position": [520, 270], "direction": "vertical", "children": []},
        text("myHead", "我的记录", (520, 250), 18, GOLD),
        {"kind": "ListView", "name": "list_my_reward", "size": [230, 200], "anchor": [0, 0],
         "position": [520, 40], "direction": "vertical", "children": []},
        text("tearHead", "混沌泪:", (596, 505), 18, PALE),
        text("text_hdzl_num", "0", (658, 505), 18, GOLD),
    ])
    shop = panel("panel_exchange", (700, 530), (280, 30), children=[
        button("btn_sijie", "", (90, 500), normal="ui/hundunmibao/tab_select.png"),
        button("btn_wujie", "", (230, 500), normal="ui/hundunmibao/tab_normal.png"),
        text("tearHead", "混沌泪:", (470, 500), 18, PALE),
        text("text_hdzl", "0", (540, 500), 18, GOLD),
        {"kind": "ListView", "name": "list_exchange", "size": [700, 460], "anchor": [0, 0], "position": [0, 10],
         "direction": "vertical", "itemsMargin": 8, "children": []},
    ])
    show = panel("layout_lingchong_display", (250, 480), (20, 80), children=[
        image("img_glow", "ui/hundunmibao/glow.png", (125, 200)),
        panel("modelLayer", (250, 360), (0, 80)),
        image("img_title", "ui/hundunmibao/word_1.png", (125, 450)),
        image("img_desc", "ui/hundunmibao/word_4.png", (125, 110)),
    ])
    return {"version": 1, "root": {"kind": "Layout", "name": "root", "size": [W, H], "anchor": [0.5, 0.5],
                                   "position": [568, 320], "touchEnabled": True, "children": [
        panel("Panel_bg", (W, H), (0, 0), backgroundColor="#1a1630", backgroundOpacity=255),
        text("title", "混沌秘宝", (W // 2, H - 24), 26, "#f0e0b0", anchor=(0.5, 0.5)),
        text("remainHead", "活动倒计时:", (660, H - 24), 18, PALE),
        text("text_remain_time", "", (770, H - 24), 18, GOLD),
        show,
        button("btn_skill", "", (70, 60), normal="ui/hundunmibao/bg_slot.png", children=[
            image("image_skill", "ui/hundunmibao/bg_slot.png", (30, 30), scale=0.8)]),
        text("skillHead", "专属技能", (110, 60), 16, PALE),
        draw,
        shop,
        panel("layout_show_exchange", (120, 50), (290, 548), children=[
            button("btn_goto_exchange", "兑换", (60, 25), box=(110, 44))]),
        panel("layout_show_mibao", (120, 50), (290, 548), children=[
            button("btn_goto_mibao", "抽奖", (60, 25), box=(110, 44))]),
        button("btn_close_window", "X", (W - 24, H - 24), box=(40, 40)),
    ]}, "timeline": {"fps": 30, "animations": [{"name": "animation0", "start": 0, "end": 59, "loop": True}],
                     "tracks": [{"target": "layout_lingchong_display/img_glow", "property": "opacity",
                                 "keyframes": [{"frame": 0, "value": 120}, {"frame": 30, "value": 255},
                                               {"frame": 59, "value": 120}]}]}}


def effects():
    pngart.png(os.path.join(RES, "frame_res", "effect", "hundun_frame", "0.png"), 92, 92, select_frame)
    frame = {"version": 1, "root": {"kind": "Node", "name": "effect_2", "children": [
        {"kind": "Node", "name": "Node", "children": [
            {"kind": "Sprite", "name": "Sprite_1", "image": "frame_res/effect/hundun_frame/0.png",
             "anchor": [0.5, 0.5]}]}]},
        "timeline": {"fps": 30, "animations": [{"name": "show_0", "start": 0, "end": 29, "loop": True}],
                     "tracks": [{"target": "Node/Sprite_1", "property": "opacity",
                                 "keyframes": [{"frame": 0, "value": 255}, {"frame": 15, "value": 150},
                                               {"frame": 29, "value": 255}]}]}}
    write(os.path.join(UI, "frame_res", "csb", "new_uieffect", "2", "act_all.json"), frame, indent=1)
    pngart.png(os.path.join(RES, "frame_res", "uieffect", "51", "glow.png"), 96, 64, glow)
    shine = {"version": 1, "root": {"kind": "Node", "name": "uieffect_51", "children": [
        {"kind": "Node", "name": "Node", "children": [
            {"kind": "Sprite", "name": "Sprite_1", "image": "frame_res/uieffect/51/glow.png", "anchor": [0.5, 0.5],
             "blend": "additive"}]}]},
        "timeline": {"fps": 60, "animations": [{"name": "uieffect_51", "start": 0, "end": 59, "loop": True}],
                     "tracks": [{"target": "Node/Sprite_1", "property": "opacity",
                                 "keyframes": [{"frame": 0, "value": 80}, {"frame": 30, "value": 220},
                                               {"frame": 59, "value": 80}]}]}}
    write(os.path.join(UI, "frame_res", "csd", "uieffect", "uieffect_51.json"), shine)


def main():
    pics = os.path.join(UI, "hundunmibao")
    pngart.png(os.path.join(pics, "word_1.png"), 200, 48, banner((120, 60, 170, 255)))
    pngart.png(os.path.join(pics, "word_4.png"), 200, 36, banner((60, 40, 110, 255)))
    pngart.png(os.path.join(pics, "shengqiText1.png"), 200, 48, banner((40, 110, 160, 255)))
    pngart.png(os.path.join(pics, "shengqiFightText.png"), 200, 36, banner((30, 70, 110, 255)))
    pngart.png(os.path.join(pics, "tab_normal.png"), 120, 44, tab((70, 50, 40, 255)))
    pngart.png(os.path.join(pics, "tab_select.png"), 120, 44, tab((240, 210, 140, 255)))
    pngart.png(os.path.join(pics, "bg_slot.png"), 60, 60, placeholder)
    pngart.png(os.path.join(pics, "glow.png"), 200, 200, glow)
    effects()
    pet_show()
    write(os.path.join(UI, "csd", "hundunmibao", "history_item.json"), history_row())
    write(os.path.join(UI, "csd", "hundunmibao", "exchange_item.json"), exchange_row())
    write(os.path.join(HERE, "HunDunMiBaoWin.json"), main_layout())


if __name__ == "__main__":
    main()
