#!/usr/bin/env python3
"""Writes the confession wall's layouts and pictures (our own): the wall
"biaobai/biaoBaiMainWin" with its tab menu panel, featured strip and list of
normal rows (row templates with a left and a right half), the select window
"biaobai/biaoBaiSelectWin" with its gift list, friend picker and declaration
field, the head frames, bubbles and gift-row grounds of ui/biaobai, the tab
grounds of the wall's menu and the two backgrounds loaded in the background.
Run from the repository root; writes the same bytes on every run."""
import math
import os
import sys

HERE = os.path.dirname(os.path.abspath(__file__))
RES = os.path.normpath(os.path.join(HERE, "..", ".."))
sys.path.insert(0, os.path.join(HERE, ".."))
from layoutart import button, image, panel, text, window, write  # noqa: E402
import pngart  # noqa: E402

W, H = 1000, 600
DARK = "#1a1a1a"
GIFTS = 3  # gift kinds drawn (the server names the gifts; index 1 is the featured one)
SPE_FILL = (255, 226, 234, 255)
SPE_FILL_HEX = "#ffe2ea"


def heart_at(x, y, cx, cy, r):
    """Whether (x, y) lies in a heart of half-width r centred at (cx, cy),
    point down (image rows run top down)."""
    u = (x - cx) / r
    v = (cy - y) / r + 0.25
    return (u * u + v * v - 1) ** 3 - u * u * v * v * v <= 0


def mix(a, b, t):
    return tuple(int(round(a[i] + (b[i] - a[i]) * t)) for i in range(4))


