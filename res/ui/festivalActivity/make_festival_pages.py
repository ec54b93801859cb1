#!/usr/bin/env python3
"""Writes the festival pages of the sign-in calendar, the lucky number, the
fireworks, the red envelopes and the value exchange shop, with their small
windows and rows, our own layouts:

- csd/festivalActivity/festivalSignLayer, festivalSignSlot and the box window
  festivalActivity/FestivalBoxTipsWin;
- csd/openserver/lucky_layer;
- csd/festivalActivity/festivalDaJiYanHuo, festivalYanHuaNode,
  festivalYanHuaWallItem and the windows festivalActivity/FestivalYanHuaDialog
  and FestivalYanHuaWall;
- csd/festivalActivity/festivalRedEnvelope, redEnvelopeListItem and the
  windows festivalActivity/RobeRedEnvelopeWin and SearchRedEnvelopeWin;
- csd/hefuActivity/czhgWin and czhgItem (both exchange shops);

and their pictures: page backgrounds, boxes, the lever, drum, ball, pointer
and the 38 x 53 digit strip, envelope and firework art, the frame sheet of UI
effect 37 (the draw hint), the timeline effect 46 (a robbable envelope's
glow) and the new-style bursts 65 to 67. Plain shapes drawn with the login
art's helpers; needs only Python and writes the same bytes on every run:

    python3 res/ui/festivalActivity/make_festival_pages.py
"""
import json
import math
import os
import sys

sys.dont_write_bytecode = True
HERE = os.path.dirname(os.path.abspath(__file__))
RES = os.path.normpath(os.path.join(HERE, "..", ".."))
sys.path.insert(0, os.path.join(HERE, ".."))
sys.path.insert(0, os.path.join(HERE, "..", "login"))
import make_art as art  # noqa: E402
import objectart  # noqa: E402
from layoutart import button, image, panel, text, window, write  # noqa: E402

PW, PH = 880, 590
GOLD = "#f6d600"
PALE = "#f0e0b0"
INK = "#32373b"
WHITE = "#ffffff"
CSD = os.path.join(RES, "ui", "csd")
UI = os.path.join(RES, "ui")
hexc = art.hexc


def page(children):
    return {"version": 1, "root": {"kind": "Layout", "name": "root", "size": [PW, PH], "anchor": [0, 0],
                                   "position": [0, 0], "children": children}}


def item(name, size, children):
    return {"version": 1, "root": {"kind": "Layout", "name": "root", "size": list(size), "children": [
        panel(name, size, (0, 0), children=children)]}}


def listview(name, size, pos, margin=4):
    return {"kind": "ListView", "name": name, "size": list(size), "anchor": [0, 0], "position": list(pos),
            "direction": "vertical", "itemsMargin": margin, "children": []}


def backdrop_window(children, name="panel_root"):
    """A full-screen window whose backdrop `name` closes it on a tap; the
    body stands above it and takes its own touches."""
    return {"version": 1, "root": {"kind": "Layout", "name": "root", "size": [1136, 640], "anchor": [0.5, 0.5],
                                   "position": [568, 320], "children": [
                                       panel(name, (1136, 640), (0, 0), touchEnabled=True, backgroundColor="#000000",
                                             backgroundOpacity=120, children=children)]}}


