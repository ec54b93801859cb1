#!/usr/bin/env python3
"""Writes the welfare hall's layouts and pictures (our own): the hall window
"fuliWin" with its menu and page areas, the month box window "boxTipsWin",
the seven pages and their item layouts under csd/fuli, the month boxes, the
day backgrounds, the stamps, the boss faces and the boss-gift backgrounds.
Deterministic; run from anywhere."""
import os
import sys

HERE = os.path.dirname(os.path.abspath(__file__))
UI = os.path.join(HERE, "..")
RES = os.path.join(UI, "..")
sys.path.insert(0, UI)
from layoutart import button, image, panel, text, window, write  # noqa: E402
import objectart  # noqa: E402
import pngart  # noqa: E402

W, H = 1120, 630
PAGE_W, PAGE_H = 880, 590
INK = "#3a2a14"
LIGHT = "#f0e6d2"
GOLD = "#f6d600"
PAPER = "#e8dcc0"
BTN = "ui/common_/btn_yellow2.png"


def page(children, w=PAGE_W, h=PAGE_H):
    return {"version": 1, "root": panel("root", (w, h), (0, 0), children)}


def item(children, w, h, name="Panel_item"):
    return {"version": 1, "root": panel("root", (w, h), (0, 0), [panel(name, (w, h), (0, 0), children)])}


def slider(name, pos, size, percent=0):
    return {"kind": "Slider", "name": name, "bar": "ui/fuli/bar_bg.png", "progressBar": "ui/fuli/bar_fill.png",
            "size": list(size), "anchor": [0, 0.5], "position": list(pos), "percent": percent,
            "touchEnabled": False}


def listview(name, pos, size, direction="vertical", margin=6):
    return {"kind": "ListView", "name": name, "position": list(pos), "size": list(size), "anchor": [0, 0],
            "direction": direction, "itemsMargin": margin, "touchEnabled": True}


def hall():
    return window((W, H), [
        panel("Panel_menu", (200, 514), (10, 56), backgroundColor="#101722", backgroundOpacity=200),
        text("Text_title", "福利", (110, 596), 30, GOLD, anchor=(0.5, 0.5)),
        panel("Panel_1", (PAGE_W, PAGE_H), (226, 16), backgroundColor="#2a2016", backgroundOpacity=255),
        button("Button_break", "X", (W - 26, H - 26), box=(48, 48)),
        button("Button_quiestion", "?", (W - 84, H - 26), box=(48, 48)),
    ])


def box_tips():
    return window((480, 300), [
        text("Text_title", "宝箱奖励", (240, 272), 24, GOLD, anchor=(0.5, 0.5)),
        text("Text_number", "", (240, 228), 20, LIGHT, anchor=(0.5, 0.5)),
        panel("Panel_award", (420, 100), (30, 90), backgroundColor="#101722", backgroundOpacity=160),
        button("Button_confirm", "领取", (240, 46), normal=BTN, box=(150, 52)),
        button("close_btn", "X", (454, 274), box=(44, 44)),
    ])


# ---- sign-in ----

def sign_layer():
    children = [
        text("Text_sign_label", "本月已签到：", (20, 566), 20, LIGHT),
        text("Text_sign_count", "0", (150, 566), 20, GOLD),
        text("Text_left_count", "", (800, 566), 20, LIGHT, anchor=(1, 0.5)),
    ]
    # The month chests stand 176 apart, each with its day count under it; the
    # bar leading to a chest runs from the chest before it (or the page's
    # edge) and stops short of it, its reached dot at the bar's end.
    row_y = 512
    for i in range(1, 6):
        chest = 80 + (i - 1) * 176
        start = chest - 176 + 32 + 6 if i > 1 else 4
        end = chest - 32 - 6 - 9
        children.append(slider("Slider_%d" % i, (start, row_y), (end - start, 14)))
        children.append(image("Image_point%d" % i, "ui/fuli/point.png", (end, row_y), visible=False))
        children.append(button("Button_treasure%d" % i, "", (chest, row_y),
                               normal="ui/fuli/box_%s.png" % ("white" if i <= 2 else "yellow"), box=(64, 56),
                               scale9=False, children=[text("Text_active_0", "", (32, -12), 18, LIGHT, outline={"color": "#000000", "size": 1},
                                                            anchor=(0.5, 0.5))]))
    children.append(listview("ListView_1", (20, 8), (850, 450), margin=4))
    return page(children)