def wall(x, y, w, h):
    """The wall: a dusky plum ground, darker at its foot, strewn with faint
    hearts on a diagonal grid."""
    ground = mix((74, 30, 58, 255), (34, 16, 36, 255), y / h)
    cell = 60
    row = y // cell
    gx = (x + (cell // 2 if row % 2 else 0)) % cell
    if heart_at(gx, y % cell, cell / 2, cell / 2, 9):
        return mix(ground, (150, 60, 100, 255), 0.35)
    return ground


def role_card(x, y, w, h):
    """The wall's corner picture: a girl in rose holding a big heart, on a
    rose card with a gold rim."""
    rim = 6
    if x < rim or y < rim or x >= w - rim or y >= h - rim:
        return (214, 170, 84, 255)
    ground = mix((255, 214, 226, 255), (236, 150, 180, 255), y / h)
    cx = w / 2
    # the heart she holds, above her
    if heart_at(x, y, cx, 92, 48):
        edge = not heart_at(x, y, cx, 92, 42)
        return (170, 20, 60, 255) if edge else (232, 48, 96, 255)
    # head and hair
    d = math.hypot(x - cx, y - 178)
    if d <= 26:
        return (62, 36, 30, 255) if y < 172 or abs(x - cx) > 18 else (250, 220, 196, 255)
    # gown: a bell from the neck to the foot
    if 204 <= y <= h - 16:
        half = 16 + (y - 204) * 0.55
        if abs(x - cx) <= half:
            return (200, 40, 90, 255) if abs(x - cx) > half - 4 else (244, 96, 140, 255)
    return ground


def spe_card(x, y, w, h):
    """A featured row's card: the rose fill in a gold rim, a small heart at
    its upper right corner."""
    inside = pngart.rounded(w, h, SPE_FILL, (214, 170, 84, 255), 14)(x, y)
    if inside[3] and heart_at(x, y, w - 26, 24, 12):
        return (232, 48, 96, 255)
    return inside


def half(n, x):
    """One half of a normal row: 483 wide, the left one at the row's left
    edge, the right one at its right edge (the two overlap in the middle)."""
    # The bubble grows away from the head (rightwards on the left half,
    # leftwards on the right one) as the text widens it; the name stands
    # under the head, below the bubble.
    return panel("leftPanel" if n == 1 else "rightPanel", (483, 120), (x, 0), children=[
        image("bg%d" % n, "ui/biaobai/tallBg%d_2.png" % n, (49 if n == 1 else 434, 70), scale9=True,
              size=[384, 96], anchor=(0 if n == 1 else 1, 0.5)),
        image("roleHeadBg%d" % n, "ui/biaobai/roleHeadBg2.png", (50 if n == 1 else 433, 70)),
        image("roleHead%d" % n, "icon/head/icon_head_1_1.png", (50 if n == 1 else 433, 70), scale=0.7),
        text("roleNameText%d" % n, "", (50 if n == 1 else 433, 10), 16, "#f0e0b0", anchor=(0.5, 0.5)),
        text("contectText%d" % n, "", (110, 60), 20, DARK, visible=False),
    ])


def main_window():
    row = panel("itemModel", (740, 120), (0, 0), visible=False, children=[half(1, 0), half(2, 740 - 483)])
    # A featured row is a card of its own picture (a rimmed rose card with a
    # heart at its corner); the panel's ground is the card's fill, so that
    # its dark texts read on the same rose wherever the picture does not
    # reach.
    spe = panel("itemModelSpe", (300, 150), (0, 0), visible=False, backgroundColor=SPE_FILL_HEX,
                backgroundOpacity=0, children=[
                    image("Image_cardBg", "ui/biaobai/speBg.png", (150, 75)),
                    image("roleHead", "icon/head/icon_head_1_1.png", (50, 92), scale=0.7),
                    text("roleNameText", "", (50, 34), 16, DARK, anchor=(0.5, 0.5)),
                    text("contectText", "", (100, 132), 18, DARK, anchor=(0, 1)),
                    text("beBiaobaiNameText", "", (240, 18), 16, "#8a3010", anchor=(0.5, 0.5)),
                ])
    return window((W, H), [
        image("image_bg", "async_ui/biaobai/bg.png", (W / 2, H / 2)),
        image("image_role", "async_ui/flowerActivity/rolebg.png", (120, 115), scale=0.6),
        text("Text_title", "表白墙", (W / 2, H - 28), 28, "#f6d600", anchor=(0.5, 0.5)),
        text("Text_time_title", "活动时间:", (260, H - 70), 20, "#f0e0b0"),
        text("Text_time_des", "", (360, H - 70), 20, "#ffffff"),
        panel("Panel_menu", (220, 335), (10, 230)),
        # The featured strip and the list lie on the wall's own picture.
        {"kind": "ListView", "name": "biaobaiList_spe", "size": [740, 150], "anchor": [0, 0], "position": [240, 366],
         "direction": "horizontal", "itemsMargin": 8},
        {"kind": "ListView", "name": "biaobaiList", "size": [740, 276], "anchor": [0, 0], "position": [240, 80],
         "direction": "vertical", "itemsMargin": 6},
        button("biaobaiBtn", "我要表白", (W - 100, 40), box=(150, 50)),
        button("Button_break", "X", (W - 24, H - 24), box=(48, 48)),
        row, spe,
    ])


def select_window():
    # The row's ground is the cream of its picture, so that its dark texts
    # stand on cream wherever the picture does not reach.
    gift = panel("itemModel", (300, 110), (0, 0), visible=False, backgroundColor="#ece2d2",
                 backgroundOpacity=255, children=[
        image("bg", "ui/biaobai/itemBg1.png", (150, 55), scale9=True, size=[300, 110]),
        text("itemNameText", "", (110, 76), 20, DARK),
        text("itemTipsText", "", (110, 36), 16, "#5a5f63"),
    ])
    friend = panel("friendItemModel", (380, 80), (0, 0), visible=False, backgroundColor="#e6dcc4",
                   backgroundOpacity=255, children=[
                       image("Image_icon", "icon/head/icon_head_1_1.png", (44, 40), scale=0.6),
                       text("Text_name", "", (96, 40), 20, DARK),
                       text("Text_friendly", "", (360, 40), 20, "#b4461e", anchor=(1, 0.5)),
                   ])
    picker = panel("Panel_friend", (W, H), (0, 0), visible=False, touchEnabled=True, backgroundColor="#000000",
                   backgroundOpacity=150, children=[
                       text("Text_pick", "选择在线好友", (W / 2, 520), 24, "#f6d600", anchor=(0.5, 0.5)),
                       {"kind": "ListView", "name": "friendListView", "size": [400, 400], "anchor": [0.5, 0.5],
                        "position": [W / 2, 280], "direction": "vertical", "itemsMargin": 6,
                        "backgroundColor": "#101722", "backgroundOpacity": 230},
                   ])
    return window((W, H), [
        text("Text_title", "我要表白", (W / 2, H - 28), 28, "#f6d600", anchor=(0.5, 0.5)),
        {"kind": "ListView", "name": "itemList", "size": [320, 460], "anchor": [0, 0], "position": [20, 60],
         "direction": "vertical", "itemsMargin": 6, "backgroundColor": "#101722", "backgroundOpacity": 200},
        text("Text_to", "表白对象:", (380, 480), 22, "#f0e0b0"),
        image("selectRoleBg", "ui/biaobai/roleHeadBg1.png", (560, 480), children=[
            image("selectRolePic", "icon/head/icon_head_1_1.png", (48, 48), scale=0.7)]),
        button("Button_add", "", (700, 480), box=(150, 50), children=[
            text("switchFriendText", "选择好友", (75, 25), 20, "#3a2a14", anchor=(0.5, 0.5))]),
        text("Text_say", "表白内容(20字以内):", (380, 400), 22, "#f0e0b0"),
        image("Image_input", "ui/biaobai/itemBg1.png", (660, 340), scale9=True, size=[560, 60]),
        {"kind": "TextField", "name": "inputText", "placeholder": "请输入表白内容", "fontSize": 22,
         "textColor": "#1a1a1a", "inputMode": "singleLine", "areaSize": [540, 40], "anchor": [0, 0.5],
         "position": [390, 340], "touchEnabled": True},
        text("Text_need", "需要:", (380, 230), 22, "#f0e0b0"),
        panel("showNeedPanel", (100, 100), (450, 180)),
        text("needNameText", "", (560, 250), 20, "#ffffff"),
        text("numText", "", (560, 210), 20, "#f6d600"),
        {"kind": "CheckBox", "name": "CheckBox_autoBuy", "background": "ui/common_/checkbox_bg.png",
         "cross": "ui/equip/check_tick.png", "size": [32, 32], "anchor": [0.5, 0.5], "position": [400, 120],
         "selected": False, "touchEnabled": True},
        text("Text_autoBuy", "没有巧克力时自动用元宝购买", (424, 120), 20, "#cdd9e4"),
        button("sendBtn", "表白", (W - 120, 60), box=(150, 56)),
        button("Button_close", "X", (W - 24, H - 24), box=(48, 48)),
        gift, friend, picker,
    ])


def art():
    ui = os.path.join(RES, "ui", "biaobai")
    tints = [(236, 64, 122, 255), (255, 160, 60, 255), (120, 140, 240, 255)]
    for g in range(1, GIFTS + 1):
        tint = tints[(g - 1) % len(tints)]
        pngart.png(os.path.join(ui, "roleHeadBg%d.png" % g), 96, 96, pngart.disc((0, 0, 0, 0), tint))
        for d in (1, 2):
            pngart.write(os.path.join(ui, "tallBg%d_%d.png" % (d, g)), 384, 96,
                         pngart.rounded(384, 96, (255, 246, 248, 255), tint, 18))
    pngart.write(os.path.join(ui, "itemBg1.png"), 300, 110, pngart.rounded(300, 110, (236, 226, 210, 255),
                                                                           (150, 120, 90, 255), 10))
    pngart.write(os.path.join(ui, "itemBgSelect.png"), 300, 110, pngart.rounded(300, 110, (255, 222, 232, 255),
                                                                                (236, 64, 122, 255), 10))
    menu = os.path.join(RES, "ui", "common_", "scroll_menu")
    pngart.png(os.path.join(menu, "menu_bg_normal2.png"), 200, 60,
               pngart.frame((90, 60, 80, 255), (60, 40, 56, 255), 2))
    pngart.png(os.path.join(menu, "menu_bg_select2.png"), 200, 60,
               pngart.frame((150, 50, 90, 255), (110, 30, 60, 255), 2))
    pngart.write(os.path.join(ui, "speBg.png"), 300, 150, lambda x, y: spe_card(x, y, 300, 150))
    pngart.png(os.path.join(RES, "async_ui", "biaobai", "bg.png"), W, H, wall)
    pngart.png(os.path.join(RES, "async_ui", "flowerActivity", "rolebg.png"), 200, 320, role_card)

def main():
    write(os.path.join(HERE, "biaoBaiMainWin.json"), main_window())
    write(os.path.join(HERE, "biaoBaiSelectWin.json"), select_window())
    art()


if __name__ == "__main__":
    main()
