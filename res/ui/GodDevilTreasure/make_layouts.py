#!/usr/bin/env python3
"""Writes the god-devil treasure's windows "GodDevilTreasureWin" (prize
board, draw options, all-server ticker and own history on two tabs,
progress boxes and their preview) and "WarehouseWin" (the warehouse grid
and its claim buttons), their pictures (the two tab backgrounds, the board
ring, the progress chest, the warehouse check mark) and the draw result's
burst (new-style UI effect 322). Our own art. Run from the repository root."""
import math
import os
import sys

HERE = os.path.dirname(os.path.abspath(__file__))
UI = os.path.join(HERE, "..")
RES = os.path.join(UI, "..")
sys.path.insert(0, UI)
from layoutart import button, image, panel, text, window, write  # noqa: E402
import pngart  # noqa: E402

W, H = 1040, 600
GOLD = "#f6d600"
PALE = "#cdd9e4"
BOARD_W, BOARD_H = 560, 360


def tab_bg(active):
    def pixel(x, y, w, h):
        half = x < w // 2
        on = half if active == 1 else not half
        edge = y < 2 or y >= h - 2 or x < 2 or x >= w - 2 or abs(x - w // 2) < 1
        if edge:
            return (214, 170, 80, 255)
        return (170, 60, 50, 255) if on else (60, 40, 50, 230)
    return pixel


def ring(x, y, w, h):
    cx, cy = w / 2, h / 2
    d = math.hypot((x - cx) / (w / 2), (y - cy) / (h / 2))
    if 0.86 < d < 0.94:
        return (210, 160, 70, 220)
    if d <= 0.86:
        k = 1 - d
        return (int(40 + 60 * k), int(20 + 20 * k), int(60 + 80 * k), 200)
    return (0, 0, 0, 0)


def chest(x, y, w, h):
    if y < h * 0.35:
        lid = abs(x - w / 2) < w * 0.42
        return (180, 110, 40, 255) if lid else (0, 0, 0, 0)
    if abs(x - w / 2) < w * 0.45 and y < h * 0.9:
        if abs(x - w / 2) < 4 and h * 0.4 < y < h * 0.6:
            return (250, 220, 90, 255)
        return (140, 80, 30, 255) if (x // 6) % 2 else (160, 95, 40, 255)
    return (0, 0, 0, 0)


def check(x, y, w, h):
    # A tick: two strokes.
    u, v = x / w, y / h
    if abs(v - (0.55 + (u - 0.15))) < 0.12 and 0.15 < u < 0.45:
        return (90, 230, 90, 255)
    if abs(v - (0.85 - (u - 0.45) * 1.3)) < 0.12 and 0.4 < u < 0.9:
        return (90, 230, 90, 255)
    return (0, 0, 0, 0)


def burst(x, y, w, h):
    cx, cy = w / 2, h / 2
    d = math.hypot(x - cx, y - cy) / (w / 2)
    a = math.atan2(y - cy, x - cx)
    ray = 0.5 + 0.5 * math.cos(a * 8)
    k = max(0.0, 1 - d) * (0.4 + 0.6 * ray)
    return (255, 230, 140, int(255 * min(1.0, k * 1.6)))


def board_places():
    """Ten board places on an ellipse about the board's centre; place 4 at the bottom middle."""
    out = []
    for k in range(10):
        a = math.pi / 2 + 2 * math.pi * (k - 6) / 10
        # 130 high: the top place stays clear of the reward row above the board.
        out.append((BOARD_W / 2 + 225 * math.cos(a), BOARD_H / 2 + 130 * math.sin(a)))
    return out


def draw_window():
    places = [panel(f"node_{k + 1}", (0, 0), (round(x), round(y))) for k, (x, y) in enumerate(board_places())]
    board = panel("panel_main", (BOARD_W, BOARD_H), (30, 120), children=[
        image("board_ring", "ui/GodDevilTreasure/ring.png", (BOARD_W / 2, BOARD_H / 2)),
        text("board_title", "神魔宝鉴", (BOARD_W / 2, BOARD_H / 2 + 12), 30, "#f0e0b0", anchor=(0.5, 0.5)),
        text("board_hint", "鉴宝所得宝物存入寻宝仓库", (BOARD_W / 2, BOARD_H / 2 - 24), 16, PALE, anchor=(0.5, 0.5)),
    ] + places)
    effect = panel("panel_show_effect", (BOARD_W, BOARD_H), (30, 120))
    buys = []
    for i, (caption, x) in enumerate((("鉴宝1次", 130), ("鉴宝10次", 310), ("鉴宝50次", 490)), start=1):
        buys.append(button(f"btn_buy_{i}", caption, (x, 50), box=(150, 52)))
        buys.append(text(f"text_have_{i}", "【0/0】", (x, 92), 18, GOLD, anchor=(0.5, 0.5)))
    boxes = [text("Text_reward_des", "累计0次", (30, 515), 20, GOLD)]
    for i in range(1, 6):
        x = 170 + 92 * (i - 1)
        boxes.append(panel(f"Image_reward_bg{i}", (80, 80), (x - 40, 475), backgroundColor="#2a2036",
                           backgroundOpacity=255, children=[
            button(f"Button_{i}", "", (40, 48), normal="ui/GodDevilTreasure/box.png"),
            text(f"Text_re_{i}", "", (40, 10), 14, PALE, anchor=(0.5, 0.5))]))
    records = [
        image("image_record_bg", "ui/GodDevilTreasure/btn_1.png", (840, 530)),
        panel("panel_click_1", (170, 44), (670, 508), children=[
            text("tab1", "全服记录", (85, 22), 20, "#ffffff", anchor=(0.5, 0.5))]),
        panel("panel_click_2", (170, 44), (840, 508), children=[
            text("tab2", "我的记录", (85, 22), 20, "#ffffff", anchor=(0.5, 0.5))]),
        panel("panel_server_record", (340, 440), (670, 60), backgroundColor="#0c1018", backgroundOpacity=255),
        {"kind": "ListView", "name": "list_my_record", "size": [340, 440], "anchor": [0, 0], "position": [670, 60],
         "direction": "vertical", "itemsMargin": 6, "children": []},
    ]
    preview = panel("rewardShowView", (W, H), (0, 0), backgroundColor="#000000", backgroundOpacity=150, children=[
        panel("preview_box", (320, 220), (W // 2 - 160, H // 2 - 110), backgroundColor="#2a2036",
              backgroundOpacity=255, touchEnabled=True, children=[
            text("preview_title", "累计奖励", (160, 196), 22, GOLD, anchor=(0.5, 0.5)),
            panel("Image_the_reward_bg2", (120, 100), (100, 76)),
            button("Button_reward_close1", "X", (296, 196), box=(36, 36)),
            button("Button_reward_confirm", "确定", (160, 38), box=(140, 48))])])
    doc = window((W, H), [
        text("title", "神魔鉴宝", (330, H - 24), 28, "#f0e0b0", anchor=(0.5, 0.5)),
        text("timeHead", "活动剩余:", (30, H - 24), 18, PALE),
        text("text_time", "", (120, H - 24), 18, GOLD),
        text("itemHead", "神魔宝鉴:", (670, H - 24), 18, PALE),
        text("text_have_item", "0", (760, H - 24), 18, GOLD),
        image("moneyIcon", "icon/money/s1.png", (850, H - 24)),
        text("text_have_money", "0", (868, H - 24), 18, GOLD),
        board, effect,
        button("btn_ck", "仓库", (620, 160), box=(80, 80)),
        *buys, *boxes, *records,
        button("btn_close", "X", (W - 24, H - 24), box=(40, 40)),
        preview,
    ])
    write(os.path.join(HERE, "GodDevilTreasureWin.json"), doc)


def warehouse_window():
    w, h = 600, 540
    doc = window((w, h), [
        text("title", "寻宝仓库", (w // 2, h - 28), 26, "#f0e0b0", anchor=(0.5, 0.5)),
        {"kind": "ListView", "name": "liss_View", "size": [520, 390], "anchor": [0, 0], "position": [40, 90],
         "direction": "vertical", "itemsMargin": 6, "children": []},
        button("btn_select_get", "选择领取", (130, 45), box=(150, 52)),
        button("btn_not_select", "取消选择", (300, 45), box=(150, 52)),
        button("btn_all_get", "全部领取", (470, 45), box=(150, 52)),
        button("btn_close", "X", (w - 24, h - 24), box=(40, 40)),
    ])
    write(os.path.join(HERE, "WarehouseWin.json"), doc)


def effects():
    pngart.png(os.path.join(RES, "frame_res", "effect", "goddevil_burst", "0.png"), 240, 240, burst)
    frame = {"version": 1, "root": {"kind": "Node", "name": "effect_322", "children": [
        {"kind": "Node", "name": "Node", "children": [
            {"kind": "Sprite", "name": "Sprite_1", "image": "frame_res/effect/goddevil_burst/0.png",
             "anchor": [0.5, 0.5], "blend": "additive"}]}]},
        "timeline": {"fps": 30, "animations": [{"name": "show_0", "start": 0, "end": 24, "loop": False}],
                     "tracks": [{"target": "Node/Sprite_1", "property": "scale",
                                 "keyframes": [{"frame": 0, "value": 0.3}, {"frame": 24, "value": 1.6}]},
                                {"target": "Node/Sprite_1", "property": "opacity",
                                 "keyframes": [{"frame": 0, "value": 255}, {"frame": 24, "value": 0}]}]}}
    write(os.path.join(UI, "frame_res", "csb", "new_uieffect", "322", "act_all.json"), frame, indent=1)


HUD_ICON = 70


def gods_and_devils(x, y, cx, cy, d):
    """The event's HUD icon's face: half gold (the gods) and half violet (the
    devils), a white jewel in the middle."""
    w = HUD_ICON
    if abs(x - cx) + abs(y - cy) < 13:
        return (255, 250, 235, 255) if abs(x - cx) + abs(y - cy) < 10 else (120, 60, 150, 255)
    gods = (x - cx) + (y - cy) * 0.4 < 0
    t = d / (w / 2)
    return (int(230 - 60 * t), int(180 - 60 * t), 60, 255) if gods else (int(130 - 40 * t), 50, int(170 - 50 * t), 255)


def main():
    hud_icon = pngart.rimmed_face((240, 200, 90, 255), gods_and_devils)
    pngart.png(os.path.join(UI, "mainpanel", "icon", "goddevil.png"), HUD_ICON, HUD_ICON, hud_icon)
    pngart.png(os.path.join(HERE, "btn_1.png"), 340, 44, tab_bg(1))
    pngart.png(os.path.join(HERE, "btn_2.png"), 340, 44, tab_bg(2))
    pngart.png(os.path.join(HERE, "ring.png"), 520, 330, ring)
    pngart.png(os.path.join(HERE, "box.png"), 56, 48, chest)
    pngart.png(os.path.join(UI, "common_", "check_box.png"), 32, 32, check)
    effects()
    draw_window()
    warehouse_window()


if __name__ == "__main__":
    main()