def body(size, centre=(568, 320), colour="#2a1e30"):
    w, h = size
    return panel("panel_body", size, (centre[0] - w // 2, centre[1] - h // 2), touchEnabled=True,
                 backgroundColor=colour, backgroundOpacity=255)


# ---- sign-in ----

def sign_page():
    boxes = []
    for i in (1, 2, 3):
        b = button("Button_treasure%d" % i, "", (240 + (i - 1) * 200, 75), normal="ui/festivalActivity/box_%d.png" % i)
        b["children"] = [text("Text_active", "", (40, 20), 16, PALE, anchor=(0.5, 0.5))]
        boxes.append(b)
    return page([
        image("bg_box", "async_ui/festivalActivity/bg_2.png", (PW // 2, PH // 2)),
        image("img_tiltle", "async_ui/festivalActivity/title_2.jpg", (PW // 2, PH - 50)),
        text("Text_title", "双节签到", (PW // 2, PH - 50), 30, PALE, anchor=(0.5, 0.5)),
        text("Text_sign_head", "已签到天数：", (40, PH - 120), 20, "#cdd9e4"),
        text("Text_sign_count", "0", (170, PH - 120), 20, GOLD),
        text("Text_time_head", "剩余时间：", (520, PH - 120), 20, "#cdd9e4"),
        text("text_act_time", "", (620, PH - 120), 20, GOLD),
        listview("ListView_1", (840, 250), (25, 190), 6),
        *boxes,
    ])


def sign_slot():
    return item("Panel_item", (110, 118), [
        panel("Panel_frame", (110, 118), (0, 0), backgroundColor="#4a2a30", backgroundOpacity=200),
        panel("Panel_icon", (96, 96), (7, 20)),
        panel("panel_buqian", (96, 96), (7, 20), backgroundColor="#000000", backgroundOpacity=170, children=[
            text("Text_buqian", "补签", (48, 48), 22, GOLD, anchor=(0.5, 0.5))]),
        panel("Panel_got", (96, 96), (7, 20), children=[
            image("Image_got", "ui/festivalActivity/got.png", (48, 48))]),
        image("Image_vip_bg", "ui/festivalActivity/vip_bg.png", (55, 108)),
        text("Text_vip", "", (55, 108), 14, GOLD, anchor=(0.5, 0.5)),
        text("text_date", "", (55, 10), 16, WHITE, anchor=(0.5, 0.5)),
    ])


def box_tips_window():
    return window((440, 300), [
        text("Text_title", "累计签到奖励", (220, 270), 24, PALE, anchor=(0.5, 0.5)),
        text("Text_number", "", (220, 220), 20, WHITE, anchor=(0.5, 0.5)),
        panel("Panel_award", (420, 110), (10, 80)),
        button("Button_confirm", "领取", (220, 40), box=(150, 50), size=22),
        button("close_btn", "", (414, 276), normal="ui/festivalActivity/close.png"),
    ])


# ---- lucky number ----

def lucky_page():
    tags = []
    for k in (1, 2, 3):
        x = 560 + (k - 1) * 110
        tags.append(image("Image_tag%d" % k, "ui/openserver/tag.png", (x, 330)))
        tags.append(image("Image_question_%d" % k, "ui/openserver/question.png", (x, 330), zOrder=5))
    return page([
        panel("Panel_bg", (PW, PH), (0, 0), backgroundColor="#1c2a48", backgroundOpacity=255),
        text("Text_title", "幸运数字", (PW // 2, PH - 40), 30, PALE, anchor=(0.5, 0.5)),
        text("Text_time_head", "剩余时间：", (40, PH - 90), 20, "#cdd9e4"),
        text("Text_time", "", (140, PH - 90), 20, GOLD),
        image("Image_Rotary", "ui/openserver/rotary.png", (112, 300)),
        image("Image_bottom", "ui/openserver/bottom.png", (112, 150)),
        # The lever stands where a pull may begin (the page lies 234, 21 from
        # the screen's corner: the pull rectangle is x 16 to 316, y 99 to 399 here).
        image("Image_rocker", "ui/openserver/rocker.png", (296, 130), anchor=(0.5, 0.0), rotation=-25),
        text("Text_day1", "今日幸运数字", (670, 420), 22, PALE, anchor=(0.5, 0.5)),
        text("Text_day2", "集齐三个数字可领取奖励", (670, 250), 18, WHITE, anchor=(0.5, 0.5)),
        *tags,
        text("Text_money_head", "奖励元宝：", (560, 190), 20, "#cdd9e4"),
        text("Text_money", "0", (670, 190), 22, GOLD),
        text("Text_cishu_head", "剩余次数：", (560, 150), 20, "#cdd9e4"),
        text("Text_cishu", "0", (670, 150), 22, GOLD),
        image("Image_lingqu_state", "ui/openserver/can_get.png", (800, 90), visible=False),
        button("Button_lingqu", "领取", (670, 80), box=(150, 54), size=22),
        text("Text_pull", "向右上方拉动摇杆抽取", (160, 60), 18, WHITE, anchor=(0.5, 0.5)),
    ])


# ---- fireworks ----

def yanhua_page():
    rows = []
    for k in (1, 2, 3):
        y = PH - 150 - (k - 1) * 130
        rows += [
            # The kind's name above its awards (three of them reach 28 px past the row on each side).
            text("Text_kind%d" % k, ("火树银花", "漫天华彩", "普天同庆")[k - 1], (40, y + 50), 22, GOLD),
            panel("panel_slot_%d" % k, (190, 82), (70, y - 50)),
            # The cost line and the count between the awards (to 288) and the button (from 454).
            text("item_des%d" % k, "", (294, y + 10), 16, WHITE),
            text("item_count_head%d" % k, "拥有：", (294, y - 25), 16, "#cdd9e4"),
            text("item_count%d" % k, "0", (346, y - 25), 16, "#85f48a"),
            button("Button_ranfang%d" % k, "燃放", (502, y - 10), box=(96, 50), size=22),
        ]
    return page([
        panel("Panel_bg", (PW, PH), (0, 0), backgroundColor="#1a1030", backgroundOpacity=255),
        text("Text_title", "烟花汇演", (PW // 2, PH - 30), 28, PALE, anchor=(0.5, 0.5)),
        text("Text_time_head", "剩余时间：", (560, PH - 70), 18, "#cdd9e4"),
        text("desc_time", "", (650, PH - 70), 18, GOLD),
        *rows,
        text("Text_gift", "我的烟花礼包", (40, 110), 20, PALE),
        panel("panel_my_gift", (480, 90), (30, 10)),
        text("Text_wall", "祝福墙", (560, PH - 110), 22, PALE),
        listview("ListView_yanhua", (300, 380), (560, 80)),
        button("btn_show_all", "查看全部", (700, 40), box=(150, 48), size=20),
    ])


def yanhua_node():
    return item("panel_root", (300, 80), [
        panel("Panel_line", (300, 80), (0, 0), backgroundColor="#2a2050", backgroundOpacity=200),
        text("rich", "", (24, 40), 18, WHITE),
    ])


def yanhua_wall_item():
    return item("panel_root", (520, 80), [
        image("item_bg", "async_ui/festivalActivity/item_bg_1.png", (260, 40)),
        text("rich", "", (21, 40), 18, INK),
    ])


def yanhua_dialog():
    return backdrop_window([
        body((600, 420)),
        image("bg_dialog", "async_ui/festivalActivity/bg_4.png", (568, 320)),
        text("Text_title", "燃放烟花", (568, 500), 26, PALE, anchor=(0.5, 0.5)),
        text("text_consume", "", (530, 360), 20, WHITE),
        text("Text_wish", "祝福语：", (300, 280), 20, PALE),
        # A text field draws no background of its own: the pale field is a panel under it.
        panel("input_bg", (380, 40), (390, 260), backgroundColor="#f0e0b0", backgroundOpacity=255),
        {"kind": "TextField", "name": "input", "placeholder": "请输入祝福语", "fontSize": 20, "textColor": "#1a1a1a",
         "inputMode": "singleLine", "areaSize": [380, 40], "anchor": [0, 0.5], "position": [390, 280],
         "touchEnabled": True},
        text("text_word_num", "", (780, 250), 16, "#cdd9e4", anchor=(1, 0.5)),
        panel("select_buy_bg", (36, 36), (300, 182), backgroundColor="#f0e0b0", backgroundOpacity=255,
              children=[image("autoBuy", "ui/festivalActivity/tick.png", (18, 18))]),
        text("text_desc_t", "", (345, 200), 18, WHITE),
        button("btn_ranfang", "燃放", (568, 150), box=(160, 56), size=24),
        button("btn_close_win", "", (850, 510), normal="ui/festivalActivity/close.png"),
    ])


def yanhua_wall():
    return backdrop_window([
        body((600, 520), colour="#e8dcc0"),
        image("img_bg", "async_ui/festivalActivity/img_bg_2.png", (568, 320)),
        text("Text_title", "祝福墙", (568, 550), 26, INK, anchor=(0.5, 0.5)),
        listview("listview", (540, 420), (298, 100)),
        button("btn_close_win", "", (850, 560), normal="ui/festivalActivity/close.png"),
    ])


# ---- red envelopes ----

def envelope_page():
    tiers = []
    for i in (1, 2, 3):
        x = 20 + (i - 1) * 175
        tiers.append(panel("panel_tier%d" % i, (165, 330), (x, 150), children=[
            image("bg", "async_ui/festivalActivity/redBgs.png", (82, 165)),
            text("text_name", "", (82, 300), 22, GOLD, anchor=(0.5, 0.5), outline={"color": "#3a0a06", "size": 2}),
            panel("panel_item", (96, 96), (34, 180)),
            text("Text_have", "可发：", (30, 150), 18, PALE),
            text("text_count", "0", (90, 150), 18, GOLD),
            text("Text_need", "充值：", (30, 115), 18, PALE),
            text("text_recharge", "", (90, 115), 18, GOLD),
            button("btn_send", "发红包", (82, 50), box=(120, 46), size=20),
        ]))
    return page([
        panel("Panel_bg", (PW, PH), (0, 0), backgroundColor="#3a0e14", backgroundOpacity=255),
        text("Text_title", "天降红包", (270, PH - 40), 30, PALE, anchor=(0.5, 0.5)),
        text("Text_time_head", "剩余时间：", (40, PH - 90), 18, "#cdd9e4"),
        text("text_time", "", (130, PH - 90), 18, GOLD),
        *tiers,
        text("Text_rule", "活动期间充值即可获得红包，发出后全服玩家均可抢", (30, 120), 16, WHITE),
        button("btn_recharge", "前往充值", (270, 60), box=(170, 54), size=22),
        text("Text_wall", "红包墙", (700, PH - 40), 24, PALE, anchor=(0.5, 0.5)),
        listview("list_wall", (330, 500), (540, 20)),
    ])


def envelope_row():
    return item("panel_root", (330, 86), [
        image("bg", "async_ui/festivalActivity/redEnvelopeListItemBg.png", (165, 43)),
        text("text_sender", "", (14, 62), 18, GOLD),
        text("text_tier", "", (14, 28), 18, WHITE),
        image("empty", "ui/festivalActivity/empty.png", (200, 43), visible=False),
        text("desc", "剩余", (170, 28), 16, PALE),
        text("text_count", "", (210, 28), 16, GOLD),
        button("btn_rob", "抢", (285, 43), box=(70, 50), size=22),
    ])


def rob_window():
    return backdrop_window([
        panel("panel_body", (320, 400), (408, 120), touchEnabled=True, children=[
            image("img_gift", "async_ui/festivalActivity/gift.png", (160, 200)),
            text("text_name", "", (160, 330), 22, GOLD, anchor=(0.5, 0.5)),
            text("text_level", "", (160, 295), 18, WHITE, anchor=(0.5, 0.5)),
            text("text_fight", "", (160, 265), 18, WHITE, anchor=(0.5, 0.5)),
            text("text_tier", "", (160, 225), 20, PALE, anchor=(0.5, 0.5)),
            button("btn_open", "開", (160, 120), normal="ui/festivalActivity/open.png", size=34),
            panel("panel_close", (48, 48), (272, 352), touchEnabled=True, children=[
                image("Image_close", "ui/festivalActivity/close.png", (24, 24))]),
        ]),
    ], name="panel_back")


def search_window():
    row = panel("listItem", (440, 50), (0, 0), children=[
        image("bg", "async_ui/festivalActivity/listItemBg.png", (220, 25)),
        image("img_hand", "async_ui/festivalActivity/handMvp.png", (24, 25)),
        text("text_taker", "", (50, 25), 18, INK),
        text("text_item", "", (260, 25), 18, INK),
    ])
    return backdrop_window([
        panel("panel_body", (500, 480), (318, 80), touchEnabled=True, children=[
            image("img_bg", "async_ui/festivalActivity/redBgb2.png", (250, 240)),
            text("text_name", "", (30, 440), 22, "#a02020"),
            text("text_level", "", (30, 405), 18, INK),
            text("text_fight", "", (200, 405), 18, INK),
            text("text_tier", "", (30, 370), 20, "#a02020"),
            text("Text_left", "剩余份数：", (260, 370), 18, INK),
            text("text_left", "", (360, 370), 18, "#a02020"),
            listview("list_takers", (440, 300), (30, 50)),
            panel("templates", (440, 50), (30, 0), children=[row]),
            button("btn_close", "", (470, 450), normal="ui/festivalActivity/close.png"),
        ]),
    ], name="panel_back")


# ---- the exchange shop ----

def shop_page():
    return page([
        panel("Panel_bg", (PW, PH), (0, 0), backgroundColor="#241a2c", backgroundOpacity=255),
        image("img_title", "async_ui/hefuActivity/bg_czhg.jpg", (PW // 2, PH - 50)),
        text("Text_title", "超值换购", (PW // 2, PH - 50), 30, PALE, anchor=(0.5, 0.5)),
        text("Text_time_head", "剩余时间：", (40, PH - 115), 18, "#cdd9e4"),
        text("text_remain_time", "", (130, PH - 115), 18, GOLD),
        listview("list_item", (770, 440), (55, 10), 6),
    ])


def shop_cell():
    return item("panel_root", (200, 280), [
        panel("Panel_cell", (196, 276), (2, 2), backgroundColor="#3a2a40", backgroundOpacity=230),
        text("text_name", "", (100, 250), 20, GOLD, anchor=(0.5, 0.5)),
        panel("panel_slot", (96, 96), (52, 140)),
        text("text_old_price", "", (100, 122), 18, "#cdd9e4", anchor=(0.5, 0.5)),
        text("text_new_price", "", (100, 96), 18, GOLD, anchor=(0.5, 0.5)),
        text("text_remain_times_t", "剩余次数：", (40, 70), 16, "#85f48a"),
        text("text_remain_times", "", (130, 70), 16, "#85f48a"),
        button("btn_buy", "购买", (100, 30), box=(120, 44), size=20),
        image("img_sold_out", "ui/festivalActivity/sold_out.png", (100, 30), visible=False),
    ])


# ---- pictures ----

def png(relative, img):
    art.png(relative, img)


def box_picture(i, open_):
    # The chest in the upper 70 rows; the band below it is clear, where the
    # box's caption stands inside the button.
    img = art.Image(80, 110)
    body_c = (hexc("#b04020"), hexc("#3070c0"), hexc("#c09020"))[i - 1]
    img.rounded_rect(4, 4, 76, 48, 6, art.flat(body_c), 2, hexc("#f0d080"))
    if open_:
        img.rounded_rect(4, 46, 76, 66, 6, art.flat(art.mix(body_c, hexc("#ffffff"), 0.3)), 2, hexc("#f0d080"))
        img.disc(40, 40, 12, lambda x, y, d: hexc("#fff080"))
    else:
        img.rounded_rect(2, 40, 78, 58, 6, art.flat(art.mix(body_c, hexc("#000000"), 0.2)), 2, hexc("#f0d080"))
        img.disc(40, 40, 6, lambda x, y, d: hexc("#f0d080"))
    return img


SEGMENTS = {  # a, b, c, d, e, f, g of a seven-segment digit
    0: "abcdef", 1: "bc", 2: "abged", 3: "abgcd", 4: "fgbc", 5: "afgcd", 6: "afgedc", 7: "abc", 8: "abcdefg",
    9: "abcdfg"}


def digit_strip():
    w, h = 38, 53
    img = art.Image(w * 10, h)
    ink = art.flat(hexc("#ffd040"))
    for n in range(10):
        x0 = n * w
        L, R, T, M, B, t = x0 + 7, x0 + w - 7, 5, h / 2, h - 5, 5
        segs = {"a": (L, T, R, T + t), "g": (L, M - t / 2, R, M + t / 2), "d": (L, B - t, R, B),
                "f": (L, T, L + t, M), "b": (R - t, T, R, M), "e": (L, M, L + t, B), "c": (R - t, M, R, B)}
        for s in SEGMENTS[n]:
            a, b, c, d = segs[s]
            img.polygon([(a, b), (c, b), (c, d), (a, d)], ink)
    return img


def envelope(w, h, colour=("#d02030", "#901018"), seal=True):
    img = art.Image(w, h)
    img.rounded_rect(1, 1, w - 1, h - 1, 6, art.vgrad(hexc(colour[0]), hexc(colour[1]), 0, h), 2, hexc("#f0c050"))
    if seal:
        img.disc(w / 2, h * 0.35, min(w, h) * 0.14, lambda x, y, d: hexc("#f6d040"))
    return img


def frame_sheet(folder, count, size, draw):
    w = size * count
    img = art.Image(w, size)
    for f in range(count):
        draw(img, f * size, size, f)
    png(folder + "/0.png", img)
    doc = {"texture": "0.png",
           "frames": [{"name": "%s/%05d.png" % (folder, i), "rect": [size * i, 0, size, size]} for i in range(count)]}
    with open(os.path.join(RES, folder, "0.json"), "w", encoding="utf-8") as f:
        json.dump(doc, f, indent=1)
        f.write("\n")


def hint_frame(img, x0, s, f):
    c = s / 2
    r = 8 + f * 4
    img.ring(x0 + c, c, r, 3, hexc("#ffe070", 230 - f * 30))


def write_json(relative, value):
    path = os.path.join(RES, relative)
    os.makedirs(os.path.dirname(path), exist_ok=True)
    with open(path, "w", encoding="utf-8") as f:
        json.dump(value, f, ensure_ascii=False, indent=1)
        f.write("\n")


def timeline_effect(relative, name, picture, animation, loop, track):
    write_json(relative, {
        "version": 1,
        "root": {"kind": "Node", "name": name, "children": [
            {"kind": "Node", "name": "Node", "children": [
                {"kind": "Sprite", "name": "Sprite_1", "image": picture, "anchor": [0.5, 0.5], "blend": "additive"}]}]},
        "timeline": {"fps": 30, "animations": [{"name": animation, "start": 0, "end": 29, "loop": loop}],
                     "tracks": [dict(target="Node/Sprite_1", **track)]}})


def burst(size, colour):
    img = art.Image(size, size)
    c = size / 2
    for k in range(12):
        a = 2 * math.pi * k / 12
        for r in range(6, int(c) - 2, 3):
            img.disc(c + r * math.cos(a), c + r * math.sin(a), 2.2, lambda x, y, d: hexc(colour, 230))
    img.disc(c, c, 5, lambda x, y, d: hexc("#ffffff"))
    return img


def pictures():
    dusk = [(0.0, hexc("#5a1a22")), (0.6, hexc("#a04030")), (1.0, hexc("#2a0e14"))]
    png("async_ui/festivalActivity/bg_2.png", art.landscape(PW, PH, dusk, [(0.8, 0.12, hexc("#4a1418"), 7)], None, 40, 31))
    gold = [(0.0, hexc("#7a2a18")), (1.0, hexc("#3a1008"))]
    art.jpeg("async_ui/festivalActivity/title_2.jpg", art.landscape(560, 80, gold, [], None, 12, 33))
    art.jpeg("async_ui/hefuActivity/bg_czhg.jpg", art.landscape(560, 80, gold, [], None, 12, 35))
    png("async_ui/festivalActivity/bg_4.png", art.title_plate(600, 420, hexc("#3a2040")))
    png("async_ui/festivalActivity/img_bg_2.png", art.title_plate(600, 520, hexc("#e0d0b0")))
    png("async_ui/festivalActivity/item_bg_1.png", art.title_plate(520, 76, hexc("#f0e4c8")))
    png("async_ui/festivalActivity/redBgs.png", envelope(165, 330))
    png("async_ui/festivalActivity/redEnvelopeListItemBg.png", art.title_plate(330, 84, hexc("#7a1a22")))
    png("async_ui/festivalActivity/gift.png", envelope(300, 380, seal=False))
    png("async_ui/festivalActivity/redBgb2.png", envelope(500, 480, ("#f0e0c0", "#d8c090"), seal=False))
    png("async_ui/festivalActivity/listItemBg.png", art.title_plate(440, 48, hexc("#f0e4c8")))
    hand = art.Image(40, 40)
    hand.disc(20, 20, 16, lambda x, y, d: hexc("#f0b040"))
    hand.polygon([(14, 6), (26, 6), (26, 20), (14, 20)], art.flat(hexc("#c07020")))
    png("async_ui/festivalActivity/handMvp.png", hand)
    for i in (1, 2, 3):
        png("ui/festivalActivity/box_%d.png" % i, box_picture(i, False))
        png("ui/festivalActivity/box_%d_open.png" % i, box_picture(i, True))
    png("ui/festivalActivity/bag.png", envelope(60, 76))
    got = art.Image(80, 80)
    got.ring(40, 40, 34, 5, hexc("#e04030"))
    got.polygon([(20, 42), (34, 28), (62, 56), (56, 62), (34, 40), (26, 48)], art.flat(hexc("#e04030")))
    png("ui/festivalActivity/got.png", got)
    png("ui/festivalActivity/vip_bg.png", art.title_plate(100, 22, hexc("#a06010")))
    close = art.Image(44, 44)
    close.disc(22, 22, 20, lambda x, y, d: hexc("#a03030"))
    close.polygon([(12, 15), (15, 12), (32, 29), (29, 32)], art.flat(hexc("#ffffff")))
    close.polygon([(29, 12), (32, 15), (15, 32), (12, 29)], art.flat(hexc("#ffffff")))
    png("ui/festivalActivity/close.png", close)
    tick = art.Image(32, 32)
    tick.polygon([(4, 16), (10, 10), (14, 18), (26, 4), (30, 10), (14, 28)], art.flat(hexc("#30a040")))
    png("ui/festivalActivity/tick.png", tick)
    png("ui/festivalActivity/empty.png", art.title_plate(110, 40, hexc("#606060")))
    png("ui/festivalActivity/sold_out.png", art.title_plate(130, 44, hexc("#808080")))
    # The red envelope's seal button, its word 開 the button's caption.
    png("ui/festivalActivity/open.png", objectart.medallion(90, hexc("#c8402c"), hexc("#f6cc50")))
    # The lucky number.
    drum = art.Image(200, 200)
    drum.disc(100, 100, 96, lambda x, y, d: art.mix(hexc("#d04040"), hexc("#701010"), d))
    for k in range(8):
        a = 2 * math.pi * k / 8
        drum.disc(100 + 70 * math.cos(a), 100 + 70 * math.sin(a), 12, lambda x, y, d: hexc("#f6d040"))
    png("ui/openserver/rotary.png", drum)
    png("ui/openserver/bottom.png", art.title_plate(220, 80, hexc("#604020")))
    rocker = art.Image(40, 200)
    rocker.rounded_rect(14, 0, 26, 170, 5, art.flat(hexc("#c0c0c0")))
    rocker.disc(20, 178, 20, lambda x, y, d: hexc("#e03030"))
    png("ui/openserver/rocker.png", rocker)
    ball = art.Image(60, 60)
    ball.disc(30, 30, 28, lambda x, y, d: art.mix(hexc("#ffffff"), hexc("#d0a040"), d))
    png("ui/openserver/ball.png", ball)
    point = art.Image(40, 40)
    point.polygon([(20, 2), (36, 30), (20, 22), (4, 30)], art.flat(hexc("#ffe060")))
    png("ui/openserver/point.png", point)
    png("ui/openserver/tag.png", art.title_plate(96, 96, hexc("#3050a0")))
    q = art.Image(60, 60)
    q.ring(30, 24, 14, 6, hexc("#ffffff"))
    q.disc(30, 50, 5, lambda x, y, d: hexc("#ffffff"))
    png("ui/openserver/question.png", q)
    png("ui/openserver/can_get.png", art.title_plate(90, 36, hexc("#30a040")))
    png("ui/openserver/lucky_number.png", digit_strip())
    frame_sheet("frame/uieffect/37", 6, 80, hint_frame)
    # A robbable envelope's glow (timeline effect 46).
    png("frame_res/uieffect/46/glow.png", art.glow(90, hexc("#ffd060", 220)))
    timeline_effect("ui/frame_res/csd/uieffect/uieffect_46.json", "uieffect_46", "frame_res/uieffect/46/glow.png",
                    "uieffect_46", True,
                    {"property": "opacity", "keyframes": [{"frame": 0, "value": 80}, {"frame": 15, "value": 230},
                                                          {"frame": 29, "value": 80}]})
    # The fireworks bursts (new-style effects 65 to 67), each playing once.
    for eid, colour in ((65, "#ff7040"), (66, "#60d0ff"), (67, "#ffe060")):
        png("frame_res/effect/%d/0.png" % eid, burst(96, colour))
        timeline_effect("ui/frame_res/csb/new_uieffect/%d/act_all.json" % eid, "effect_%d" % eid,
                        "frame_res/effect/%d/0.png" % eid, "show_0", False,
                        {"property": "scale", "keyframes": [{"frame": 0, "value": 0.2}, {"frame": 29, "value": 1.4}]})


def main():
    fa = os.path.join(CSD, "festivalActivity")
    write(os.path.join(fa, "festivalSignLayer.json"), sign_page())
    write(os.path.join(fa, "festivalSignSlot.json"), sign_slot())
    write(os.path.join(UI, "festivalActivity", "FestivalBoxTipsWin.json"), box_tips_window())
    write(os.path.join(CSD, "openserver", "lucky_layer.json"), lucky_page())
    write(os.path.join(fa, "festivalDaJiYanHuo.json"), yanhua_page())
    write(os.path.join(fa, "festivalYanHuaNode.json"), yanhua_node())
    write(os.path.join(fa, "festivalYanHuaWallItem.json"), yanhua_wall_item())
    write(os.path.join(UI, "festivalActivity", "FestivalYanHuaDialog.json"), yanhua_dialog())
    write(os.path.join(UI, "festivalActivity", "FestivalYanHuaWall.json"), yanhua_wall())
    write(os.path.join(fa, "festivalRedEnvelope.json"), envelope_page())
    write(os.path.join(fa, "redEnvelopeListItem.json"), envelope_row())
    write(os.path.join(UI, "festivalActivity", "RobeRedEnvelopeWin.json"), rob_window())
    write(os.path.join(UI, "festivalActivity", "SearchRedEnvelopeWin.json"), search_window())
    write(os.path.join(CSD, "hefuActivity", "czhgWin.json"), shop_page())
    write(os.path.join(CSD, "hefuActivity", "czhgItem.json"), shop_cell())
    pictures()


if __name__ == "__main__":
    main()