def sign_slot():
    return item([
        image("Image_bg", "ui/fuli/slot_bg.png", (54, 54)),
        panel("Panel_icon", (82, 82), (13, 13)),
        image("Image_vip_bg", "ui/fuli/vip_bg.png", (54, 86), visible=False),
        text("Text_vip", "", (54, 86), 14, "#ffffff", anchor=(0.5, 0.5), visible=False),
        panel("Panel_got", (108, 108), (0, 0), visible=False, children=[
            image("Image_got", "ui/fuli/got.png", (54, 54)),
        ]),
    ], 108, 108)


# ---- online ----

def online_layer():
    return page([
        text("Text_left_label", "距离下次领取：", (20, 566), 20, LIGHT),
        text("Text_left_time", "00:00", (170, 566), 20, GOLD),
        listview("ListView_1", (10, 20), (860, 520), direction="horizontal", margin=10),
    ])


def online_item():
    return item([
        image("Image_card", "ui/fuli/card.png", (100, 240)),
        text("Text_time", "0", (90, 450), 26, GOLD, anchor=(1, 0.5)),
        text("Text_time_unit", "分钟", (94, 450), 22, LIGHT),
        panel("Panel_icons", (168, 168), (16, 250)),
        image("Image_got", "ui/fuli/got.png", (100, 200), visible=False),
        panel("Panel_1", (200, 200), (0, 0), children=[
            button("Button_get", "领取", (100, 60), normal=BTN, box=(140, 50)),
            image("Image_slide_bg", "ui/fuli/slide_bg.png", (100, 150), children=[
                slider("Slider_1", (8, 20), (164, 14)),
                text("Text_left_time", "00:00", (90, 46), 18, LIGHT, anchor=(0.5, 0.5)),
            ]),
        ]),
    ], 200, 480)


# ---- level and seven-day ----

def level_award_layer():
    return page([listview("ListView_1", (10, 10), (860, 570), margin=6)])


def level_award_item():
    return item([
        image("Image_bg", "ui/fuli/row_bg.png", (430, 52)),
        text("Text_level", "", (20, 52), 22, INK),
        panel("Panel_icons", (400, 82), (190, 12)),
        image("Image_got", "ui/fuli/got.png", (760, 52), visible=False),
        button("Button_get", "领取", (760, 52), normal=BTN, box=(130, 50)),
    ], 860, 104)


def seven_day_layer():
    days = []
    for d in range(1, 8):
        x = 10 + 119 * (d - 1)
        # The day's card is its button's face; what the card shows rides on it.
        days.append(panel("day_%d" % d, (110, 170), (x, 390), children=[
            button("Button_4", "", (55, 85), normal="ui/fuli/bg_01.png", box=(110, 170), touchEnabled=False,
                   children=[
                       text("Text_day_desc", "", (55, 150), 18, INK, anchor=(0.5, 0.5)),
                       panel("Panel_icon", (82, 82), (14, 40)),
                       image("Image_3", "ui/fuli/tip.png", (95, 155), visible=False),
                       panel("Panel_get", (110, 170), (0, 0), visible=False, children=[
                           image("Image_got", "ui/fuli/got.png", (55, 80)),
                       ]),
                   ]),
        ]))
    return page(days + [
        image("select_bg", "ui/fuli/select.png", (0, 385), anchor=(0, 0)),
        text("Text_day_label", "已累计登录：", (20, 356), 20, LIGHT),
        text("Text_day_cout", "0天", (150, 356), 20, GOLD),
        panel("Image_1", (300, 300), (20, 30)),
        image("Image_16", "ui/fuli/figure.png", (170, 180)),
        panel("Panel_item", (520, 300), (350, 30), backgroundColor="#101722", backgroundOpacity=160, children=[
            text("Text_award_label", "当日奖励", (260, 270), 22, GOLD, anchor=(0.5, 0.5)),
            panel("Panel_icons", (460, 90), (30, 140)),
            image("Image_got", "ui/fuli/got.png", (260, 60), visible=False),
            button("Button_get", "领取", (260, 60), normal=BTN, box=(150, 52)),
        ]),
    ])


