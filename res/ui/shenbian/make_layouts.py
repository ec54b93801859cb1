#!/usr/bin/env python3
"""Writes the transformation hall's layouts: the hall (res/ui/shenbian/
ShenBianHall.json: the page holder, three side tabs and the character
buttons) and its three pages (res/ui/csd/ShenBian/ShenBianInfo.json,
ShenBianStarLayer.json, ShenBianEquipLayer.json), and draws their plain
pictures (our own art: the tab icons of the five transformations, the hall
background, the in-use mark and the ten star marks). Run from the repository
root; it rewrites the same files on every run."""
import os
import sys

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), ".."))
from layoutart import button, image, panel, text, write  # noqa: E402
from pngart import arrow_up, frame, png  # noqa: E402
import objectart  # noqa: E402

INK = "#f0e6d2"
GOLD = "#ffd76a"


def tab_list():
    model = panel("model", (150, 70), (0, 0), [
        image("Image_select", "ui/common_/select_yellow.png", (75, 35), scale9=True, size=[150, 70], visible=False),
        image("bg", "ui/common_/bg_item_common.png", (75, 35), scale9=True, size=[142, 62]),
        image("icon", "ui/shenbian/model1.png", (30, 35)),
        text("name", "", (60, 35), 18, INK),
    ], touchEnabled=True)
    return [{"kind": "ListView", "name": "tabList", "size": [160, 480], "anchor": [0, 0], "position": [10, 10],
             "direction": "vertical", "itemsMargin": 6, "children": []}, model]


def attr_panel(name, pos, caption):
    kids = [text("Text_cap", caption, (10, 120), 18, GOLD)]
    for k in range(1, 4):
        y = 120 - k * 30
        kids += [text("Type_Text_%d" % k, "", (10, y), 18, INK), text("attrValue%d" % k, "0", (90, y), 18, "#ffffff"),
                 # The rise: its arrow and the figure beside it, in a holder that takes both.
                 panel("upFlag_%d" % k, (96, 26), (162, y - 13), [
                     image("Image_up", "ui/shenbian/up.png", (8, 13)),
                     text("upText_%d" % k, "", (20, 13), 16, "#5ae35a")], visible=False)]
    return panel(name, (260, 140), pos, kids)


def stars(pos):
    return panel("Panel_star", (300, 30), pos, [
        image("Image_star%d" % k, "ui/up_step/starsGrey.png", (15 + (k - 1) * 28, 15), scale=0.7)
        for k in range(1, 11)])


def figure_and_skills():
    # The figure stands in the band between the info page's position slots
    # (up to 190) and the star marks (from 440), whichever of the
    # transformations' heights it is placed at (-30 to 80 above its place):
    # at 0.72 of its size the highest and the lowest stand clear of both. The
    # skills stand in a column of their own beside it, so that no icon lies
    # over the figure.
    kids = [panel("Panel_model", (200, 180), (218, 290), [], scale=0.72)]
    for k in range(1, 6):
        kids.append(panel("Panel_skill_%d" % k, (64, 64), (484, 378 - (k - 1) * 68), [
            button("Button_skill_%d" % k, "", (32, 32), normal="icon/skill/1.png", box=(56, 56))], visible=False))
    return kids


def common(extra):
    return [image("Image_bottom", "async_ui/shenbian/bg.png", (460, 260))] + tab_list() + [
        # Above the star marks (440 to 470) of the info and star pages.
        text("avatarName", "", (290, 492), 24, GOLD, anchor=(0.5, 0.5)),
        text("Text_fight", "战力", (560, 470), 20, GOLD),
        text("fightAtlas", "0", (620, 470), 20, GOLD),
        panel("Panel_material", (82, 82), (560, 30), []),
        text("Text_need_count", "0/0", (650, 70), 18, INK),
    ] + figure_and_skills() + extra


def page(extra):
    return {"version": 1, "root": {"kind": "Layout", "name": "root", "size": [920, 520], "anchor": [0, 0],
                                   "position": [0, 0], "children": common(extra)}}


def equip_items(pos0):
    items = []
    for k in range(1, 7):
        x = pos0[0] + ((k - 1) % 3) * 90
        y = pos0[1] - ((k - 1) // 3) * 90
        items.append(image("EquipItem%d" % k, "ui/common_/bg_item_common.png", (x, y), touchEnabled=True,
                           scale9=True, size=[80, 80], children=[
                               image("EquipIcon", "icon/item/01.png", (40, 40), visible=False),
                               button("Button_add", "+", (40, 40), box=(40, 40), size=24)]))
    return items


def info_page():
    return page([
        stars((190, 440)),
        panel("panel_consume", (260, 70), (560, 120), [
            button("JiHuoBtn", "激活", (130, 35), box=(140, 50))]),
        image("Image_huanhua", "ui/shenbian/in_use.png", (410, 400), visible=False, children=[
            text("Text_huanhua", "幻化中", (40, 20), 18, GOLD, anchor=(0.5, 0.5))]),
        button("HuanHuaBtn", "幻化", (690, 160), box=(140, 50), visible=False),
        attr_panel("Panel_ShenBian", (560, 300), "神变属性"),
        attr_panel("Panel_HuanZhuang", (560, 180), "幻装属性"),
    ] + [panel("Panel_equips", (280, 190), (190, 0), equip_items((50, 135)))])


def star_page():
    return page([
        stars((190, 440)),
        attr_panel("Panel_ShenBian", (560, 260), "神变属性"),
        button("TuPoBtn", "突破", (690, 160), box=(140, 50)),
    ])


def equip_page():
    # The highlight lies under the slots, its rim round the chosen one: the
    # page places it 10 above the slot's centre, so its own centre is 10
    # below the point it is placed at.
    return page([image("Image_equip_select", "ui/common_/select_yellow.png", (230, 410), scale9=True, size=[90, 90],
                       anchor=(0.5, 0.5 + 10 / 90))] + equip_items((230, 400)) + [
        image("Image_Equip", "icon/item/01.png", (720, 400)),
        stars((560, 340)),
        attr_panel("Panel_HuanZhuang", (560, 180), "幻装属性"),
        button("JinHuaBtn", "激活", (690, 150), box=(140, 50)),
    ])


def hall():
    side = []
    for i, (name, caption) in enumerate((("Button_role", "角色"), ("Button_zhuansheng", "转生"),
                                         ("Button_marry", "仙侣"), ("Button_hundun", "混沌"),
                                         ("Button_shenbian", "神变"), ("Button_break", "返回"))):
        side.append(button(name, caption, (1085, 520 - i * 80), box=(90, 60), size=18))
    tabs = [button(n, c, (45, 440 - i * 110), normal="ui/common_/side_btn_normal.png", box=(70, 100), size=18)
            for i, (n, c) in enumerate((("btn_shenbian", "神变"), ("btn_huashen", "化神"), ("btn_huanzhuang", "幻装")))]
    return {"version": 1, "root": {"kind": "Layout", "name": "root", "size": [1136, 600], "anchor": [0.5, 0.5],
                                   "position": [568, 320], "touchEnabled": True, "children": [
        panel("Panel_bg", (1136, 600), (0, 0), backgroundColor="#1c2433", backgroundOpacity=255),
        panel("panel_main", (920, 520), (95, 40), []),
        text("Text_title", "神变", (568, 575), 26, GOLD, anchor=(0.5, 0.5)),
        button("Button_close", "X", (1110, 575), normal="ui/common_/btn_red(medium).png", box=(44, 40),
               titleColor="#ffffff"),
    ] + tabs + side}}


# ---- pictures ----

def bg(x, y, w, h):
    t = y / h
    return (int(30 + 20 * t), int(36 + 24 * t), int(58 + 30 * t), 255)




def pictures():
    for k, hue in enumerate(((220, 120, 60), (120, 80, 200), (60, 160, 120), (230, 80, 80), (230, 200, 80)), 1):
        objectart.save("ui/shenbian/model%d.png" % k, objectart.weapon_icon(48, hue + (255,)))
    png("res/async_ui/shenbian/bg.png", 920, 520, bg)
    png("res/ui/shenbian/in_use.png", 80, 40, frame((255, 215, 106, 255), (160, 40, 40, 230)))
    png("res/ui/shenbian/up.png", 16, 20, arrow_up)


if __name__ == "__main__":
    write("res/ui/shenbian/ShenBianHall.json", hall(), indent=1)
    write("res/ui/csd/ShenBian/ShenBianInfo.json", info_page(), indent=1)
    write("res/ui/csd/ShenBian/ShenBianStarLayer.json", star_page(), indent=1)
    write("res/ui/csd/ShenBian/ShenBianEquipLayer.json", equip_page(), indent=1)
    pictures()