# ---- offline hang-up ----

def offline_layer():
    def stat(holder, caption, y):
        return image(holder, "ui/fuli/stat_bg.png", (200, y), children=[
            text("Text_caption", caption, (10, 18), 20, LIGHT),
            text("Text_exp", "0", (150, 18), 20, GOLD),
        ])
    return page([
        text("Text_result", "离线挂机收益", (20, 560), 24, GOLD),
        text("Text_time_label", "挂机时长：", (20, 510), 20, LIGHT),
        text("Text_time", "0", (130, 510), 20, GOLD),
        text("Text_lv_label", "等级：", (20, 470), 20, LIGHT),
        text("Text_lv1", "0", (90, 470), 20, GOLD),
        text("Text_lv_arrow", "→", (140, 470), 20, LIGHT),
        text("Text_lv2", "0", (180, 470), 20, GOLD),
        stat("Image_1_0", "经验：", 420),
        stat("Image_1_0_0", "经验玉经验：", 372),
        stat("Image_1_0_1", "经验玉数量：", 324),
        text("Text_items_label", "获得物品", (460, 560), 22, GOLD),
        listview("ListView_1", (460, 240), (394, 300), margin=4),
        text("Text_left_label", "剩余挂机时间：", (20, 160), 20, LIGHT),
        text("Text_lefttime", "0", (170, 160), 20, GOLD),
        button("Button_add", "增加时间", (420, 160), normal=BTN, box=(140, 50)),
        {"kind": "CheckBox", "name": "CheckBox_1", "background": "ui/common_/checkbox_bg.png",
         "cross": "ui/fuli/check.png", "size": [30, 30], "anchor": [0.5, 0.5], "position": [36, 100],
         "selected": False, "touchEnabled": True},
        text("Text_switch", "开启离线挂机", (60, 100), 20, LIGHT),
    ])


# ---- gift code ----

def active_layer():
    return page([
        panel("Panel_active", (PAGE_W, PAGE_H), (0, 0), children=[
            text("Text_hint", "请输入激活码：", (120, 380), 22, LIGHT),
            panel("Panel_3", (420, 44), (280, 358), backgroundColor="#f4ecd8", backgroundOpacity=255,
                  clipping=True, children=[
                      {"kind": "TextField", "name": "textField", "placeholder": "点击输入激活码", "maxLength": 30,
                       "fontSize": 22, "textColor": INK, "inputMode": "singleLine", "areaSize": [430, 40],
                       "size": [430, 40], "anchor": [0, 0.5], "position": [4, 22], "touchEnabled": True},
                  ]),
            button("getBtn", "兑换", (440, 260), normal=BTN, box=(160, 56)),
        ]),
    ])


# ---- boss gifts ----

def shouling_layer():
    cats = []
    for i, (name, caption) in enumerate([("Button_zhenyao", "镇妖塔"), ("Button_fengmo", "封魔坛"),
                                         ("Button_shouling", "野外首领")]):
        cats.append(button(name, caption, (100 + i * 170, 556), normal="ui/fuli/tab.png", box=(150, 48),
                           children=[image("Image_notice_%d" % (i + 1), "ui/fuli/dot.png", (140, 40),
                                           visible=False)]))
    return page([
        image("Image_1", "", (440, 295), size=[PAGE_W, PAGE_H]),
        image("Image_guanggao", "", (760, 556)),
    ] + cats + [
        text("Text_des", "", (20, 510), 20, LIGHT),
        listview("ListView_item", (10, 20), (860, 470), direction="horizontal", margin=10),
    ])


def boss_item():
    return item([
        image("Image_boss", "ui/yaomo/1.png", (115, 380)),
        text("Text_boss_name", "", (115, 440), 20, GOLD, anchor=(0.5, 0.5), outline={"color": "#2a1a08", "size": 2}),
        text("Text_ceng", "", (115, 300), 22, LIGHT, anchor=(0.5, 0.5)),
        image("Image_bg", "", (115, 160), size=[230, 200]),
        button("Button_get", "领取", (115, 30), normal=BTN, box=(130, 48)),
        image("Image_notice", "ui/fuli/dot.png", (175, 48), visible=False),
    ], 230, 460, name="Panel_1")


# ---- pictures ----

def boss_advert(x, y, w, h):
    """The boss gifts' advert strip: a crimson banner in a gold rim, a gift
    box tied with gold at its left, a horned boss mask at its right and a
    line of gold sparks between them."""
    if x < 3 or y < 3 or x >= w - 3 or y >= h - 3:
        return (214, 170, 84, 255)
    ground = (150 - y * 60 // h, 28, 34, 255)
    # the gift box: a red box under a lid, a gold ribbon across both
    if 12 <= x < 40 and 12 <= y < 36:
        if abs(x - 26) < 3 or 17 <= y < 20:
            return (250, 214, 90, 255)
        return (214, 48, 52, 255) if y >= 20 else (236, 80, 70, 255)
    # the mask: a round face with two horns
    cx, cy = w - 28, 25
    if (x - cx) ** 2 + (y - cy) ** 2 <= 11 ** 2:
        if abs(y - 23) < 2 and 3 <= abs(x - cx) <= 6:
            return (250, 214, 90, 255)
        return (110, 70, 150, 255)
    for side in (-1, 1):
        hx = cx + side * 9
        if 6 <= y < 16 and abs(x - (hx + side * (16 - y) // 3)) <= (y - 6) // 4:
            return (236, 224, 200, 255)
    # sparks
    if 52 <= x < w - 52 and (x - 52) % 16 < 3 and abs(y - h // 2 + (2 if (x // 16) % 2 else -2)) < 2:
        return (250, 214, 90, 255)
    return ground


def box_picture(body, lid, open_):
    def pixel(x, y, w, h):
        if open_ and y < 14:
            return lid if 8 <= x < w - 8 and y >= 4 else (0, 0, 0, 0)
        if y < 20:
            return lid if 4 <= x < w - 4 else (0, 0, 0, 0)
        if 4 <= x < w - 4 and y < h - 4:
            if abs(x - w // 2) < 4 and y < 34:
                return (250, 230, 120, 255)
            return body
        return (0, 0, 0, 0)
    return pixel


def stamp(x, y, w, h):
    """A red ring with a tick: the day or award is taken."""
    d = ((x - w / 2 + 0.5) ** 2 + (y - h / 2 + 0.5) ** 2) ** 0.5
    if w / 2 - 7 <= d <= w / 2 - 2:
        return (200, 40, 30, 235)
    # the tick: down from (0.28, 0.5) to (0.45, 0.68), then up to (0.74, 0.32)
    u, v = x / w, y / h
    if 0.26 <= u <= 0.46 and abs(v - (0.5 + (u - 0.28) * 1.06)) < 0.06:
        return (200, 40, 30, 235)
    if 0.44 <= u <= 0.76 and abs(v - (0.68 - (u - 0.45) * 1.24)) < 0.06:
        return (200, 40, 30, 235)
    return (0, 0, 0, 0)


def seven_day_figure():
    """The seven-day login's immortal, 200 x 260: a fairy in blue robes on a
    soft halo, who hands out each day's gift."""
    img = objectart.Image(200, 260)
    objectart.glow(img, 100, 120, 110, (190, 220, 255, 255), 0.45)
    body = objectart.art.figure(objectart.hexc("#7ab0e8"), objectart.hexc("#2a4a8a"), objectart.hexc("#f4e0a0"),
                                True, 7)
    objectart.paste(img, body.scaled(156, 260), 22, 0)
    return img


def pictures():
    out = os.path.join(UI, "fuli")
    p = lambda name: os.path.join(out, name)  # noqa: E731
    # The reward chests: silver for the first steps, gold for the later, shut or opened.
    for name, body, band in (("box_white", (170, 176, 196, 255), (236, 240, 250, 255)),
                             ("box_yellow", (200, 130, 40, 255), (255, 220, 110, 255))):
        for suffix, opened in (("", False), ("_open", True)):
            picture = objectart.Image(64, 56)
            objectart.paste(picture, objectart.chest(60, body, opened, band), 2, -6)
            objectart.save("ui/fuli/%s%s.png" % (name, suffix), picture)
    pngart.png(p("bar_bg.png"), 32, 14, pngart.frame((60, 40, 20, 255), (30, 24, 18, 255), 2))
    pngart.png(p("bar_fill.png"), 32, 14, pngart.frame((180, 120, 30, 255), (250, 200, 60, 255), 2))
    pngart.png(p("point.png"), 18, 18, pngart.disc((250, 210, 70, 255)))
    pngart.png(p("slot_bg.png"), 104, 104, pngart.frame((150, 110, 60, 255), (235, 222, 196, 255), 3))
    pngart.png(p("vip_bg.png"), 96, 22, pngart.frame((150, 30, 30, 255), (200, 50, 40, 255), 2))
    pngart.png(p("got.png"), 72, 72, stamp)
    pngart.png(p("card.png"), 200, 480, pngart.frame((150, 110, 60, 255), (64, 48, 32, 255), 3))
    pngart.png(p("slide_bg.png"), 180, 64, pngart.frame((90, 70, 40, 255), (40, 30, 20, 255), 2))
    pngart.png(p("row_bg.png"), 860, 104, pngart.frame((150, 110, 60, 255), (232, 220, 192, 255), 3))
    pngart.png(p("bg_01.png"), 110, 170, pngart.frame((150, 110, 60, 255), (225, 210, 180, 255), 3))
    pngart.png(p("bg_02.png"), 110, 170, pngart.frame((220, 160, 40, 255), (250, 228, 160, 255), 4))
    pngart.png(p("tip.png"), 22, 22, pngart.disc((230, 40, 30, 255), (255, 255, 255, 255)))
    pngart.png(p("dot.png"), 22, 22, pngart.disc((230, 40, 30, 255), (255, 255, 255, 255)))
    pngart.png(p("select.png"), 130, 180, pngart.frame((255, 214, 90, 255), (0, 0, 0, 0), 4))
    objectart.save("ui/fuli/figure.png", seven_day_figure())
    pngart.png(p("stat_bg.png"), 360, 36, pngart.frame((90, 70, 40, 255), (40, 30, 20, 200), 2))
    pngart.png(p("check.png"), 30, 30, pngart.disc((80, 200, 90, 255)))
    pngart.png(p("tab.png"), 150, 48, pngart.frame((150, 110, 60, 255), (90, 60, 30, 255), 3))
    pngart.png(p("tab_on.png"), 150, 48, pngart.frame((255, 214, 90, 255), (200, 140, 40, 255), 3))
    colours = [(150, 60, 60, 255), (70, 110, 160, 255), (90, 140, 70, 255), (140, 90, 150, 255)]
    for i, c in enumerate(colours, 1):
        objectart.save("ui/yaomo/%d.png" % i, objectart.demon(120, c))
    asy = os.path.join(RES, "async_ui", "fuli")
    pngart.png(os.path.join(asy, "bg.png"), 220, 150, pngart.frame((70, 50, 30, 255), (36, 28, 22, 255), 4))
    pngart.png(os.path.join(asy, "adw.png"), 200, 44, boss_advert)
    pngart.png(os.path.join(asy, "slot.png"), 230, 200, pngart.frame((150, 110, 60, 255), (64, 48, 32, 255), 3))


def main():
    write(os.path.join(HERE, "fuliWin.json"), hall(), indent=1)
    write(os.path.join(HERE, "boxTipsWin.json"), box_tips(), indent=1)
    csd = os.path.join(UI, "csd", "fuli")
    for name, doc in [("sign_layer", sign_layer()), ("sign_slot", sign_slot()), ("online_layer", online_layer()),
                      ("online_item", online_item()), ("level_award_layer", level_award_layer()),
                      ("level_award_item", level_award_item()), ("seven_day_layer", seven_day_layer()),
                      ("offline_layer", offline_layer()), ("active_layer", active_layer()),
                      ("shouling_layer", shouling_layer()), ("bossItem", boss_item())]:
        write(os.path.join(csd, name + ".json"), doc, indent=1)
    pictures()


if __name__ == "__main__":
    main()
